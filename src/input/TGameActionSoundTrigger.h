#pragma once

#include "input/TGameActionSimple.h"

#include <QtGlobal>

namespace zarno::input {

// Play a sound of the sound catalogue.
class TGameActionSoundTrigger : public gameactions::TGameActionSimple
{
public:
    static constexpr int Type = 298;

    explicit TGameActionSoundTrigger(qint32 SoundId)
        : gameactions::TGameActionSimple(Type)
        , m_SoundId(SoundId)
    {
    }

    qint32 soundId() const { return m_SoundId; }

private:
    qint32 m_SoundId;
};

} // namespace zarno::input
