#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace zarno::chat {

// Numbers the entries of one channel consecutively from 0; never reused while the channel exists.
using TChatEntryID = quint32;

// Makes the name known to queued signals that carry entry ids; safe to call more than once.
void registerChatEntryIDMetaType();

} // namespace zarno::chat
