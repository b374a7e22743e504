#pragma once

#include "shared/TMilliseconds.h"
#include "sound/playback/TPlayableSound.h"
#include "sound/playback/TPlayableSoundData.h"
#include "sound/playback/TSoundCacheEntry.h"
#include "sound/playback/TSoundData.h"
#include "gameactions/sound/TSoundEffectID.h"

#include <QHash>
#include <QObject>
#include <QString>

#include <memory>
#include <optional>

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::sound {

class TSoundDecompressorThreadpool;
class TSoundMetadataManager;

// The playable sound cache: for every sound of the catalogue its stored data (kept between uses in the stage its
// memory priority asks for) and its playable data (made on demand for the players, dropped when nobody used it for
// the caching time). Players hold TPlayableSound handles; a held sound keeps its data.
class TSoundManager : public QObject
{
    Q_OBJECT

public:
    TSoundManager(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
        std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper, qint64 CachingTimeInSeconds,
        QObject* pParent = nullptr);
    ~TSoundManager() override;

    // A sound file from the asset loading, by its asset name.
    virtual void soundFileArrived(const QString& FileName, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData);
    // A handle on the sound, also while its data is still on its way; empty for an unknown sound.
    virtual std::optional<TPlayableSound> getPlayableSound(TSoundEffectID SoundId);

    void setCurrentTime(::shared::TMilliseconds Now) { m_CurrentTime = Now; }
    ::shared::TMilliseconds currentTime() const { return m_CurrentTime; }
    qint64 cachingTimeInSeconds() const { return m_CachingTimeInSeconds; }
    // The cache's entry of a sound, or empty.
    std::shared_ptr<const TSoundCacheEntry> entry(TSoundEffectID SoundId) const;
    TSoundDecompressorThreadpool& decompressor() const { return *m_pDecompressor; }

Q_SIGNALS:
    void playableSoundsChanged();

public Q_SLOTS:
    void onPreprocessingSoundDataFinished(zarno::sound::TSoundEffectID SoundID, TSoundData SoundData);
    void addPlayableSoundData(zarno::sound::TSoundEffectID SoundID, TPlayableSoundData PlayableSoundData);
    void cleanupCache();
    void onSoundMetadataChanged();
    void updateWithTimestamp(::shared::TMilliseconds Timestamp);

private:
    TSoundData fileOfSound(const QString& FileName) const;

    std::shared_ptr<TSoundMetadataManager> m_pMetadataManager;
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    QHash<TSoundEffectID, std::shared_ptr<TSoundCacheEntry>> m_Entries;
    std::unique_ptr<TSoundDecompressorThreadpool> m_pDecompressor;
    qint64 m_CachingTimeInSeconds;
    ::shared::TMilliseconds m_CurrentTime = 0;
    qint64 m_LastCleanupSecond = 0;
};

} // namespace zarno::sound
