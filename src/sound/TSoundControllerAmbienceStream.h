#pragma once

#include "sound/catalogue/TAmbienceStream.h"
#include "sound/TSoundControllerBase.h"
// Complete here: the inherited constructors are defined where the controller is made, and they destroy the voice
// when a later member throws.
#include "sound/playback/TActiveSoundPlayer.h"

#include <map>
#include <memory>

namespace zarno::sound {

// The looping background sound of the area the player is in, named by the server, with the single sounds it repeats
// after random delays.
class TSoundControllerAmbienceStream : public TSoundControllerBase
{
public:
    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceStream() override;

    void update(::shared::TMilliseconds Now) override;
    void setGameWindowState(bool BackgroundVisible) override;
    void onSoundOptionsChanged() override;

    // BringUpToDate first advances the voice to the controller's time.
    void startAmbienceStream(bool BringUpToDate);
    void stopAmbienceStream(bool Immediately);
    bool ambienceStreamsAllowed() const;

    void setRequestedStream(TSoundEffectID StreamId) { m_RequestedStream = StreamId; }
    TSoundEffectID requestedStream() const { return m_RequestedStream; }
    const TAmbienceStream& currentStream() const { return m_CurrentStream; }
    // Empty until the first stream starts, and again after it stopped.
    TActiveSoundPlayer* loopingVoice() const { return m_pLoopingVoice.get(); }
    const std::multimap<::shared::TMilliseconds, TAmbienceStream::TDelayedEffect>& delayedEffects() const
    {
        return m_DelayedEffects;
    }

private:
    qint64 randomDelay(qint64 Delay);
    void scheduleDelayedEffects();
    void playDueEffect(const TAmbienceStream::TDelayedEffect& Effect);

    TAmbienceStream m_CurrentStream;
    std::unique_ptr<TActiveSoundPlayer> m_pLoopingVoice;
    std::multimap<::shared::TMilliseconds, TAmbienceStream::TDelayedEffect> m_DelayedEffects;
    TSoundEffectID m_RequestedStream = 0;
};

} // namespace zarno::sound
