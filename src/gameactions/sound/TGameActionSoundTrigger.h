/*
 * Wraps the data of a sound trigger, a window state or a single sound, as a game action with its
 * own type number.
 */
#pragma once

#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/sound/TSoundTriggerData.h"

#include <QtGlobal>

namespace zarno::input {

// Play a sound of the sound catalogue.
class TGameActionSoundTrigger : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 298;

    // The action keeps its own copy, so the caller's object may go once the constructor has
    // returned.
    explicit TGameActionSoundTrigger(const zarno::sound::TSoundTriggerData& SoundTriggerData)
        : gameactions::TGameActionSimple(Type)
        , m_SoundTriggerData(SoundTriggerData)
    {
    }

    const zarno::sound::TSoundTriggerData& soundTriggerData() const { return m_SoundTriggerData; }

private:
    zarno::sound::TSoundTriggerData m_SoundTriggerData;
};

} // namespace zarno::input
