#include "game/session/TSessiondumpGameSession.h"

#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "chat/channels/TChatChannelStorage.h"
#include "container/TContainerStorage.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TNextFrameUpdater.h"
#include "game/session/TSessiondumpGameSessionMetaInfo.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/GameLogging.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TSessiondumpAsyncLoader.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "sessiondump/TSessiondumpProgressClockService.h"
#include "shared/net/NetworkErrorLogText.h"
#include "shared/platform/TClockService.h"

#include <stdexcept>

namespace zarno::game {

namespace {

zarno::protocol::TAppearanceTypeSets replayLookupTables(const zarno::appearances::TAppearancesManager* pManager)
{
    return pManager
        ? zarno::protocol::TAppearanceTypeSets::fromAppearances(pManager->specialAppearancesForProtocolParsing())
        : zarno::protocol::TAppearanceTypeSets();
}

} // namespace

TSessiondumpGameSession::TSessiondumpGameSession(
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
    std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools, std::shared_ptr<::shared::IClockService> pClockService,
    std::shared_ptr<zarno::cyclopedia::TItemPriceStorage> pItemPriceStorage,
    std::shared_ptr<zarno::sound::TSoundController> pSoundController,
    std::shared_ptr<zarno::input::IHotkeyGameActionSource> pKeyboardShortcutHandler,
    TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : TGameSessionBase(std::move(pFileSystemHelper), std::move(pAppearancesManager),
        std::move(pAppearanceInstanceFactory), std::move(pClientOptions), std::move(pClipboardHelper),
        std::move(pUrlTools), pClockService, std::move(pItemPriceStorage), std::move(pSoundController),
        std::move(pKeyboardShortcutHandler), pSpellInfoStorage, pPassiveAbilityInfoStorage)
    , m_pProgressClockService(std::make_shared<zarno::sessiondump::TSessiondumpProgressClockService>(
          pClockService ? pClockService : std::make_shared<::shared::TClockService>()))
{
}

TSessiondumpGameSession::~TSessiondumpGameSession()
{
    m_StepTimer.stop();
    m_ConnectionManager.disconnectAll();
}

void TSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    m_pSessiondumpMetaInfo = std::dynamic_pointer_cast<TSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!m_pSessiondumpMetaInfo) {
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    }
    m_CharacterId = m_pSessiondumpMetaInfo->SessiondumpDescription.Number;

    // The queue's receive wiring comes right after the handlers; the character's configuration is switched in
    // start, not when the player's creature arrives.
    createStorages(pMetaInfo);
    createProtocolMessageHandlers();
    connectProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    connectGameActionHandlers();
    createSessiondumpPlayer(m_pSessiondumpMetaInfo);

    m_StepTimer.setInterval(0);
    m_StepTimer.setSingleShot(true);
    m_ConnectionManager.add(QObject::connect(
        &m_StepTimer, &QTimer::timeout, this, &TSessiondumpGameSession::processNextSessiondumpStep));
}

void TSessiondumpGameSession::createSessiondumpPlayer(const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo)
{
    using zarno::sessiondump::TSessiondumpPlayer;
    const auto pLoader = std::make_shared<zarno::sessiondump::TSessiondumpAsyncLoader>(
        pMetaInfo->SessiondumpDescription.Url, replayLookupTables(m_pAppearancesManager.get()));
    pLoader->setLimits(pMetaInfo->MaximumSessiondumpBytes, pMetaInfo->MaximumSessiondumpPacketLength);
    m_pSessiondumpPlayer = std::make_shared<TSessiondumpPlayer>(pLoader, progressClockService());

    TSessiondumpPlayer* pPlayer = m_pSessiondumpPlayer.get();
    m_ConnectionManager.add(QObject::connect(
        pPlayer, &TSessiondumpPlayer::finished, this, &TSessiondumpGameSession::onSessiondumpFinished));
    zarno::protocol::TProtocolMessageQueue* pQueue = m_pProtocolMessageQueue.get();
    m_ConnectionManager.add(QObject::connect(pPlayer, &TSessiondumpPlayer::gameserverMessageAvailable, pQueue,
        [pQueue](zarno::protobuf::TGameserverMessagePointer pMessage) {
            pQueue->enqueueGameserverMessage(std::move(pMessage));
        }));
    m_ConnectionManager.add(QObject::connect(pPlayer, &TSessiondumpPlayer::requestResetOfStorages, this,
        &TSessiondumpGameSession::onRequestResetOfStorages));
    m_ConnectionManager.add(QObject::connect(pPlayer, &TSessiondumpPlayer::sessiondumpLoadingError, this,
        [this](const QString& ErrorMessage) { failPlayback(ErrorMessage); }));

    // The player takes part in the session's game actions: pause, resume and skip reach it.
    m_pGameActionRouter->registerGameActionHandler(m_pSessiondumpPlayer);
    m_pGameActionRouter->registerGameActionPublisher(m_pSessiondumpPlayer);
}

void TSessiondumpGameSession::start()
{
    if (m_pCharacterConfigurationManager) {
        m_pCharacterConfigurationManager->saveConfiguration();
        // 0 (a tutorial) names no character: nothing is read and nothing saved, yet the views waiting for the load
        // hear of it.
        m_pCharacterConfigurationManager->loadConfigurationForCharacter(static_cast<uint32_t>(m_CharacterId));
    }
    // Tells the container views that a replay starts: they close what an earlier session left open.
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_ReplayStarted));
    m_pSessiondumpPlayer->start();
    m_pSessiondumpPlayer->setSessiondumpDuration(m_pSessiondumpMetaInfo->SessiondumpDescription.DurationMilliseconds);
    Q_EMIT connected();
}

void TSessiondumpGameSession::stop()
{
    m_pProgressClockService->pause();
}

void TSessiondumpGameSession::update()
{
    if (!m_PlaybackFailed && !m_StepTimer.isActive()) {
        m_StepTimer.start();
    }
}

std::shared_ptr<::shared::IClockService> TSessiondumpGameSession::getClockService() const
{
    return m_pProgressClockService;
}

void TSessiondumpGameSession::onPrepareNextFrameToRender(const ::shared::TMilliseconds& NextFramePredictedTimestamp)
{
    Q_UNUSED(NextFramePredictedTimestamp)
    // Until the recording's metadata is known there is no replayed world to show.
    if (!m_pSessiondumpPlayer || !m_pSessiondumpPlayer->isMetadataLoaded()) {
        return;
    }
    TGameSessionBase::onPrepareNextFrameToRender(m_pProgressClockService->currentMilliseconds());
    update();
}

std::shared_ptr<zarno::sessiondump::TSessiondumpProgressClockService>
TSessiondumpGameSession::progressClockService() const
{
    return m_pProgressClockService;
}

std::shared_ptr<zarno::sessiondump::TSessiondumpPlayer> TSessiondumpGameSession::sessiondumpPlayer() const
{
    return m_pSessiondumpPlayer;
}

void TSessiondumpGameSession::processNextSessiondumpStep()
{
    if (m_PlaybackFailed || !m_pSessiondumpPlayer) {
        return;
    }
    // Run by the step timer: a replayed message that its handlers cannot take ends the replay here.
    try {
        m_pSessiondumpPlayer->processSessiondump();
    } catch (const std::exception& Error) {
        failPlayback(QString::fromUtf8(Error.what()));
    }
}

void TSessiondumpGameSession::onRequestResetOfStorages()
{
    if (m_pNextFrameUpdater) {
        m_pNextFrameUpdater->update(m_pProgressClockService->currentMilliseconds() + ResetLeap);
    }
    if (m_pContainerStorage) {
        m_pContainerStorage->removeAllContainers();
    }
    if (m_pChatChannelStorage) {
        m_pChatChannelStorage->clearAllChannels();
    }
}

void TSessiondumpGameSession::onSessiondumpFinished() { }

void TSessiondumpGameSession::failPlayback(const QString& ErrorMessage)
{
    if (m_PlaybackFailed) {
        return;
    }
    m_PlaybackFailed = true;
    m_StepTimer.stop();
    qCWarning(lcGame).noquote() << "The replay stopped:" << zarno::shared::networkErrorTextForLog(ErrorMessage);
    Q_EMIT connectionError(ErrorMessage);
}

} // namespace zarno::game
