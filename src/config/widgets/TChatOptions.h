/*
 * Holds chat settings as a plain value; openChannels compares element by element in order, so the
 * same channels in another order count as a change.
 */
#pragma once

#include <cstdint>
#include <vector>

namespace zarno::config {

struct TChatOptions
{
    std::vector<uint16_t> openChannels;
    bool chatModeOn = true;
    bool lootChannelOpen = false;

    bool operator==(const TChatOptions& Other) const
    {
        return openChannels == Other.openChannels && chatModeOn == Other.chatModeOn
            && lootChannelOpen == Other.lootChannelOpen;
    }
    bool operator!=(const TChatOptions& Other) const { return !(*this == Other); }
};

} // namespace zarno::config
