#pragma once

#include "gameactions/sound/TSoundEffectID.h"

#include <QtGlobal>

#include <memory>

namespace zarno::chat {
class TChatChannelIdentifierBase;
}

namespace zarno::sound {

// One sound of the catalogue to play once.
struct TNumericSound
{
    TSoundEffectID numericSoundEffectId = 0;
    // Only chat-message sounds name their channel, so that a muted channel stays silent.
    std::shared_ptr<zarno::chat::TChatChannelIdentifierBase> channel;
    // 0 none, 1 the player's own, 2 other players', 3 creatures'.
    qint32 source = 0;
};

} // namespace zarno::sound
