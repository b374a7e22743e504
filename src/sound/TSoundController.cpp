/*
 * Routes sound events to the controllers that play them. Interface sounds arrive as game actions,
 * are gathered in a queue and are played by the base class when a zero timer fires; effect sounds
 * wait in the session's storage until a second such timer hands them to the combat controller.
 * setGameSession wires up the rest: player position to combat, the fighting state to the music and
 * object counts to the object sounds. Calls that may throw are caught and logged here, because
 * they run inside timer callbacks, signal deliveries or the frame loop.
 */
#include "sound/TSoundController.h"

#include "creatures/TCreature.h"
#include "gameactions/IGameAction.h"
#include "player/TPlayerData.h"
#include "sessioninterface/IGameSession.h"
#include "gameactions/sound/TGameActionSoundTrigger.h"
#include "sound/SoundLogging.h"
#include "sound/TObjectSoundController.h"
#include "sound/TSoundConfiguration.h"
#include "sound/TSoundControllerAmbienceObjectSound.h"
#include "sound/TSoundControllerAmbienceStream.h"
#include "sound/TSoundControllerCombatSound.h"
#include "sound/TSoundControllerMusic.h"
#include "sound/catalogue/TSoundMetadataManager.h"
#include "sound/playback/TSoundManager.h"
#include "sound/playback/TSoundPlayerManager.h"
#include "effects/TSoundStorage.h"
#include "sound/triggers/TGameSessionSoundProvider.h"
#include "gameactions/sound/TSoundTriggerData.h"

#include <algorithm>
#include <exception>

namespace zarno::sound {

TSoundController::TSoundController(std::shared_ptr<TSoundMetadataManager> pMetadataManager,
    std::shared_ptr<TSoundManager> pSoundManager, std::shared_ptr<TSoundPlayerManager> pPlayerManager,
    std::shared_ptr<TSoundConfiguration> pConfiguration)
    : TSoundControllerBase(pMetadataManager, pSoundManager, pPlayerManager, pConfiguration)
    , m_pMusic(std::make_shared<TSoundControllerMusic>(pMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
    , m_pAmbienceStream(
          std::make_shared<TSoundControllerAmbienceStream>(pMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
    , m_pAmbienceObjectSound(std::make_shared<TSoundControllerAmbienceObjectSound>(
          pMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
    , m_pCombatSound(
          std::make_shared<TSoundControllerCombatSound>(pMetadataManager, pSoundManager, pPlayerManager, pConfiguration))
{
    // The player's moves arrive queued.
    qRegisterMetaType<zarno::worldmap::TWorldMapCoordinate>();
    // A single shot with interval 0 fires once control is back in the event loop. Whatever arrives
    // before that is handled in one go, for the effects here and for the queued interface sounds
    // below.
    m_DeferredEffectsTimer.setSingleShot(true);
    m_DeferredEffectsTimer.setInterval(0);
    connect(&m_DeferredEffectsTimer, &QTimer::timeout, this, &TSoundController::deferredPlayChangedEffectSounds);
    m_QueuedSoundsTimer.setSingleShot(true);
    m_QueuedSoundsTimer.setInterval(0);
    connect(&m_QueuedSoundsTimer, &QTimer::timeout, this, &TSoundController::onQueuedSoundsTimerTriggered);
}

TSoundController::~TSoundController() = default;

void TSoundController::setRandomNumberGenerator(std::shared_ptr<::shared::TRandomNumberGenerator> pGenerator)
{
    // The base class plays sounds itself, so it needs the generator just as the four controllers
    // do.
    TSoundControllerBase::setRandomNumberGenerator(pGenerator);
    m_pMusic->setRandomNumberGenerator(pGenerator);
    m_pAmbienceStream->setRandomNumberGenerator(pGenerator);
    m_pAmbienceObjectSound->setRandomNumberGenerator(pGenerator);
    m_pCombatSound->setRandomNumberGenerator(pGenerator);
}

void TSoundController::update(::shared::TMilliseconds Now)
{
    // One block covers the whole chain: if a controller throws, those after it are skipped for
    // this frame, and the next call starts again with the base class.
    try {
        TSoundControllerBase::update(Now);
        m_pMusic->update(Now);
        m_pAmbienceStream->update(Now);
        m_pAmbienceObjectSound->update(Now);
        m_pCombatSound->update(Now);
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "The sounds could not be advanced:" << Exception.what();
    }
}

void TSoundController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    if (!pGameAction || pGameAction->type() != zarno::input::TGameActionSoundTrigger::Type) {
        return;
    }
    const auto* pTrigger = dynamic_cast<const zarno::input::TGameActionSoundTrigger*>(pGameAction.get());
    if (!pTrigger) {
        return;
    }
    const TSoundTriggerData& Data = pTrigger->soundTriggerData();
    // The pointer form of boost::get gives null when the variant holds another type, so a trigger
    // carrying neither of these two is ignored.
    if (const auto* pState = boost::get<TGameWindowState>(&Data)) {
        handleGameWindowState(*pState);
    } else if (const auto* pSound = boost::get<TNumericSound>(&Data)) {
        queueNumericSound(*pSound);
    }
}

// Combat sounds are not told the state, only silenced when the background appears. When it
// disappears nothing is restarted here; the controllers merely learn the new state.
void TSoundController::handleGameWindowState(const TGameWindowState& State)
{
    setGameWindowState(State.backgroundVisible);
    m_pMusic->setGameWindowState(State.backgroundVisible);
    m_pAmbienceStream->setGameWindowState(State.backgroundVisible);
    m_pAmbienceObjectSound->setGameWindowState(State.backgroundVisible);
    if (State.backgroundVisible) {
        // The world is covered: its sounds end at once; the interface keeps its own.
        m_pAmbienceStream->stopAmbienceStream(true);
        m_pAmbienceObjectSound->stopAllAmbienceObjectSounds();
        m_pCombatSound->silence();
    }
}

void TSoundController::queueNumericSound(const TNumericSound& Sound)
{
    // Resolved before the lookup because the queue is keyed by the resolved sound id. If one sound
    // is asked for at source volume 40 and then at 70, the second request replaces the first as a
    // whole, pitch included; on a tie the first one stays.
    const TEffectRequest Request = resolveNumericSound(Sound);
    // Several triggers of one sound in one event-loop pass sound once, at the loudest level asked for.
    const auto Found = m_QueuedSounds.find(Request.soundId);
    if (Found == m_QueuedSounds.end()) {
        m_QueuedSounds.insert(Request.soundId, Request);
    } else if (Request.modifiers.sourceVolume() > Found->modifiers.sourceVolume()) {
        *Found = Request;
    }
    if (!m_QueuedSoundsTimer.isActive()) {
        m_QueuedSoundsTimer.start();
    }
}

// The hash has no defined order, so the sounds of one pass may start in any sequence. An exception
// ends the loop, and the requests not yet reached are dropped with the rest.
void TSoundController::onQueuedSoundsTimerTriggered()
{
    try {
        for (const TEffectRequest& Request : qAsConst(m_QueuedSounds)) {
            if (Request.soundId == 0) {
                continue;
            }
            if (auto Token = playSingleShotEffect(Request.soundId, Request.modifiers, Request.pitch)) {
                singleShotPlayers().push_back(std::move(*Token));
            }
        }
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "An interface sound could not be played:" << Exception.what();
    }
    // Placed after the catch so that a failing request is also removed and does not fail again on
    // the next pass.
    m_QueuedSounds.clear();
}

void TSoundController::onEffectSoundsChanged()
{
    if (!m_DeferredEffectsTimer.isActive()) {
        m_DeferredEffectsTimer.start();
    }
}

void TSoundController::deferredPlayChangedEffectSounds()
{
    // The timer keeps running when the session is changed or taken away, so the session of the
    // signal may be gone by now.
    if (!m_pGameSession) {
        return;
    }
    const auto pProvider = m_pGameSession->getGameSessionSoundProvider();
    const auto pStorage = pProvider ? pProvider->soundStorage() : nullptr;
    if (!pStorage) {
        return;
    }
    std::vector<TEffectSoundEntry> Entries;
    // Swapping empties the storage before anything is played. Each entry is thus taken once, even
    // if playing throws, and entries added meanwhile wait in the storage for a later pass.
    Entries.swap(pStorage->soundsToPlay());
    try {
        m_pCombatSound->playEffectSounds(Entries);
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "Effect sounds could not be played:" << Exception.what();
    }
}

void TSoundController::setGameSession(const std::shared_ptr<zarno::game::IGameSession>& pGameSession)
{
    // An earlier session's player, effects and counts must not reach the controller any more.
    m_Connections.disconnectAll();
    m_pPlayerCreature.reset();
    m_pGameSession = pGameSession;
    if (!m_pGameSession) {
        return;
    }
    if (const auto pProvider = m_pGameSession->getGameSessionSoundProvider()) {
        m_Connections.add(connect(pProvider.get(), &TGameSessionSoundProvider::soundsToPlayChanged, this,
            &TSoundController::onEffectSoundsChanged));
    }
    // Only a weak pointer is kept, so the controller does not prolong the creature's life. If the
    // player is not there yet, the position is connected later by onPlayerCreatureAdded.
    m_pPlayerCreature = m_pGameSession->getPlayerCreature();
    if (!m_pPlayerCreature.expired()) {
        connectToPlayerPositionWasUpdated();
    } else {
        m_Connections.add(connect(m_pGameSession.get(), &zarno::game::IGameSession::playerCreatureAddedToCreatureStorage,
            this, &TSoundController::onPlayerCreatureAdded));
    }
    // Made whether or not the player is known yet: a session handed over later still has its battle sign and its
    // object sounds.
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_Connections.add(connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this,
            &TSoundController::onPlayerDataChanged));
    }
    if (const auto pObjectSounds = m_pGameSession->getObjectSoundController()) {
        m_Connections.add(connect(pObjectSounds.get(), &TObjectSoundController::ambienceObjectStreamCountChanged, this,
            &TSoundController::onAmbienceObjectStreamCountChanged));
    }
    // The signal reports only later changes, so the state the player is already in has to be
    // fetched once here.
    onPlayerDataChanged();
}

void TSoundController::onPlayerCreatureAdded(std::weak_ptr<zarno::creatures::TCreature> pPlayer)
{
    m_pPlayerCreature = std::move(pPlayer);
    connectToPlayerPositionWasUpdated();
}

void TSoundController::connectToPlayerPositionWasUpdated()
{
    const auto pPlayer = m_pPlayerCreature.lock();
    if (!pPlayer) {
        return;
    }
    // A queued move is delivered only after control returns to the event loop, hence after the
    // starting position set below, which cannot overwrite a newer one.
    m_Connections.add(connect(pPlayer.get(), &zarno::creatures::TCreature::positionWasUpdated, this,
        &TSoundController::onPlayerPositionChanged, Qt::QueuedConnection));
    // Effects heard before the player's first step are measured from where the player stands, not from the origin.
    m_pCombatSound->setPlayerPosition(pPlayer->getPosition());
}

void TSoundController::onPlayerPositionChanged(zarno::worldmap::TWorldMapCoordinate Coordinate)
{
    // A queued move can still arrive after the creature is gone or the session was taken away; the
    // weak pointer is expired in both cases and the move is dropped.
    if (!m_pPlayerCreature.expired()) {
        m_pCombatSound->setPlayerPosition(Coordinate);
    }
}

// Works the sign out afresh from the full state list on each change, whether or not the fighting
// state was involved. Without a session or player data it counts as not fighting.
void TSoundController::onPlayerDataChanged()
{
    bool Fighting = false;
    if (m_pGameSession) {
        if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
            const std::vector<quint32> States = pPlayerData->getPlayerStates();
            Fighting = std::find(States.begin(), States.end(), zarno::game::TPlayerData::PLAYER_STATE_FIGHTING)
                != States.end();
        }
    }
    try {
        m_pMusic->setBattleSign(Fighting);
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "The battle sign could not reach the music:" << Exception.what();
    }
}

void TSoundController::onAmbienceObjectStreamCountChanged(
    TSoundEffectID SoundEffectID, size_t Count, zarno::worldmap::TWorldMapExtentX NearestDistance)
{
    try {
        // Limited before the cast because a plain cast would wrap: 4294967296 objects would become
        // 0, which the object controller takes as the order to stop.
        m_pAmbienceObjectSound->ambienceObjectStreamCountChanged(
            SoundEffectID, quint32(std::min<size_t>(Count, 0xFFFFFFFFu)), NearestDistance);
    } catch (const std::exception& Exception) {
        qCWarning(lcSound) << "An object sound could not be changed:" << Exception.what();
    }
}

} // namespace zarno::sound
