#pragma once

#include <QString>

namespace zarno::input {

class IGameAction;

// The text id (for qtTrId) of the caption the context menu shows for an action; an action without one gives
// the readable "Unknown Game Action (<type>)" so that a missing caption is visible rather than blank.
QString contextMenuCaptionTextId(const IGameAction& Action);

// The name that fills the caption's "%1" (a creature, VIP, VIP group, ignored player or chat channel); null
// when the caption of the action takes no argument.
QString contextMenuCaptionArgument(const IGameAction& Action);

// The caption as the menu shows it: the translated text id with its argument, or the unknown-action text.
QString contextMenuCaption(const IGameAction& Action);

} // namespace zarno::input
