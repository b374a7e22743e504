/*
 * Keeps one entry per ambience object stream, with its last count, its nearest distance and, once
 * needed, a looping voice. A count report updates the entry, picks the sound whose threshold the
 * count reaches and sets the voice's volume by distance. Entries outlive their voices when sounds
 * are switched off, so an options change can replay the stored values and bring the sounds back.
 * Covering the world discards the entries too.
 */
#include "sound/TSoundControllerAmbienceObjectSound.h"

#include "shared/SoundLogCategories.h"
#include "sound/TSoundConfiguration.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/AudioDevice.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/playback/TSoundManager.h"

#include <algorithm>
#include <vector>

namespace zarno::sound {

namespace {

// Passed to playbackDecision for the permission as well as for the volume, so the two have to use
// the same number.
constexpr int ObjectSoundType = 8;
const char* const ObjectSoundLogPrefix = "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged:";

} // namespace

TSoundControllerAmbienceObjectSound::~TSoundControllerAmbienceObjectSound() = default;

// A false answer only keeps count reports from starting or changing a voice; running voices are
// stopped by onSoundOptionsChanged.
bool TSoundControllerAmbienceObjectSound::ambienceObjectSoundsAllowed() const
{
    const TSoundPlaybackDecision Decision = configuration()->playbackDecision(ObjectSoundType, 0);
    return Decision.first && Decision.second > 0 && isAudioDeviceAvailable() && configuration()->masterVolume() != 0
        && configuration()->ambienceVolume() != 0 && !configuration()->settings().disableAmbienceObjectSounds;
}

void TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged(
    TSoundEffectID StreamId, quint32 Count, qint32 NearestDistance)
{
    qCDebug(logCategorySoundAmbienceObjectSounds)
        << "TSoundControllerAmbienceObjectSound::ambienceObjectStreamCountChanged for object sound" << StreamId
        << "new count:" << Count << "distance:" << NearestDistance;
    // The values are stored before the permission check, so reports that arrive while sounds are
    // off are there for the replay later. An id without metadata gets no entry and is looked up
    // again on its next report.
    auto Found = m_Entries.find(StreamId);
    if (Found != m_Entries.end()) {
        Found->second.count = Count;
        Found->second.nearestDistance = NearestDistance;
    } else {
        std::optional<TAmbienceObjectStream> Stream = metadataManager()->ambienceObjectStreamById(StreamId);
        if (!Stream) {
            return;
        }
        TEntry Entry;
        Entry.stream = std::move(*Stream);
        Entry.count = Count;
        Entry.nearestDistance = NearestDistance;
        Found = m_Entries.emplace(StreamId, std::move(Entry)).first;
    }
    if (!ambienceObjectSoundsAllowed()) {
        return;
    }
    TEntry& Entry = Found->second;
    // Made on first use, and again after stopAllAmbienceObjectSounds has taken the earlier voice
    // away.
    if (!Entry.pVoice) {
        Entry.pVoice = createActiveSoundPlayer();
    }
    TActiveSoundPlayer& Voice = *Entry.pVoice;
    const auto& Sounds = Entry.stream.loopingSoundsByCount;
    if (Count == 0 || Sounds.empty()) {
        if (isVoiceActive(Voice)) {
            qCDebug(logCategorySoundAmbienceObjectSounds).noquote()
                << ObjectSoundLogPrefix << "stop playing" << metadataManager()->soundDescription(Voice.currentSoundId())
                << "for object sound " << StreamId << " with " << Count << " objects";
            Voice.fadeOut();
        }
        return;
    }
    // The sound of the largest count the objects reach.
    auto Chosen = Sounds.upper_bound(Count);
    // The count is below the smallest threshold, so no sound fits and there is no element to step
    // back to.
    if (Chosen == Sounds.begin()) {
        if (isVoiceActive(Voice)) {
            qCDebug(logCategorySoundAmbienceObjectSounds).noquote()
                << ObjectSoundLogPrefix << "stop playing" << metadataManager()->soundDescription(Voice.currentSoundId())
                << "for object sound" << StreamId << " because " << Count << " is below threshold";
            Voice.fadeOut();
        }
        return;
    }
    // With thresholds 1, 5 and 10, a count of 7 finds 10 and steps back to 5; a count of 20 finds
    // the end and steps back to 10.
    --Chosen;
    playChosenSound(StreamId, Entry, Chosen->second);
}

// Needs an entry that already has its voice, which the caller ensures.
void TSoundControllerAmbienceObjectSound::playChosenSound(
    TSoundEffectID StreamId, TEntry& Entry, TSoundEffectID SoundId)
{
    TActiveSoundPlayer& Voice = *Entry.pVoice;
    const QString Description = metadataManager()->soundDescription(SoundId);
    std::optional<TPlayableSound> Sound = soundManager()->getPlayableSound(SoundId);
    if (!Sound || !Sound->hasData()) {
        qCDebug(logCategorySoundAmbienceObjectSounds).noquote()
            << ObjectSoundLogPrefix << "stop playing" << Description << "for object sound " << StreamId
            << " due to invalid EffectInfo";
        Voice.fadeOut();
        return;
    }
    const auto& Settings = configuration()->settings();
    // A report that changes only the count or distance within the same sound must not set the loop
    // anew; it goes straight to the volume below.
    if (Voice.currentSoundId() != SoundId) {
        Voice.setFadeSettings(Settings.ambienceObjectStreamFadeDuration, Settings.fadeSteps);
        qCDebug(logCategorySoundAmbienceObjectSounds).noquote()
            << ObjectSoundLogPrefix << "start playing" << Description << "for object sound" << StreamId;
        Voice.setCurrentSound(std::move(*Sound));
        Voice.setLooping(true);
    }
    // With a base of 100 and 10 per step, distance 3 gives 70 and distance 12 gives -20, limited
    // to 0. The limit has to come before the cast, as -20 would turn into 236 in a quint8.
    const qint64 Modifier
        = qint64(Settings.distanceFadeBase) - qint64(Entry.nearestDistance) * qint64(Settings.distanceFadePerStep);
    Voice.setDistanceModifier(quint8(std::clamp<qint64>(Modifier, 0, 100)));
    qCDebug(logCategorySoundAmbienceObjectSounds).noquote()
        << "TSoundControllerAmbienceObjectSound::updateVolumeForPlayer:"
        << "updating distance fade to" << Voice.distanceModifier() << "for" << Description;
    Voice.setVolume(configuration()->playbackDecision(ObjectSoundType, 0).second);
}

void TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()
{
    qCDebug(logCategorySoundAmbienceObjectSounds)
        << "TSoundControllerAmbienceObjectSound::stopAllAmbienceObjectSounds()";
    // Only the voices are given away; counts and distances stay in the entries for a later replay.
    for (auto& [StreamId, Entry] : m_Entries) {
        if (Entry.pVoice) {
            Entry.pVoice->stopImmediately();
            retireVoice(std::move(Entry.pVoice));
        }
    }
}

void TSoundControllerAmbienceObjectSound::setGameWindowState(bool BackgroundVisible)
{
    TSoundControllerBase::setGameWindowState(BackgroundVisible);
    if (BackgroundVisible) {
        // Stopped before the entries go, since clearing them first would leave no voice to reach.
        // Afterwards a stream needs a new count report to sound again.
        stopAllAmbienceObjectSounds();
        m_Entries.clear();
    }
}

void TSoundControllerAmbienceObjectSound::onSoundOptionsChanged()
{
    if (!ambienceObjectSoundsAllowed()) {
        stopAllAmbienceObjectSounds();
        return;
    }
    const TSoundPlaybackDecision Decision = configuration()->playbackDecision(ObjectSoundType, 0);
    std::vector<TSoundEffectID> Streams;
    for (auto& [StreamId, Entry] : m_Entries) {
        if (Entry.pVoice) {
            // Also reaches voices whose stream has count 0, for which the replay below returns
            // before setting a volume.
            Entry.pVoice->setVolume(Decision.first ? std::min(Decision.second, 100) : 0);
        }
        Streams.push_back(StreamId);
    }
    // Replaying the stored reports creates the voices that are missing, for example after the
    // sounds had been switched off. The ids are known, so the replay adds no entries.
    for (const TSoundEffectID StreamId : Streams) {
        const TEntry& Entry = m_Entries.at(StreamId);
        ambienceObjectStreamCountChanged(StreamId, Entry.count, Entry.nearestDistance);
    }
}

void TSoundControllerAmbienceObjectSound::update(::shared::TMilliseconds Now)
{
    TSoundControllerBase::update(Now);
    // Voices that are fading out still sit in their entries, so they are advanced here as well.
    for (auto& [StreamId, Entry] : m_Entries) {
        if (Entry.pVoice) {
            updateVoice(*Entry.pVoice, Now);
        }
    }
}

} // namespace zarno::sound
