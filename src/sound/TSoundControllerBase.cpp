/*
 * Holds the clock, the retired voices and the single-shot tokens that the derived controllers work
 * on. A numeric sound is first resolved into a request with a sound id, pitch and modifiers, then
 * played on a pool player; the caller puts the returned token into singleShotPlayers(), and update
 * gives it back once the player is idle. Voices handed to retireVoice live until update finds them
 * inactive. An override of update must call this one, since now() and the cleanup depend on it.
 * Exceptions of voices and players are caught during updates and cleanup, so one failure does not
 * keep the others from being handled.
 */
#include "sound/TSoundControllerBase.h"

#include "shared/SoundLogCategories.h"
#include "shared/TRandomNumberGenerator.h"
#include "sound/SoundLogging.h"
#include "sound/TSoundConfiguration.h"
#include "sound/catalogue/TNumericSoundEffect.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TActiveSoundPlayer.h"
#include "sound/playback/TSoundManager.h"
#include "sound/playback/TSoundPlayer.h"
#include "gameactions/sound/TNumericSound.h"

#include <QQmlEngine>

#include <algorithm>
#include <exception>

namespace zarno::sound {

// The pool is held weakly, so a controller does not keep it alive and has to lock it for each use.
// Passing this as the connection's context makes Qt drop the connection when the controller is
// destroyed.
TSoundControllerBase::TSoundControllerBase(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
    std::shared_ptr<TSoundManager> pSoundManager, std::weak_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<TSoundConfiguration> pConfiguration, QObject* pParent)
    : QObject(pParent)
    , m_pMetadataManager(std::move(pMetadataManager))
    , m_pSoundManager(std::move(pSoundManager))
    , m_pPlayerManager(std::move(pPlayerManager))
    , m_pConfiguration(std::move(pConfiguration))
    , m_pRandom(::shared::TRandomNumberGenerator::instance())
{
    if (m_pConfiguration) {
        // Every controller re-reads its volumes when an option changes; Qt calls this, so nothing may leave it.
        connect(m_pConfiguration.get(), &TSoundConfiguration::soundConfigurationChanged, this, [this] {
            try {
                onSoundOptionsChanged();
            } catch (const std::exception& Exception) {
                qCWarning(lcSound) << "Sound options could not be applied:" << Exception.what();
            }
        });
    }
}

// Defaulted here and not in the header, because deleting the retired voices needs the complete
// TActiveSoundPlayer, which the header only declares.
TSoundControllerBase::~TSoundControllerBase() = default;

// Affects all later draws. The generator must not be null, since random() and resolveNumericSound
// dereference it.
void TSoundControllerBase::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator)
{
    m_pRandom = std::move(pGenerator);
}

void TSoundControllerBase::update(::shared::TMilliseconds Now)
{
    // Set before anything else, so that code running later in the same frame reads the new time
    // from now().
    m_Now = Now;
    for (const auto& pVoice : m_RetiredVoices) {
        updateVoice(*pVoice, Now);
    }
    // Checked after the voices advanced, so one that falls silent in this frame is deleted in this
    // frame. Erasing the owning pointer destroys the voice.
    m_RetiredVoices.erase(std::remove_if(m_RetiredVoices.begin(), m_RetiredVoices.end(),
                              [](const auto& pVoice) { return !isVoiceActive(*pVoice); }),
        m_RetiredVoices.end());
    releaseFinishedSingleShotPlayers();
}

void TSoundControllerBase::setGameWindowState(bool BackgroundVisible)
{
    m_BackgroundVisible = BackgroundVisible;
}

// Does nothing by default; a controller whose playing sounds need not follow the options can leave
// it alone.
void TSoundControllerBase::onSoundOptionsChanged() { }

// An unknown effect gives back the request as it was constructed. The random draws come in a fixed
// order, first the sound, then pitch, then random volume; a test generator with a known sequence
// relies on it.
TEffectRequest TSoundControllerBase::resolveNumericSound(const TNumericSound& Sound)
{
    TEffectRequest Request;
    const std::optional<TNumericSoundEffect> Effect
        = m_pMetadataManager ? m_pMetadataManager->numericSoundEffectById(Sound.numericSoundEffectId) : std::nullopt;
    if (!Effect) {
        return Request;
    }
    if (const auto* pSound = std::get_if<TSoundEffectID>(&Effect->sounds)) {
        Request.soundId = *pSound;
    } else if (const auto* pSounds = std::get_if<std::vector<TSoundEffectID>>(&Effect->sounds)) {
        // A list of one takes no random number. An empty list must not reach the draw, because
        // size() - 1 would wrap around to a huge index; it leaves the sound id as it was.
        if (pSounds->size() == 1) {
            Request.soundId = pSounds->front();
        } else if (!pSounds->empty()) {
            Request.soundId = (*pSounds)[m_pRandom->getRandom(std::size_t(0), pSounds->size() - 1)];
        }
    }
    Request.pitch = Effect->drawPitch(*m_pRandom);
    Request.modifiers.randomVolume = Effect->drawRandomVolume(*m_pRandom);
    // Without a configuration the volume keeps its initial value.
    if (m_pConfiguration) {
        const TSoundPlaybackDecision Decision
            = m_pConfiguration->playbackDecision(Effect->numericSoundType, Sound.source, Sound.channel);
        // A refused decision gives volume 0, but the request is still returned with its sound id.
        // An allowed 300 is clamped to 255 before the cast.
        Request.modifiers.volume
            = quint8(Decision.first && Decision.second != 0 ? std::clamp(Decision.second, 0, 255) : 0);
    }
    return Request;
}

// Returns nothing when the pool is gone, the sound has no data or no player is free. The sound is
// checked before a player is acquired, so a missing sound does not take one from the pool.
std::optional<TSoundPlayerToken> TSoundControllerBase::playSingleShotEffect(
    TSoundEffectID SoundId, const TVolumeModifiers& Modifiers, float Pitch)
{
    std::optional<TPlayableSound> Sound = m_pSoundManager ? m_pSoundManager->getPlayableSound(SoundId) : std::nullopt;
    // The locked pointer keeps the pool alive until the method returns.
    const auto pPool = m_pPlayerManager.lock();
    if (!pPool || !Sound || !Sound->hasData()) {
        qCDebug(logCategorySound) << "Could not find Sound Effect ID" << SoundId;
        return std::nullopt;
    }
    std::optional<TSoundPlayerToken> Token = pPool->acquirePlayer();
    if (!Token) {
        qCDebug(logCategorySound) << "Could not get free player for single shot sound effect" << SoundId;
        return std::nullopt;
    }
    // The guard spares building the text when debug output is off. It has to run before the sound
    // is moved into the player, because it reads the sound's record.
    if (logCategorySound().isDebugEnabled()) {
        QString Line = QStringLiteral("Play single shot effect %1 (free sound effects %2)")
                           .arg(TSoundMetadataManager::describeSound(Sound->record()))
                           .arg(pPool->countFreePlayers());
        if (Pitch != 1.0F) {
            Line += QStringLiteral(" with pitch of %1").arg(double(Pitch), 0, 'g', -1);
        }
        if (Modifiers.distance != 100) {
            Line += QStringLiteral(" and distance modifier %1").arg(Modifiers.distance);
        }
        if (Modifiers.randomVolume != 100) {
            Line += QStringLiteral(" and random volume modifier of %1").arg(Modifiers.randomVolume);
        }
        qCDebug(logCategorySound).noquote() << Line;
    }
    TSoundPlayer& Player = Token->player();
    // A pool player may still hold this sound from an earlier use; loading it again is then
    // skipped.
    if (!Player.holdsSound(*Sound)) {
        Player.setSound(std::move(*Sound));
        Player.loadSound();
    }
    Player.setVolumeModifiers(Modifiers);
    // A reused player may still be set to loop. It would then never finish, and
    // releaseFinishedSingleShotPlayers would never give it back.
    if (Player.isLooping()) {
        Player.setLooping(false);
    }
    Player.setPitch(Pitch);
    // Started last, so that the sound begins with its own volume, pitch and loop setting and not
    // with those of the player's previous use.
    Player.play();
    return Token;
}

std::unique_ptr<TActiveSoundPlayer> TSoundControllerBase::createActiveSoundPlayer()
{
    auto pVoice = std::make_unique<TActiveSoundPlayer>(m_pPlayerManager);
    // The controller owns its voices; QML must never delete one it is shown.
    QQmlEngine::setObjectOwnership(pVoice.get(), QQmlEngine::CppOwnership);
    return pVoice;
}

void TSoundControllerBase::updateVoice(TActiveSoundPlayer& Voice, ::shared::TMilliseconds Now)
{
    // Caught per voice, so that a failure does not break off the loop over the retired voices in
    // update.
    try {
        Voice.update(Now);
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "A voice gives its players back after an error:" << Exception.what();
        Voice.releasePlayers();
    }
}

// A failure counts as inactive: update then deletes a retired voice, and the ambience stream
// controller sees its loop as no longer playing.
bool TSoundControllerBase::isVoiceActive(const TActiveSoundPlayer& Voice)
{
    try {
        return Voice.isActive();
    } catch (const std::exception& Exception) {
        // A player without its SFML object plays nothing.
        qCWarning(lcSound) << "A voice's players failed:" << Exception.what();
        return false;
    }
}

// Takes ownership and ignores null. The caller starts the fade or stops the voice beforehand;
// nothing here does so.
void TSoundControllerBase::retireVoice(std::unique_ptr<TActiveSoundPlayer> pVoice)
{
    if (pVoice) {
        m_RetiredVoices.push_back(std::move(pVoice));
    }
}

void TSoundControllerBase::stopSingleShotPlayers()
{
    for (TSoundPlayerToken& Token : m_SingleShotPlayers) {
        try {
            Token->stop();
        } catch (const std::exception& Exception) {
            qCWarning(lcSound) << "A single sound could not be stopped:" << Exception.what();
            // Emptied in place, because erasing from the vector would invalidate the running loop.
            // releaseFinishedSingleShotPlayers removes the empty token.
            Token.reset();
        }
    }
}

void TSoundControllerBase::releaseFinishedSingleShotPlayers()
{
    m_SingleShotPlayers.erase(std::remove_if(m_SingleShotPlayers.begin(), m_SingleShotPlayers.end(),
                                  [](const TSoundPlayerToken& Token) {
                                      // Has to be tested first, as the calls below reach through
                                      // the token.
                                      if (!Token) {
                                          return true;
                                      }
                                      try {
                                          // A player still waiting to play is not playing yet, but
                                          // must be kept or its sound would be lost before it
                                          // starts.
                                          return !Token->isWaitingToPlay() && !Token->isPlaying();
                                      } catch (const std::exception& Exception) {
                                          // Its SFML object is in neither form: it can never play again.
                                          qCWarning(lcSound) << "A single sound player is released after an error:"
                                                             << Exception.what();
                                          return true;
                                      }
                                  }),
        m_SingleShotPlayers.end());
}

} // namespace zarno::sound
