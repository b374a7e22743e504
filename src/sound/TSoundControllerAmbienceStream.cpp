/*
 * Keeps one looping voice for a requested background stream and a time-ordered schedule of the
 * single sounds that go with it. setRequestedStream only stores an id; startAmbienceStream looks
 * it up, hands the looping sound to the voice and fills the schedule. An update first lets the
 * base class move the clock, then advances the voice and plays the effects that are due, which put
 * themselves back into the schedule. Stopping retires the voice, so that a fade can finish in the
 * base class, and empties the schedule.
 */
#include "sound/TSoundControllerAmbienceStream.h"

#include "shared/SoundLogCategories.h"
#include "shared/TRandomNumberGenerator.h"
#include "sound/TSoundConfiguration.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/AudioDevice.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/playback/TSoundManager.h"
#include "sound/playback/TSoundPlayer.h"
#include "gameactions/sound/TNumericSound.h"

#include <algorithm>
#include <vector>

namespace zarno::sound {

namespace {

constexpr int AmbienceStreamSoundType = 8;

} // namespace

TSoundControllerAmbienceStream::~TSoundControllerAmbienceStream() = default;

// Needs a configuration. A refused playback decision, a missing audio device, a master or ambience
// volume of 0 and the disable setting each rule the streams out on their own.
bool TSoundControllerAmbienceStream::ambienceStreamsAllowed() const
{
    const TSoundPlaybackDecision Decision = configuration()->playbackDecision(AmbienceStreamSoundType, 0);
    return Decision.first && Decision.second > 0 && isAudioDeviceAvailable() && configuration()->masterVolume() != 0
        && configuration()->ambienceVolume() != 0 && !configuration()->settings().disableAmbienceStreams;
}

// Draws from half to one and a half times Delay: 10000 gives bounds of 5000 and 15000. The halves
// are integer divisions, so 5 gives 3 and 7.
qint64 TSoundControllerAmbienceStream::randomDelay(qint64 Delay)
{
    return random().getRandom(Delay - Delay / 2, Delay + Delay / 2);
}

void TSoundControllerAmbienceStream::startAmbienceStream(bool BringUpToDate)
{
    if (!ambienceStreamsAllowed()) {
        return;
    }
    // Asking again for the stream that is already sounding must not restart its loop or redraw its
    // schedule.
    if (m_RequestedStream == m_CurrentStream.id && m_pLoopingVoice && isVoiceActive(*m_pLoopingVoice)) {
        return;
    }
    const std::optional<TAmbienceStream> Stream = metadataManager()->ambienceStreamById(m_RequestedStream);
    // An id the catalogue does not know leaves the current stream, its voice and its schedule as
    // they are.
    if (!Stream) {
        return;
    }
    m_CurrentStream = *Stream;
    // A voice left from the previous stream is reused; a new one is needed only at the first start
    // or after a stop, which moves the old voice away.
    if (!m_pLoopingVoice) {
        m_pLoopingVoice = createActiveSoundPlayer();
    }
    std::optional<TPlayableSound> Sound = soundManager()->getPlayableSound(m_CurrentStream.loopingSoundId);
    const QString Description = metadataManager()->soundDescription(m_CurrentStream.loopingSoundId);
    if (Sound && Sound->hasData()) {
        if (BringUpToDate) {
            updateVoice(*m_pLoopingVoice, now());
        }
        const auto& Settings = configuration()->settings();
        m_pLoopingVoice->setLooping(true);
        m_pLoopingVoice->setVolume(configuration()->playbackDecision(AmbienceStreamSoundType, 0).second);
        m_pLoopingVoice->setFadeSettings(Settings.ambienceStreamFadeDuration, Settings.fadeSteps);
        qCDebug(logCategorySoundAmbience).noquote() << "Start ambience stream " << Description;
        m_pLoopingVoice->setCurrentSound(std::move(*Sound));
    } else {
        // Without sound data only the loop fades out. The stream still counts as current and its
        // single sounds are scheduled below.
        m_pLoopingVoice->fadeOut();
        qCDebug(logCategorySoundAmbience).noquote()
            << "Stop ambience stream due to invalid looping sound effect id " << Description;
    }
    scheduleDelayedEffects();
}

// Expects m_CurrentStream to be set already. Example: drawn delays of 8000, 12000 and 20000 ms
// become 4000 and 12000 for the last two, while the first is drawn anew from its catalogue delay.
void TSoundControllerAmbienceStream::scheduleDelayedEffects()
{
    const auto& Catalogue = m_CurrentStream.delayedEffects;
    std::vector<qint64> Delays;
    for (const auto& Effect : Catalogue) {
        Delays.push_back(randomDelay(Effect.delay));
    }
    // The soonest single sound is drawn once more, so that a stream does not open with a sound at a predictable
    // moment; the others keep their distance to it.
    const auto Smallest = std::min_element(Delays.begin(), Delays.end());
    // With no delayed effects min_element returns end(), which must not be dereferenced.
    if (Smallest != Delays.end()) {
        const std::size_t First = std::size_t(Smallest - Delays.begin());
        const quint16 FirstEffect = Catalogue[First].numericSoundEffectId;
        // Copied by value, because the loop overwrites the element Smallest points to while later
        // passes still need the old delay.
        const qint64 FirstDelay = *Smallest;
        for (std::size_t Index = 0; Index < Delays.size(); ++Index) {
            // Compares values rather than the index, so an identical entry with the same drawn
            // delay is drawn again too instead of dropping to 0.
            if (Catalogue[Index].numericSoundEffectId == FirstEffect && Delays[Index] == FirstDelay) {
                Delays[Index] = randomDelay(Catalogue[Index].delay);
            } else {
                Delays[Index] -= FirstDelay;
            }
        }
    }
    // The schedule of the stream before is discarded as a whole; otherwise its single sounds would
    // go on repeating under the new loop.
    m_DelayedEffects.clear();
    for (std::size_t Index = 0; Index < Catalogue.size(); ++Index) {
        if (Catalogue[Index].numericSoundEffectId == 0) {
            continue;
        }
        // The key is the absolute due time on the controller's clock. A multimap keeps both
        // effects when two fall due at the same time.
        m_DelayedEffects.emplace(now() + Delays[Index], Catalogue[Index]);
        qCDebug(logCategorySoundAmbience).noquote()
            << "Append future ambience sound"
            << metadataManager()->numericSoundEffectDescription(Catalogue[Index].numericSoundEffectId) << "in"
            << Delays[Index] / 1000 << "seconds";
    }
}

// A start always creates the voice before it schedules effects, so without a voice there is no
// schedule to clear either. With Immediately false, single sounds already playing are left to end
// by themselves.
void TSoundControllerAmbienceStream::stopAmbienceStream(bool Immediately)
{
    if (!m_pLoopingVoice) {
        return;
    }
    if (Immediately) {
        m_pLoopingVoice->stopImmediately();
    } else {
        m_pLoopingVoice->fadeOut();
    }
    // The move leaves m_pLoopingVoice empty, which is how the other methods recognise a stopped
    // stream.
    retireVoice(std::move(m_pLoopingVoice));
    m_DelayedEffects.clear();
    if (Immediately) {
        stopSingleShotPlayers();
    }
    // Also removes the empty tokens that a failed stop leaves behind, so onSoundOptionsChanged
    // does not reach through one of them.
    releaseFinishedSingleShotPlayers();
}

void TSoundControllerAmbienceStream::update(::shared::TMilliseconds Now)
{
    // Must come first: it sets now(), from which playDueEffect reckons the next due time.
    TSoundControllerBase::update(Now);
    if (m_pLoopingVoice) {
        updateVoice(*m_pLoopingVoice, Now);
    }
    while (!m_DelayedEffects.empty() && m_DelayedEffects.begin()->first <= Now) {
        // The effect is copied and its entry erased before it plays, because playDueEffect inserts
        // into the same map and a reference to the erased entry would dangle.
        const TAmbienceStream::TDelayedEffect Effect = m_DelayedEffects.begin()->second;
        m_DelayedEffects.erase(m_DelayedEffects.begin());
        playDueEffect(Effect);
    }
}

void TSoundControllerAmbienceStream::playDueEffect(const TAmbienceStream::TDelayedEffect& Effect)
{
    const QString Description = metadataManager()->numericSoundEffectDescription(Effect.numericSoundEffectId);
    TEffectRequest Request = resolveNumericSound(TNumericSound { Effect.numericSoundEffectId, nullptr, 0 });
    // Replaces the volume that resolveNumericSound derived from the effect's own sound type. The
    // clamp comes before the cast, as 300 would otherwise wrap to 44 instead of ending at 255.
    Request.modifiers.volume = quint8(std::clamp(configuration()->ambienceVolume(), 0, 255));
    if (Request.soundId != 0) {
        // No token means that the sound or a free player was lacking; this round is then silent.
        if (auto Token = playSingleShotEffect(Request.soundId, Request.modifiers, Request.pitch)) {
            qCDebug(logCategorySoundAmbience).noquote()
                << "Play ambience numeric sound" << Description << "at" << now();
            singleShotPlayers().push_back(std::move(*Token));
        }
    }
    if (Effect.numericSoundEffectId != 0) {
        // Each single sound of the stream comes again after a new random delay, played or not.
        const qint64 Delay = randomDelay(Effect.delay);
        m_DelayedEffects.emplace(now() + Delay, Effect);
        qCDebug(logCategorySoundAmbience).noquote()
            << "Append future ambience numeric sound" << Description << "in" << Delay / 1000 << "seconds";
    }
}

// Only the request is forgotten here; the playing voice and the schedule go on until
// stopAmbienceStream is called.
void TSoundControllerAmbienceStream::setGameWindowState(bool BackgroundVisible)
{
    TSoundControllerBase::setGameWindowState(BackgroundVisible);
    if (BackgroundVisible) {
        m_RequestedStream = 0;
    }
}

// Reached through the base class's connection to the configuration. Streams that are no longer
// allowed stop without a fade; when they are allowed again, the requested one is started from
// here.
void TSoundControllerAmbienceStream::onSoundOptionsChanged()
{
    if (!ambienceStreamsAllowed()) {
        stopAmbienceStream(true);
        return;
    }
    if (m_RequestedStream != m_CurrentStream.id || !m_pLoopingVoice || !isVoiceActive(*m_pLoopingVoice)) {
        startAmbienceStream(false);
    }
    // Capped at 100 for the loop, the single sounds and the retired voices alike: a setting of 130
    // gives 100.
    const int Volume = std::min(configuration()->ambienceVolume(), 100);
    if (m_pLoopingVoice) {
        m_pLoopingVoice->setVolume(Volume);
    }
    for (TSoundPlayerToken& Token : singleShotPlayers()) {
        // The modifiers are read, changed and written back, so distance and random volume keep
        // their values.
        TVolumeModifiers Modifiers = Token->volumeModifiers();
        Modifiers.volume = quint8(Volume);
        Token->setVolumeModifiers(Modifiers);
    }
    // Voices still fading out from an earlier stop follow the new setting as well.
    for (const auto& pVoice : retiredVoices()) {
        pVoice->setVolume(Volume);
    }
}

} // namespace zarno::sound
