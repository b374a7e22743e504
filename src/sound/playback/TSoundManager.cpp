/*
 * Keeps one cache entry for each sound the catalogue has reported and moves data through it.
 * Catalogue changes create entries, arriving files fill the stored data, and a player's request
 * turns that into playable data. Conversions that end later come back through the two slots
 * connected in the constructor. Entries themselves stay; the sweep resets only their playable
 * data. Request times and the sweep read the same clock, which the owner has to advance for data
 * to age.
 */
#include "sound/playback/TSoundManager.h"

#include "shared/SoundLogCategories.h"
#include "shared/io/EDirectory.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "sound/SoundLogging.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TSoundDecompressorThreadpool.h"

#include <QDir>
#include <QFileInfo>

namespace zarno::sound {

namespace {

// Catalogue names join the sounds folder only as plain file names; anything else could reach files outside it.
bool isPlainSoundFileName(const QString& FileName)
{
    return !FileName.isEmpty() && FileName != QLatin1String(".") && FileName != QLatin1String("..")
        && !FileName.contains(QLatin1Char('/')) && !FileName.contains(QLatin1Char('\\'))
        && !QDir::isAbsolutePath(FileName);
}

bool isSoundDataState(const TPlayableSoundData& Data, ESoundDataState State)
{
    const auto* pState = std::get_if<ESoundDataState>(&Data);
    return pState && *pState == State;
}

} // namespace

TSoundManager::TSoundManager(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper, qint64 CachingTimeInSeconds,
    QObject* pParent)
    : QObject(pParent)
    , m_pMetadataManager(std::move(pMetadataManager))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pDecompressor(std::make_unique<TSoundDecompressorThreadpool>())
    , m_CachingTimeInSeconds(CachingTimeInSeconds)
{
    // Only tasks report through these signals. Results that are ready at once are returned, and
    // the calling method stores them itself.
    connect(m_pDecompressor.get(), &TSoundDecompressorThreadpool::convertingToPlayableSoundDataFinished, this,
        &TSoundManager::addPlayableSoundData);
    connect(m_pDecompressor.get(), &TSoundDecompressorThreadpool::convertingSoundDataFinished, this,
        &TSoundManager::onPreprocessingSoundDataFinished);
}

// Defined here because the unique_ptr member needs the complete decompressor type to delete it.
TSoundManager::~TSoundManager() = default;

TSoundData TSoundManager::fileOfSound(const QString& FileName) const
{
    if (!isPlainSoundFileName(FileName) || !m_pFileSystemHelper) {
        qCWarning(lcSound) << "A sound file name of" << FileName.size() << "characters is no plain file name";
        return ESoundDataState::Unavailable;
    }
    // Whether the file exists is not checked here; TPlayableSound::hasData() does that when a
    // player asks.
    return QFileInfo(m_pFileSystemHelper->getFilePath(zarno::shared::EDirectory::SOUNDS, FileName));
}

void TSoundManager::onSoundMetadataChanged()
{
    for (const TSoundRecord& Record : m_pMetadataManager->sounds()) {
        // A known sound keeps its entry, which handles may share and which may hold data already;
        // a repeated call only adds new ids.
        if (m_Entries.contains(Record.id)) {
            continue;
        }
        auto pEntry = std::make_shared<TSoundCacheEntry>();
        pEntry->soundId = Record.id;
        // For a sound kept as a file the path is enough, so it is ready now. The others stay
        // unavailable until soundFileArrived() brings their bytes.
        pEntry->storedData = Record.storedDataType != SOUND_DATA_FILE ? TSoundData(ESoundDataState::Unavailable)
                                                                      : fileOfSound(Record.filename);
        m_Entries.insert(Record.id, std::move(pEntry));
    }
}

void TSoundManager::soundFileArrived(const QString& FileName, std::shared_ptr<::shared::TReadOnlyMemoryBlob> pData)
{
    const std::optional<TSoundRecord> Record = m_pMetadataManager->soundByFileName(FileName);
    if (!Record || !pData) {
        return;
    }
    const auto Entry = m_Entries.constFind(Record->id);
    if (Entry == m_Entries.constEnd()) {
        return;
    }
    // A sound kept as a file needs nothing here, as its entry names the file already. For samples,
    // preprocess() starts a decoding task and returns BeingPrepared, which stands in the entry
    // until onPreprocessingSoundDataFinished() replaces it.
    if (Record->storedDataType == SOUND_DATA_BYTES) {
        (*Entry)->storedData = pData->getData();
    } else if (Record->storedDataType == SOUND_DATA_RAW_SAMPLES) {
        (*Entry)->storedData = m_pDecompressor->preprocess(Record->id, pData->getData(), SOUND_DATA_RAW_SAMPLES);
    }
}

void TSoundManager::onPreprocessingSoundDataFinished(zarno::sound::TSoundEffectID SoundID, TSoundData SoundData)
{
    const auto Entry = m_Entries.constFind(SoundID);
    if (Entry == m_Entries.constEnd()) {
        return;
    }
    (*Entry)->storedData = std::move(SoundData);
    Q_EMIT playableSoundsChanged();
}

// Handles given out earlier share the entry, so they see the new data without being requested
// again; the signal tells listeners when to look.
void TSoundManager::addPlayableSoundData(zarno::sound::TSoundEffectID SoundID, TPlayableSoundData PlayableSoundData)
{
    qCDebug(logCategorySoundTokens) << "sound id" << m_pMetadataManager->soundDescription(SoundID)
                                    << "is added to playable sounds";
    const auto Entry = m_Entries.constFind(SoundID);
    if (Entry == m_Entries.constEnd()) {
        return;
    }
    (*Entry)->playableData = std::move(PlayableSoundData);
    Q_EMIT playableSoundsChanged();
}

std::optional<TPlayableSound> TSoundManager::getPlayableSound(TSoundEffectID SoundId)
{
    const std::optional<TSoundRecord> Record = m_pMetadataManager->soundById(SoundId);
    if (!Record) {
        return std::nullopt;
    }
    const auto Entry = m_Entries.constFind(SoundId);
    if (Entry == m_Entries.constEnd()) {
        return std::nullopt;
    }
    TSoundCacheEntry& Data = **Entry;
    // Only NotPrepared starts a conversion; a request that finds BeingPrepared starts no second
    // task and waits for the same result.
    if (isSoundDataState(Data.playableData, ESoundDataState::NotPrepared)) {
        Data.playableData = m_pDecompressor->convertToPlayable(SoundId, Data.storedData, Record->playableDataType);
    }
    if (isSoundDataState(Data.playableData, ESoundDataState::BeingPrepared)) {
        qCDebug(logCategorySoundTokens) << "Sound" << m_pMetadataManager->soundDescription(SoundId)
                                        << "will be loaded and played asynchronously";
    }
    // Milliseconds become whole seconds, the unit cleanupCache() compares: 125900 gives 125.
    Data.lastUse = m_CurrentTime / 1000;
    // Constructing the handle enters its token among the entry's users, and from then on the sweep
    // skips the entry.
    return TPlayableSound(TPlayableSound::nextToken(), *Entry, *Record);
}

std::shared_ptr<const TSoundCacheEntry> TSoundManager::entry(TSoundEffectID SoundId) const
{
    return m_Entries.value(SoundId);
}

void TSoundManager::cleanupCache()
{
    const qint64 Second = m_CurrentTime / 1000;
    // Sweeps at most once for each second of the clock, however often it is called.
    if (Second == m_LastCleanupSecond) {
        return;
    }
    m_LastCleanupSecond = Second;
    for (const std::shared_ptr<TSoundCacheEntry>& pEntry : qAsConst(m_Entries)) {
        if (!pEntry->users.empty()) {
            continue;
        }
        const std::optional<TSoundRecord> Record = m_pMetadataManager->soundById(pEntry->soundId);
        if (!Record) {
            continue;
        }
        // With 0, unused data goes at the next sweep. With 1 it waits: last used at second 100
        // with a caching time of 60, it stays at 160 (100 < 100 is false) and goes at 161 (100 <
        // 101). The last use is the time of the request, not of the release, so a sound held
        // longer than the caching time goes at the first sweep after its release.
        if (Record->keepForCachingTime == 0) {
            pEntry->playableData = ESoundDataState::NotPrepared;
        } else if (Record->keepForCachingTime == 1 && pEntry->lastUse < Second - m_CachingTimeInSeconds) {
            // Logs only when real data is dropped, not when a bare state is reset.
            if (!std::holds_alternative<ESoundDataState>(pEntry->playableData)) {
                qCDebug(logCategorySoundTokens) << "Sound" << m_pMetadataManager->soundDescription(pEntry->soundId)
                                                << "is no longer in use and can be removed from the cache";
            }
            pEntry->playableData = ESoundDataState::NotPrepared;
        }
    }
}

void TSoundManager::updateWithTimestamp(::shared::TMilliseconds Timestamp)
{
    // The clock is set first, because cleanupCache() takes its second from it.
    m_CurrentTime = Timestamp;
    cleanupCache();
}

} // namespace zarno::sound
