#pragma once

#include <QString>

namespace zarno::input {

class IGameAction;

// The text id (for qtTrId) of the caption the context menu shows for an action; an action without one gives
// the readable "Unknown Game Action (<type>)" so that a missing caption is visible rather than blank.
QString contextMenuCaptionTextId(const IGameAction& Action);

} // namespace zarno::input
