#pragma once

#include "chat/channels/TChatEntryID.h"

#include <QString>

namespace zarno::chat {

// Marks the entry of a channel that the tutorial's on-screen pointer points at.
struct TKeywordGuiTutorialMarkerInfo
{
    // The tutorial marker that asked for it.
    int markerId = 0;
    // The NPC keyword, without braces.
    QString keyword;
    TChatEntryID entryId = 0;
};

} // namespace zarno::chat
