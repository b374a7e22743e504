#pragma once

#include "effects/TEffectSoundEntry.h"

#include <QObject>

#include <vector>

namespace zarno::sound {

// The effect sounds of one game session: those to play now, and those that wait for their due time (the impact
// of a distance attack). The effect handler fills it; the sound controller empties the list to play.
class TSoundStorage : public QObject
{
    Q_OBJECT

public:
    explicit TSoundStorage(qint64 DelayMilliseconds);
    ~TSoundStorage() override;

    // Moves every waiting sound that is due at Now to the end of the list to play.
    virtual void update(const qint64& Now);

    qint64 delay() const { return m_Delay; }
    // When the effect handler last handed sounds over.
    qint64 timestamp() const { return m_Timestamp; }
    // Replaces the sounds to play and tells the listeners.
    virtual void setSoundsToPlay(std::vector<TEffectSoundEntry> Sounds, qint64 Timestamp);
    // Appends sounds that already carry their due times; nobody is told until they are due.
    virtual void addDelayedSounds(const std::vector<TEffectSoundEntry>& Sounds, qint64 Timestamp);
    std::vector<TEffectSoundEntry>& soundsToPlay() { return m_SoundsToPlay; }
    std::vector<TEffectSoundEntry>& delayedSounds() { return m_DelayedSounds; }

Q_SIGNALS:
    void soundsToPlayChanged();

private:
    std::vector<TEffectSoundEntry> m_SoundsToPlay;
    std::vector<TEffectSoundEntry> m_DelayedSounds;
    qint64 m_Delay;
    qint64 m_Timestamp = 0;
};

} // namespace zarno::sound
