/*
 * Plays the voice's current sound on a borrowed pool player while replaced sounds fade out beside
 * it. A sound waits in m_SoundToPlay until playCurrentSound finds it a player, either one still
 * fading out with the same sound or a new one from the pool. A fade is stored as start time,
 * duration and direction, and its level is worked out from the time given to update. Calls between
 * two updates reckon with the time of the last one, so fades move and finished players return to
 * the pool only as update runs.
 */
#include "sound/playback/TActiveSoundPlayer.h"

#include "shared/SoundLogCategories.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TSoundPlayer.h"

#include <algorithm>
#include <cmath>

namespace zarno::sound {

using TFadingSoundPlayer = TActiveSoundPlayer::TFadingSoundPlayer;

TFadingSoundPlayer::TFadingSoundPlayer(TSoundPlayerToken Token)
    : token(std::move(Token))
{
}

std::optional<TFadingSoundPlayer> TFadingSoundPlayer::request(
    const std::weak_ptr<TSoundPlayerManager>& pPool, const TPlayableSound& Sound)
{
    const auto pLockedPool = pPool.lock();
    // The pool is held weakly, so a voice that outlives it simply gets no more players.
    if (!pLockedPool || !Sound.hasData()) {
        return std::nullopt;
    }
    std::optional<TSoundPlayerToken> Token = pLockedPool->acquirePlayer();
    if (!Token) {
        return std::nullopt;
    }
    // A new player starts silent and fades in.
    TVolumeModifiers Modifiers = (*Token)->volumeModifiers();
    Modifiers.fade = 0;
    (*Token)->setVolumeModifiers(Modifiers);
    // Duration is still 0 here; playCurrentSound hands over the voice's fade settings as its last
    // step.
    return TFadingSoundPlayer(std::move(*Token));
}

bool TFadingSoundPlayer::isFinished(::shared::TMilliseconds Now) const
{
    return Now >= start + duration;
}

void TFadingSoundPlayer::startFadeOut(::shared::TMilliseconds Now)
{
    direction = FadeOut;
    // Moves the start back by the part of the fade already done, so the level does not jump. With
    // a duration of 1000 and a level of 60 the start lies 400 before Now; levelAt then gives 1 -
    // 0.4, which is 60 again.
    start = Now - duration * (100 - token->volumeModifiers().fade) / 100;
}

quint8 TFadingSoundPlayer::levelAt(::shared::TMilliseconds Now) const
{
    double Fraction = 1.0;
    // A finished fade and one without duration count as complete, which also avoids dividing by
    // zero.
    if (!isFinished(Now) && duration != 0) {
        Fraction = double(Now - start) / double(duration);
        // The level moves in equal steps.
        Fraction = steps == 0 ? 0.0 : std::round(double(steps) * Fraction) / double(steps);
    }
    if (direction == FadeOut) {
        Fraction = 1.0 - Fraction;
    }
    return quint8(std::trunc(Fraction * 100.0));
}

void TFadingSoundPlayer::update(::shared::TMilliseconds Now)
{
    const quint8 Level = levelAt(Now);
    TVolumeModifiers Modifiers = token->volumeModifiers();
    // Between two steps the level is unchanged and the player is left alone.
    if (Level == Modifiers.fade) {
        return;
    }
    if (token->currentSound() && logCategorySoundFades().isDebugEnabled()) {
        qCDebug(logCategorySoundFades) << "Fading"
                                       << TSoundMetadataManager::describeSound(token->currentSound()->record())
                                       << "from" << Modifiers.fade << "to" << Level;
    }
    Modifiers.fade = Level;
    token->setVolumeModifiers(Modifiers);
}

TActiveSoundPlayer::TActiveSoundPlayer(std::weak_ptr<TSoundPlayerManager> pPool, QObject* pParent)
    : QObject(pParent)
    , m_pPool(std::move(pPool))
{
}

TActiveSoundPlayer::~TActiveSoundPlayer() = default;

void TActiveSoundPlayer::giveFadeSettingsToPlayers()
{
    if (m_CurrentPlayer) {
        m_CurrentPlayer->direction = TFadingSoundPlayer::FadeIn;
        m_CurrentPlayer->duration = m_FadeDuration;
        m_CurrentPlayer->steps = m_FadeSteps;
    }
    // Start times stay as they are; a new duration takes effect from each fade's existing start.
    for (TFadingSoundPlayer& Player : m_FadingOutPlayers) {
        Player.direction = TFadingSoundPlayer::FadeOut;
        Player.duration = m_FadeDuration;
        Player.steps = m_FadeSteps;
    }
}

void TActiveSoundPlayer::setFadeSettings(qint64 Duration, quint8 Steps)
{
    m_FadeDuration = Duration;
    m_FadeSteps = Steps;
    giveFadeSettingsToPlayers();
}

void TActiveSoundPlayer::setCurrentSound(TPlayableSound Sound)
{
    m_SoundToPlay.reset();
    m_SoundToPlay.emplace(std::move(Sound));
    playCurrentSound();
}

void TActiveSoundPlayer::playCurrentSound()
{
    // A sound without data stays stored, and update tries again as long as there is no current
    // player.
    if (!m_SoundToPlay || !m_SoundToPlay->hasData()) {
        return;
    }
    if (m_CurrentPlayer) {
        // The same sound is already playing, so it goes on without a restart or a new fade.
        if (m_CurrentPlayer->token->holdsSound(*m_SoundToPlay)) {
            m_SoundToPlay.reset();
            return;
        }
        m_CurrentPlayer->startFadeOut(m_Now);
        m_FadingOutPlayers.push_back(std::move(*m_CurrentPlayer));
        m_CurrentPlayer.reset();
        // Runs once more without a current player, so the second pass goes straight to finding one
        // and cannot recurse again.
        playCurrentSound();
        return;
    }
    const auto Returning = std::find_if(m_FadingOutPlayers.begin(), m_FadingOutPlayers.end(),
        [this](const TFadingSoundPlayer& Player) { return Player.token->holdsSound(*m_SoundToPlay); });
    if (Returning != m_FadingOutPlayers.end()) {
        // Fades in again from the level it had reached instead of taking a new player.
        m_CurrentPlayer.emplace(std::move(*Returning));
        // The player has to be moved out first, since erasing invalidates the iterator.
        m_FadingOutPlayers.erase(Returning);
        m_CurrentPlayer->direction = TFadingSoundPlayer::FadeIn;
        // The reverse of startFadeOut: with a duration of 1000 and a level of 30 the start lies
        // 300 before m_Now, so the fade in continues at 30.
        m_CurrentPlayer->start
            = m_Now - m_CurrentPlayer->duration * m_CurrentPlayer->token->volumeModifiers().fade / 100;
        m_SoundToPlay.reset();
    } else {
        m_CurrentPlayer = TFadingSoundPlayer::request(m_pPool, *m_SoundToPlay);
        if (m_CurrentPlayer) {
            TSoundPlayer& Player = m_CurrentPlayer->token.player();
            // Setting and loading are skipped when the lent player already holds this very sound.
            if (!Player.holdsSound(*m_SoundToPlay)) {
                Player.setSound(std::move(*m_SoundToPlay));
                Player.loadSound();
            }
            Player.setLooping(m_Looping);
            if (Player.pitch() != m_Pitch) {
                Player.setPitch(m_Pitch);
            }
            Player.play();
            m_CurrentPlayer->direction = TFadingSoundPlayer::FadeIn;
            m_CurrentPlayer->start = m_Now - m_CurrentPlayer->duration * Player.volumeModifiers().fade / 100;
        }
        // Also drops the sound when no player was free, so update does not ask the pool for it
        // again. After a successful start the optional may hold a moved-from sound, which must not
        // be used.
        m_SoundToPlay.reset();
    }
    // A new player knows nothing of the voice's volume and distance yet, and a new fade has no
    // duration until the settings are passed on.
    updateDistanceModifier();
    updateVolume();
    giveFadeSettingsToPlayers();
}

void TActiveSoundPlayer::setSoundToPlay(TPlayableSound Sound)
{
    m_SoundToPlay.reset();
    m_SoundToPlay.emplace(std::move(Sound));
}

// Looping, pitch and fade settings survive this and apply to the next sound.
void TActiveSoundPlayer::releasePlayers() noexcept
{
    // Releasing a token resets its player and never throws.
    m_CurrentPlayer.reset();
    m_FadingOutPlayers.clear();
    m_SoundToPlay.reset();
    m_DistanceModifier = 100;
    m_Volume = 100;
    Q_EMIT volumeChanged();
}

void TActiveSoundPlayer::fadeOut()
{
    if (!m_CurrentPlayer) {
        return;
    }
    // The fade has to be turned round before the move, while the player is still the current one.
    m_CurrentPlayer->startFadeOut(m_Now);
    m_FadingOutPlayers.push_back(std::move(*m_CurrentPlayer));
    m_CurrentPlayer.reset();
}

void TActiveSoundPlayer::stopImmediately()
{
    fadeOut();
    for (TFadingSoundPlayer& Player : m_FadingOutPlayers) {
        const ::shared::TMilliseconds FormerStart = Player.start;
        // Shifts the fade so that it ends at its former start: start 5000 and duration 1000 become
        // start 4000, and updating at 5000 finds it finished and sets level 0. The silent players
        // stay in the list, and the voice stays active, until the next update returns them to the
        // pool.
        Player.start -= Player.duration;
        Player.update(FormerStart);
    }
}

void TActiveSoundPlayer::setVolume(int Volume)
{
    // Clamped before the comparison, so 150 on a voice already at 100 changes nothing and emits
    // nothing.
    const auto Clamped = quint8(std::clamp(Volume, 0, 100));
    if (Clamped != m_Volume) {
        m_Volume = Clamped;
        updateVolume();
        Q_EMIT volumeChanged();
    }
}

void TActiveSoundPlayer::setDistanceModifier(quint8 DistanceModifier)
{
    if (DistanceModifier != m_DistanceModifier) {
        m_DistanceModifier = DistanceModifier;
        updateDistanceModifier();
        Q_EMIT volumeChanged();
    }
}

void TActiveSoundPlayer::setLooping(bool Looping)
{
    if (!Looping) {
        return;
    }
    m_Looping = true;
    if (m_CurrentPlayer) {
        m_CurrentPlayer->token->setLooping(true);
    }
    // Fading players need it too, because one that becomes current again is not given the looping
    // setting anew.
    for (TFadingSoundPlayer& Player : m_FadingOutPlayers) {
        Player.token->setLooping(true);
    }
}

namespace {

// Reads each player's modifiers, lets Change alter one of them and writes them all back, so every
// player keeps its own fade level.
template <typename TChange>
void activePlayerChangeModifiers(
    std::optional<TFadingSoundPlayer>& Current, std::vector<TFadingSoundPlayer>& FadingOut, TChange Change)
{
    const auto Apply = [&Change](TFadingSoundPlayer& Player) {
        TVolumeModifiers Modifiers = Player.token->volumeModifiers();
        Change(Modifiers);
        Player.token->setVolumeModifiers(Modifiers);
    };
    if (Current) {
        Apply(*Current);
    }
    std::for_each(FadingOut.begin(), FadingOut.end(), Apply);
}

} // namespace

void TActiveSoundPlayer::updateVolume()
{
    activePlayerChangeModifiers(
        m_CurrentPlayer, m_FadingOutPlayers, [this](TVolumeModifiers& Modifiers) { Modifiers.volume = m_Volume; });
    Q_EMIT volumeChanged();
}

void TActiveSoundPlayer::updateDistanceModifier()
{
    activePlayerChangeModifiers(m_CurrentPlayer, m_FadingOutPlayers,
        [this](TVolumeModifiers& Modifiers) { Modifiers.distance = m_DistanceModifier; });
}

void TActiveSoundPlayer::update(::shared::TMilliseconds Now)
{
    // Stored first, because playCurrentSound below takes the start of the new fade from it.
    m_Now = Now;
    if (m_CurrentPlayer) {
        m_CurrentPlayer->update(Now);
    } else if (m_SoundToPlay) {
        playCurrentSound();
    }
    for (auto Player = m_FadingOutPlayers.begin(); Player != m_FadingOutPlayers.end();) {
        // Tested before updating, so a finished player is given back without a last level change.
        if (Player->isFinished(Now)) {
            // Its token goes back to the pool, which resets the player.
            Player = m_FadingOutPlayers.erase(Player);
            continue;
        }
        Player->update(Now);
        Q_EMIT playingChanged();
        Q_EMIT finished();
        ++Player;
    }
    if (isActive()) {
        Q_EMIT playingOffsetChanged();
    }
}

bool TActiveSoundPlayer::currentPlayerWaitingOrPlaying() const
{
    return m_CurrentPlayer && (m_CurrentPlayer->token->isWaitingToPlay() || m_CurrentPlayer->token->isPlaying());
}

bool TActiveSoundPlayer::isActive() const
{
    // Fading players count as active even after fadeOut has left the voice without a current one.
    return !m_FadingOutPlayers.empty() || currentPlayerWaitingOrPlaying();
}

// A current player takes precedence over a waiting sound; 0 stands for no sound, and also for a
// waiting one without data.
TSoundEffectID TActiveSoundPlayer::currentSoundId() const
{
    if (m_CurrentPlayer) {
        const auto& Sound = m_CurrentPlayer->token->currentSound();
        return Sound ? Sound->record().id : 0;
    }
    return m_SoundToPlay && m_SoundToPlay->hasData() ? m_SoundToPlay->record().id : 0;
}

qint64 TActiveSoundPlayer::playingOffset() const
{
    return currentPlayerWaitingOrPlaying() ? m_CurrentPlayer->token->playingOffset() : -1;
}

void TActiveSoundPlayer::setPlayingOffset(qint64 Milliseconds)
{
    if (currentPlayerWaitingOrPlaying()) {
        m_CurrentPlayer->token->setPlayingOffset(Milliseconds);
    }
}

qint64 TActiveSoundPlayer::duration() const
{
    return m_CurrentPlayer ? m_CurrentPlayer->token->duration() : 0;
}

} // namespace zarno::sound
