/*
 * Plays background music through one voice, driven by a tick that runs after each update and after
 * changes of options or battle sign. Three templates carry the state: the one asked for, the one
 * queued next, and the one last started. A tick first notices that the voice has gone quiet, which
 * sets the next pause and an earliest repeat time; once the pause is over it either starts the
 * queued template or queues the one asked for. Queuing and starting therefore fall on separate
 * ticks. Stopping only acts on the voice, and the bookkeeping follows in the tick that finds it
 * inactive.
 */
#include "sound/TSoundControllerMusic.h"

#include "shared/SoundLogCategories.h"
#include "shared/TRandomNumberGenerator.h"
#include "sound/TSoundConfiguration.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/AudioDevice.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/playback/TSoundManager.h"

#include <algorithm>

namespace zarno::sound {

namespace {

QString musicTypeName(int Type)
{
    switch (Type) {
    case TSoundControllerMusic::MUSIC_TYPE_MUSIC:
        return QStringLiteral("Music");
    case TSoundControllerMusic::MUSIC_TYPE_MUSIC_IMMEDIATE:
        return QStringLiteral("Immediate");
    case TSoundControllerMusic::MUSIC_TYPE_MUSIC_TITLE:
        return QStringLiteral("Title");
    default:
        return QStringLiteral("Unknown");
    }
}

// An empty template counts as neither, so callers need no check of their own before asking.
bool isImmediateOrTitle(const std::optional<TMusicTemplate>& Template)
{
    return Template
        && (Template->musicType == TSoundControllerMusic::MUSIC_TYPE_MUSIC_IMMEDIATE
            || Template->musicType == TSoundControllerMusic::MUSIC_TYPE_MUSIC_TITLE);
}

bool isOfType(const std::optional<TMusicTemplate>& Template, int Type)
{
    return Template && Template->musicType == Type;
}

} // namespace

TSoundControllerMusic::TSoundControllerMusic(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
    std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent)
    : TSoundControllerBase(std::move(pMetadataManager), std::move(pSoundManager), std::move(pPlayerManager),
        std::move(pConfiguration), pParent)
    , m_pVoice(createActiveSoundPlayer())
{
    // The fade settings are taken once, here; a later change of options renews only the volume.
    const auto& Settings = configuration()->settings();
    m_pVoice->setFadeSettings(Settings.musicFadeDuration, Settings.fadeSteps);
}

// Defined here because the header only forward-declares the voice's class, and the unique_ptr
// needs the complete type to delete it.
TSoundControllerMusic::~TSoundControllerMusic() = default;

// A volume of 0 counts as not allowed, so muted music is stopped or never started rather than
// played silently. Asked when a track starts and when options change, not on every tick.
bool TSoundControllerMusic::musicAllowed() const
{
    return isAudioDeviceAvailable() && configuration()->masterVolume() != 0 && configuration()->musicVolume() != 0;
}

QString TSoundControllerMusic::currentMusicDescription() const
{
    // Without current music this describes sound 0, which reads "Unknown" unless the catalogue
    // holds a sound with that number.
    return metadataManager()->soundDescription(m_CurrentMusic ? m_CurrentMusic->soundId : 0);
}

void TSoundControllerMusic::update(::shared::TMilliseconds Now)
{
    TSoundControllerBase::update(Now);
    // The voice moves on before tick, because tick judges from the voice's activity whether a
    // track has just ended.
    updateVoice(*m_pVoice, Now);
    // Whole seconds, rounded down: 1999 ms is still second 1. Pauses and earliest times are all
    // compared with this value.
    m_NowSeconds = Now / 1000;
    tick();
}

void TSoundControllerMusic::tick()
{
    const bool Playing = isVoiceActive(*m_pVoice);
    // True for one tick only, when the voice was active on the last tick and is not now. A track
    // that ends by itself and one that was stopped both arrive here.
    const bool Stopped = m_Playing && !Playing;
    m_Playing = Playing;
    if (Stopped) {
        onMusicStopped();
    }

    const qint32 MaxSecondsPlaying = configuration()->settings().musicMaxSecondsPlaying;
    if (MaxSecondsPlaying > 0 && Playing) {
        // For debugging: only the first and the last stretch of a track are heard.
        const qint64 Length = qint64(MaxSecondsPlaying) * 500;
        // Half of the allowed time goes to each end of the track. With 20 seconds the length is
        // 10000 ms, so a track of 180000 ms jumps to 170000 once it has passed 10000. The new
        // offset no longer lies below duration minus length, so the jump is not repeated. A track
        // of 15000 ms never meets both limits and plays in full.
        const qint64 Duration = m_pVoice->duration();
        const qint64 Offset = m_pVoice->playingOffset();
        if (Duration > Length && Offset > Length && Offset < Duration - Length) {
            qCDebug(logCategorySoundMusic)
                << "skipping music" << currentMusicDescription() << "to last" << Length << "ms for better debugging";
            m_pVoice->setPlayingOffset(Duration - Length);
        }
    }

    // A pause of 0 ends in the second it was set, so the comparison must include equality. The
    // queued template becomes the current one even if startMusic then declines to play it; the
    // voice stays idle in that case, and a later tick can queue the template again.
    if (m_PauseEnd <= m_NowSeconds) {
        if (m_NextMusic) {
            m_CurrentMusic = m_NextMusic;
            m_NextMusic.reset();
            startMusic(m_CurrentMusic->soundId);
        } else if (!isVoiceActive(*m_pVoice) && m_CurrentTemplate) {
            chooseNextMusic();
        }
    }

    // Asked afresh, since startMusic may have woken the voice in this very tick. Setting 100 in
    // the other case brings the volume back when the battle sign goes.
    if (isVoiceActive(*m_pVoice)) {
        // Normal music gives way to the battle sign; any other music keeps its volume.
        const bool LoweredForBattle = m_BattleSign && isOfType(m_CurrentMusic, MUSIC_TYPE_MUSIC);
        m_pVoice->setDistanceModifier(
            LoweredForBattle ? configuration()->settings().musicVolumeWithBattlesign : quint8(100));
    }
}

// Needs a current template, which tick checks before calling. Leaving nothing queued is not final:
// tick asks again until the conditions allow it.
void TSoundControllerMusic::chooseNextMusic()
{
    // Title music depends on the anthem option alone. Returning here keeps it clear of the
    // background check below, which would otherwise silence it on the very screen it belongs to.
    if (m_CurrentTemplate->musicType == MUSIC_TYPE_MUSIC_TITLE) {
        if (configuration()->anthemAllowed()) {
            m_NextMusic = m_CurrentTemplate;
        }
        return;
    }
    if (backgroundVisible()) {
        return;
    }
    // At a battle volume of 0 normal music is held back entirely instead of being started unheard.
    if (m_BattleSign && configuration()->settings().musicVolumeWithBattlesign == 0
        && m_CurrentTemplate->musicType == MUSIC_TYPE_MUSIC) {
        return;
    }
    // A template without an entry defaults to the present second and may play at once. With an
    // entry of 500 it is refused at second 450 and queued from second 500 on.
    if (m_EarliestTimes.value(m_CurrentTemplate->id, m_NowSeconds) <= m_NowSeconds) {
        m_NextMusic = m_CurrentTemplate;
    }
}

void TSoundControllerMusic::startMusic(TSoundEffectID SoundId)
{
    if (!musicAllowed()) {
        return;
    }
    std::optional<TPlayableSound> Sound = soundManager()->getPlayableSound(SoundId);
    if (!Sound || !Sound->hasData()) {
        return;
    }
    // Read before the sound is moved into the voice, after which its record can no longer be
    // relied on.
    const QString Description = TSoundMetadataManager::describeSound(Sound->record());
    if (Sound->record().filename.isEmpty()) {
        qCDebug(logCategorySoundMusic).noquote() << "no filename for music found. stopping music " << Description;
        m_pVoice->fadeOut();
        return;
    }
    const int Volume = configuration()->musicVolume();
    if (isVoiceActive(*m_pVoice)) {
        // Two templates may share one sound. In that case the track simply runs on, although the
        // current music already names the new template.
        if (m_pVoice->currentSoundId() != SoundId) {
            // The next update starts the new track fading in while this one fades out.
            m_pVoice->setVolume(Volume);
            m_pVoice->setSoundToPlay(std::move(*Sound));
            qCDebug(logCategorySoundMusic).noquote() << "stopping music " << currentMusicDescription();
            m_pVoice->fadeOut();
        }
        return;
    }
    m_pVoice->setVolume(Volume);
    const int Type = m_CurrentMusic ? m_CurrentMusic->musicType : MUSIC_TYPE_UNKNOWN;
    const QString Kind = Type == MUSIC_TYPE_MUSIC_IMMEDIATE ? QStringLiteral("immediate music")
        : Type == MUSIC_TYPE_MUSIC_TITLE                    ? QStringLiteral("title music")
                                                            : QStringLiteral("music");
    qCDebug(logCategorySoundMusic).noquote() << "starting" << Kind << Description << "with volume of" << Volume;
    m_pVoice->setCurrentSound(std::move(*Sound));
}

// Leaves the current music and the playing flag alone, so that the next tick to find the voice
// inactive still sees the change and runs onMusicStopped.
void TSoundControllerMusic::stopMusic(bool Immediately)
{
    if (!isVoiceActive(*m_pVoice)) {
        return;
    }
    qCDebug(logCategorySoundMusic).noquote() << "stopping music " << currentMusicDescription();
    if (Immediately) {
        m_pVoice->stopImmediately();
    } else {
        m_pVoice->fadeOut();
    }
}

// Runs once for each end of a track. The earliest time and the pause both depend on which music
// ended, so the current music is cleared last.
void TSoundControllerMusic::onMusicStopped()
{
    qCDebug(logCategorySoundMusic).noquote() << "music has stopped:" << currentMusicDescription();
    m_pVoice->releasePlayers();

    if (m_CurrentMusic) {
        const auto& Settings = configuration()->settings();
        // Title music and unknown types keep a delay of 0 and may be repeated straight away.
        qint64 Delay = 0;
        if (m_CurrentMusic->musicType == MUSIC_TYPE_MUSIC) {
            const auto& Range = Settings.musicRandomDelayEarliestRepetitionInSeconds;
            Delay = random().getRandom(qint64(Range.first), qint64(Range.second));
        } else if (m_CurrentMusic->musicType == MUSIC_TYPE_MUSIC_IMMEDIATE) {
            const auto& Range = Settings.musicRandomDelayEarliestRepetitionForImmediateInSeconds;
            Delay = random().getRandom(qint64(Range.first), qint64(Range.second));
        }
        if (!backgroundVisible()) {
            qCDebug(logCategorySoundMusic).noquote()
                << "Earliest time to play" << currentMusicDescription() << "again is" << Delay << "seconds";
            // The delay counts from the end of the track, not from its start: ending at second 100
            // with a drawn delay of 30 allows the template again from second 130. Nothing is
            // entered while the background shows, as the table was emptied when it appeared.
            m_EarliestTimes.insert(m_CurrentMusic->id, m_NowSeconds + Delay);
        }
    }

    // What is wanted next decides first: immediate and title music never wait. The first-track
    // pause applies only when title music gives way to normal music; everything else, including
    // having no template, gets the pause between tracks.
    if (isImmediateOrTitle(m_CurrentTemplate)) {
        setMusicPause(PauseImmediate);
    } else if (isOfType(m_CurrentMusic, MUSIC_TYPE_MUSIC_TITLE) && isOfType(m_CurrentTemplate, MUSIC_TYPE_MUSIC)) {
        setMusicPause(PauseFirstTrack);
    } else {
        setMusicPause(PauseBetweenMusic);
    }
    m_CurrentMusic.reset();
}

// Replaces any pause still running, even with a shorter one, and counts from the second of the
// last update. At second 100 a drawn pause of 12 ends at 112. An unknown kind gives no pause.
void TSoundControllerMusic::setMusicPause(int Kind)
{
    const auto& Settings = configuration()->settings();
    qint64 Pause = 0;
    switch (Kind) {
    case PauseImmediate:
        qCDebug(logCategorySoundMusic) << "setting music pause to immediate (0 seconds)";
        break;
    case PauseFirstTrack:
        Pause = random().getRandom(qint64(Settings.musicRandomDelayFirstTrackSeconds.first),
            qint64(Settings.musicRandomDelayFirstTrackSeconds.second));
        qCDebug(logCategorySoundMusic).noquote()
            << QStringLiteral("setting music pause to first track (%1 seconds)").arg(Pause);
        break;
    case PauseBetweenMusic:
        Pause = random().getRandom(qint64(Settings.musicRandomDelayNextTrackSeconds.first),
            qint64(Settings.musicRandomDelayNextTrackSeconds.second));
        qCDebug(logCategorySoundMusic).noquote()
            << QStringLiteral("setting music pause to between music (%1 seconds)").arg(Pause);
        break;
    default:
        qCDebug(logCategorySoundMusic) << "setting music pause to unknown";
        break;
    }
    m_PauseEnd = m_NowSeconds + Pause;
}

void TSoundControllerMusic::setCurrentMusicTemplate(quint16 TemplateId)
{
    // Empty for an identifier the catalogue does not hold. Nothing further is queued then, but
    // normal music already playing runs to its end.
    m_CurrentTemplate = metadataManager()->musicTemplateById(TemplateId);
    if (logCategorySoundMusic().isDebugEnabled()) {
        QString Line
            = QStringLiteral("TSoundControllerMusic::setCurrentMusicTemplate: New Music Template %1").arg(TemplateId);
        if (m_CurrentTemplate) {
            Line += QStringLiteral(" %1 (Type: %2)")
                        .arg(metadataManager()->soundDescription(m_CurrentTemplate->soundId),
                            musicTypeName(m_CurrentTemplate->musicType));
        }
        qCDebug(logCategorySoundMusic).noquote() << Line;
    }

    // False when nothing is current or when the same template is asked for again, so a repeated
    // request does not interrupt its own track.
    const bool AnotherTemplate = m_CurrentMusic && m_CurrentMusic->id != TemplateId;
    bool PauseSet = false;
    if (AnotherTemplate) {
        if (m_CurrentMusic->musicType == MUSIC_TYPE_MUSIC_IMMEDIATE && m_PauseEnd > m_NowSeconds) {
            setMusicPause(PauseBetweenMusic);
            PauseSet = true;
        } else if (m_CurrentMusic->musicType == MUSIC_TYPE_MUSIC_TITLE) {
            setMusicPause(PauseFirstTrack);
            PauseSet = true;
        }
    }
    // A pause drawn just above stands even if the new template is immediate. If a track is still
    // sounding, onMusicStopped sets the pause anew when it ends, so this value matters mainly when
    // none is.
    if (!PauseSet && isImmediateOrTitle(m_CurrentTemplate)) {
        setMusicPause(PauseImmediate);
    }
    // Normal music replaced by normal music plays to its end; the new template follows after the pause.
    if (AnotherTemplate && (isImmediateOrTitle(m_CurrentTemplate) || isImmediateOrTitle(m_CurrentMusic))) {
        stopMusic(false);
    }
}

void TSoundControllerMusic::setGameWindowState(bool BackgroundVisible)
{
    TSoundControllerBase::setGameWindowState(BackgroundVisible);
    if (BackgroundVisible) {
        if (!m_EarliestTimes.isEmpty()) {
            qCDebug(logCategorySoundMusic) << "Clear earliest times to play for all music tracks";
            m_EarliestTimes.clear();
        }
        if (const auto Title = metadataManager()->titleMusic()) {
            setCurrentMusicTemplate(Title->id);
            // Must follow setCurrentMusicTemplate, which may just have drawn a longer pause for
            // the music being replaced.
            setMusicPause(PauseImmediate);
        }
        return;
    }
    // Dropping the template keeps the title from being queued again. A title already playing is
    // not stopped here; it runs until it ends or another template replaces it.
    if (isOfType(m_CurrentTemplate, MUSIC_TYPE_MUSIC_TITLE)) {
        m_CurrentTemplate.reset();
        setMusicPause(PauseFirstTrack);
    }
}

void TSoundControllerMusic::onSoundOptionsChanged()
{
    if (musicAllowed()) {
        m_pVoice->setVolume(std::min(configuration()->musicVolume(), 100));
    } else {
        stopMusic(true);
    }
    if (configuration()->anthemAllowed()) {
        if (backgroundVisible()) {
            // Asking again for a title that is already current does not restart it, as its
            // identifier is the same. Clearing the pause lets a title that was switched off begin
            // without a wait.
            if (const auto Title = metadataManager()->titleMusic()) {
                setCurrentMusicTemplate(Title->id);
                setMusicPause(PauseImmediate);
            }
        }
    } else if (isOfType(m_CurrentMusic, MUSIC_TYPE_MUSIC_TITLE)) {
        // The title may remain the current template, but chooseNextMusic does not queue it while
        // the anthem is off.
        stopMusic(true);
        tick();
        return;
    }
    tick();
}

void TSoundControllerMusic::setBattleSign(bool BattleSign)
{
    m_BattleSign = BattleSign;
    // Only a battle volume of 0 fades the track out; for other values the tick below lowers it. A
    // track ended this way gets an earliest repeat time like any other, so it may not return as
    // soon as the sign goes.
    if (BattleSign && isOfType(m_CurrentMusic, MUSIC_TYPE_MUSIC)
        && configuration()->settings().musicVolumeWithBattlesign == 0) {
        stopMusic(false);
    }
    tick();
}

} // namespace zarno::sound
