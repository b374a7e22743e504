#pragma once

#include "sound/catalogue/TAmbienceObjectStream.h"
#include "sound/TSoundControllerBase.h"

#include <memory>
#include <unordered_map>

namespace zarno::sound {

class TActiveSoundPlayer;

// The looping sounds of nearby objects: how many objects of an object stream's kinds are near the player chooses
// its sound, and the nearest one's distance how loud it is.
class TSoundControllerAmbienceObjectSound : public TSoundControllerBase
{
public:
    struct TEntry
    {
        TAmbienceObjectStream stream;
        quint32 count = 0;
        qint32 nearestDistance = 0;
        // Empty until object sounds are allowed and the stream is counted.
        std::unique_ptr<TActiveSoundPlayer> pVoice;
    };

    using TSoundControllerBase::TSoundControllerBase;
    ~TSoundControllerAmbienceObjectSound() override;

    void update(::shared::TMilliseconds Now) override;
    void setGameWindowState(bool BackgroundVisible) override;
    void onSoundOptionsChanged() override;

    void ambienceObjectStreamCountChanged(TSoundEffectID StreamId, quint32 Count, qint32 NearestDistance);
    void stopAllAmbienceObjectSounds();
    bool ambienceObjectSoundsAllowed() const;

    const std::unordered_map<TSoundEffectID, TEntry>& entries() const { return m_Entries; }

private:
    void playChosenSound(TSoundEffectID StreamId, TEntry& Entry, TSoundEffectID SoundId);

    std::unordered_map<TSoundEffectID, TEntry> m_Entries;
};

} // namespace zarno::sound
