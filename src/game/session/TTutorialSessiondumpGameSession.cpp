/*
 * Runs a recorded session as a guided tutorial: the recording advances in steps, stands still at
 * each hint that is due, and shows the player under the tutorial's name and outfit. While the
 * session is being initialized, the player is created and the hints document is fetched in a
 * nested event loop, so other events, including a stop, can run in the middle of setup. The loaded
 * hints feed the processor that later decides in every step whether the replay may move on.
 * Tutorial mode is switched on by the start and off by the end of the replay or by a connection
 * error.
 */
#include "game/session/TTutorialSessiondumpGameSession.h"

#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "creatures/TCreature.h"
#include "effects/TEffectGameActionHandler.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TInternalGameActionRouter.h"
#include "game/session/TTutorialSessiondumpGameSessionMetaInfo.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "player/GameLogging.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protocol/TProtocolMessageQueue.h"
#include "sessiondump/TSessiondumpPlayer.h"
#include "shared/net/NetworkErrorLogText.h"
#include "shared/net/QNetworkAccessManagerWrapper.h"
#include "shared/net/TDownloadPool.h"
#include "shared/net/TJsonDocumentHttpPostSender.h"
#include "tutorial/TSessiondumpHintBase.h"
#include "tutorial/TSessiondumpHints.h"
#include "tutorial/TSessiondumpHintsProcessor.h"
#include "tutorial/TTutorialProgressUploader.h"
#include "tutorial/TTutorialSessiondumpGameActionHandler.h"

#include <QEventLoop>
#include <QFile>
#include <QJsonDocument>
#include <QNetworkReply>
#include <QTimer>

#include <limits>
#include <stdexcept>

namespace zarno::game {

TTutorialSessiondumpGameSession::TTutorialSessiondumpGameSession(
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
    : TSessiondumpGameSession(std::move(pFileSystemHelper), std::move(pAppearancesManager),
        std::move(pAppearanceInstanceFactory), std::move(pClientOptions), std::move(pClipboardHelper),
        std::move(pUrlTools), std::move(pClockService), std::move(pItemPriceStorage), std::move(pSoundController),
        std::move(pKeyboardShortcutHandler), pSpellInfoStorage, pPassiveAbilityInfoStorage)
{
}

TTutorialSessiondumpGameSession::~TTutorialSessiondumpGameSession() = default;

// Lets the base set up the replay and then adds the tutorial's own parts. The signal connections
// and action handlers are made last, so a failure or a stop while loading leaves none of them
// behind.
void TTutorialSessiondumpGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    // The hints download lets other events run: whoever drops the session meanwhile must not delete it under us.
    const std::shared_ptr<IGameSession> pKeepAlive = weak_from_this().lock();
    // m_pHints must be filled when this returns, because the hints processor is built from it
    // below. createSessiondumpPlayer is the step that fills it.
    TSessiondumpGameSession::initialize(pMetaInfo);
    if (m_Stopped)
        throw std::runtime_error("The tutorial was stopped while its hints were loading");
    // The tutorial plays on the default configuration, not on any character's.
    setCharacterId(0);
    // The kind is checked after the base has run, so the hints may already have been loaded for a
    // description of another kind; loadHints has a fallback for that.
    m_pTutorialMetaInfo = std::dynamic_pointer_cast<TTutorialSessiondumpGameSessionMetaInfo>(pMetaInfo);
    if (!m_pTutorialMetaInfo)
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");

    // The name and outfit can be applied once the player's data message has come through the
    // queue, so the change hangs on that signal.
    QObject::connect(m_pProtocolMessageQueue.get(), &zarno::protocol::TProtocolMessageQueue::receivedPlayerDataBasicMessage,
        this, &TTutorialSessiondumpGameSession::onPlayerDataBasicReceived);
    QObject::connect(this, &IGameSession::disconnected, this, &TTutorialSessiondumpGameSession::onDisconnected);
    // A recording that fails to load or to play ends the tutorial as well: the live game that follows must not keep
    // the tutorial's overlay and options.
    QObject::connect(this, &IGameSession::connectionError, this, &TTutorialSessiondumpGameSession::onDisconnected);

    m_pHintsProcessor = std::make_shared<zarno::tutorial::TSessiondumpHintsProcessor>(m_pHints);
    // The processor is registered in both roles: it sees the player's actions and can send out
    // actions of its own.
    m_pGameActionRouter->registerGameActionHandler(m_pHintsProcessor);
    m_pGameActionRouter->registerGameActionPublisher(m_pHintsProcessor);

    m_pTutorialProgressUploader = std::make_shared<zarno::tutorial::TTutorialProgressUploader>(
        m_pTutorialMetaInfo->TutorialProgressUrl, m_pTutorialMetaInfo->ClientSessionId,
        m_pTutorialMetaInfo->CharacterName, nullptr, std::make_shared<::shared::TJsonDocumentHttpPostSender>(nullptr));
    m_pTutorialGameActionHandler = std::make_shared<zarno::tutorial::TTutorialSessiondumpGameActionHandler>(
        m_pTutorialProgressUploader, m_pTutorialMetaInfo->CharacterName);
    m_pGameActionRouter->registerGameActionHandler(m_pTutorialGameActionHandler);
    m_pGameActionRouter->registerGameActionPublisher(m_pTutorialGameActionHandler);
}

// The base's handlers are registered first, then one for effects, which shares the session's
// effect storage and appearance factory.
void TTutorialSessiondumpGameSession::createGameActionHandlers()
{
    TSessiondumpGameSession::createGameActionHandlers();
    m_pEffectGameActionHandler
        = std::make_shared<zarno::effects::TEffectGameActionHandler>(m_pEffectStorage, m_pAppearanceInstanceFactory);
    m_pGameActionRouter->registerGameActionHandler(m_pEffectGameActionHandler);
}

// Returns when the hints are settled, loaded or replaced by an empty set. If loading is cut short
// by a stop or by the client closing, the exception passes through to the caller.
void TTutorialSessiondumpGameSession::createSessiondumpPlayer(
    const std::shared_ptr<TSessiondumpGameSessionMetaInfo>& pMetaInfo)
{
    TSessiondumpGameSession::createSessiondumpPlayer(pMetaInfo);
    loadHints(*pMetaInfo);
}

void TTutorialSessiondumpGameSession::loadHints(const TSessiondumpGameSessionMetaInfo& MetaInfo)
{
    // A plain replay description carries no time-out of its own, so 10000 ms applies then.
    const auto* pTutorialMetaInfo = dynamic_cast<const TTutorialSessiondumpGameSessionMetaInfo*>(&MetaInfo);
    const int TimeoutMilliseconds = pTutorialMetaInfo ? pTutorialMetaInfo->HintsDownloadTimeoutMilliseconds : 10000;

    // The document comes from a web service: it takes the download road of the client's other web documents, which
    // refuses every scheme but http and https and ends a reply past its size cap.
    ::shared::TDownloadPool Pool(1, ::shared::QNetworkAccessManagerWrapper::createOnFirstUse());
    Pool.setTransferTimeout(TimeoutMilliseconds);
    // The lambdas below write to locals and use Loop as their context, so their connections end
    // with it. Loop is declared after Pool and therefore destroyed before it: a signal sent while
    // the pool is torn down finds no receiver.
    QEventLoop Loop;
    // Tells an answer, good or bad, from a wait that ended without one.
    bool Finished = false;
    QNetworkReply::NetworkError Error = QNetworkReply::NoError;
    QString ErrorText;
    QByteArray Body;
    QObject::connect(&Pool, &::shared::TDownloadPool::success, &Loop, [&](const QUrl&, const QByteArray& Data) {
        Finished = true;
        Body = Data;
        Loop.quit();
    });
    QObject::connect(&Pool, &::shared::TDownloadPool::failed, &Loop,
        [&](const QUrl&, QNetworkReply::NetworkError Code, const QString& Text) {
            Finished = true;
            Error = Code;
            ErrorText = Text;
            Loop.quit();
        });
    // Gives stop() a way to end the wait from inside an event that this loop delivers.
    m_pHintsDownloadLoop = &Loop;
    QTimer Timeout;
    Timeout.setSingleShot(true);
    QObject::connect(&Timeout, &QTimer::timeout, &Loop, &QEventLoop::quit);
    Timeout.start(TimeoutMilliseconds);
    const QUrl& HintsUrl = MetaInfo.SessiondumpDescription.HintsUrl;
    if (HintsUrl.scheme() == QLatin1String("qrc")) {
        // A document packed into the application's own resources (the starter tutorial) is no download.
        QFile Packed(QLatin1Char(':') + HintsUrl.path());
        // Set even if the resource cannot be opened: the wait is then skipped and Error carries
        // the result. A URL such as qrc:/a/hints.json is opened as ":/a/hints.json".
        Finished = true;
        if (Packed.open(QIODevice::ReadOnly))
            Body = Packed.readAll();
        else
            Error = QNetworkReply::ContentNotFoundError;
    } else {
        Pool.download(HintsUrl);
    }
    // quit() has no effect on a loop that is not yet running. If the answer came during the
    // download call itself, exec() would sit until the time-out, hence the test.
    if (!Finished)
        Loop.exec();
    m_pHintsDownloadLoop = nullptr;

    // Tested before the timer, because a stop also leaves the timer running and would otherwise be
    // reported as the client closing.
    if (m_Stopped)
        throw std::runtime_error("The tutorial was stopped while its hints were loading");
    // The single-shot timer is inactive once it has fired. With 10000 ms, a loop that ends
    // unanswered after 3000 ms was ended from elsewhere and the setup is given up; one that ends
    // at 10000 ms has timed out and the tutorial goes on.
    if (!Finished && Timeout.isActive())
        throw std::runtime_error("The client closed while the tutorial's hints were loading");

    // Stays null after a time-out or an error, and fromJson also gives a null document for
    // malformed text, so these failures all reach the same constructor below.
    QJsonDocument Document;
    if (!Finished)
        qCWarning(lcGame) << "The tutorial's hints did not arrive within" << TimeoutMilliseconds << "ms";
    else if (Error != QNetworkReply::NoError)
        qCWarning(lcGame).noquote() << "The tutorial's hints could not be loaded, network error" << int(Error)
                                    << zarno::shared::networkErrorTextForLog(ErrorText);
    else
        Document = QJsonDocument::fromJson(Body);
    try {
        m_pHints = std::make_shared<zarno::tutorial::TSessiondumpHints>(Document);
        m_HintsLoaded = true;
    } catch (const std::exception& Error) {
        // Our own fixed texts: the document itself is not logged.
        qCWarning(lcGame) << "The tutorial plays without hints:" << Error.what();
        // m_pHints is set on this path too, so the processor gets an object either way. The flag
        // keeps the two default outfits from being put on the player.
        m_pHints = std::make_shared<zarno::tutorial::TSessiondumpHints>(
            zarno::tutorial::TSessiondumpOutfit {}, zarno::tutorial::TSessiondumpOutfit {});
        m_HintsLoaded = false;
    }
}

// Tutorial mode goes on after the base has started; onDisconnected is the counterpart that
// switches it off.
void TTutorialSessiondumpGameSession::start()
{
    TSessiondumpGameSession::start();
    publishInternally(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(true));
}

void TTutorialSessiondumpGameSession::stop()
{
    // Set before the loop is told to quit, since loadHints reads it as soon as exec() returns. It
    // is not cleared again, so a stopped session cannot be initialized afterwards.
    m_Stopped = true;
    if (m_pHintsDownloadLoop)
        m_pHintsDownloadLoop->quit();
    TSessiondumpGameSession::stop();
}

// Does one step of the replay. Take a hint at 5000: at 4980 the replay is resumed and may run up
// to 5000. At 5000 the pause is signalled and the hint published; as long as that hint stays
// current, later steps do not resume. Once the processor moves on to a hint at 8000, the next step
// sets the new limit and resumes.
void TTutorialSessiondumpGameSession::processNextSessiondumpStep()
{
    const auto pPlayer = sessiondumpPlayer();
    if (playbackFailed() || !pPlayer || !m_pHintsProcessor)
        return;
    try {
        auto pHint = m_pHintsProcessor->getCurrentHint();
        // Without a current hint the limit is the largest qint64, so the recording runs to its
        // end.
        pPlayer->setProcessingStopTime(pHint ? pHint->getTimestamp() : std::numeric_limits<qint64>::max());
        const ::shared::TMilliseconds Now = pPlayer->currentProgressTime();
        if (pHint && pHint->getTimestamp() <= Now) {
            Q_EMIT pPlayer->paused();
            m_pHintsProcessor->publishDueHints(Now);
        }
        // Fetched again because publishing may have moved the processor on; a hint that needs no
        // waiting then does not hold the replay for another step.
        pHint = m_pHintsProcessor->getCurrentHint();
        if (!pHint || pHint->getTimestamp() > Now)
            pPlayer->resumeProcessing();
        pPlayer->processSessiondump();
    } catch (const std::exception& Error) {
        // Errors end the replay here instead of escaping into the caller, and the test at the top
        // turns later steps into no-ops.
        failPlayback(QString::fromUtf8(Error.what()));
    }
}

// The end of the recording counts as a disconnect; onDisconnected listens to that signal and ends
// tutorial mode.
void TTutorialSessiondumpGameSession::onSessiondumpFinished()
{
    Q_EMIT disconnected();
}

// The message's arrival is what matters, not its content. The name is replaced even when the hints
// failed to load.
void TTutorialSessiondumpGameSession::onPlayerDataBasicReceived(
    const zarno::protobuf::protocol::GameserverMessagePlayerDataBasic& Message)
{
    Q_UNUSED(Message)
    const auto pCreature = m_pPlayerCreature.lock();
    if (!pCreature || !m_pTutorialMetaInfo)
        return;
    pCreature->setName(m_pTutorialMetaInfo->CharacterName);
    // Without a hints document there is no tutorial outfit: the recorded one stays.
    if (!m_HintsLoaded || !m_pHints)
        return;
    auto pOutfit = std::dynamic_pointer_cast<zarno::appearances::TOutfitAppearanceInstance>(
        m_pHints->createOutfit(m_pTutorialMetaInfo->IsMale, m_pAppearanceInstanceFactory));
    // Null when the hints give no outfit or an appearance of another kind; the recorded outfit
    // then stays.
    if (pOutfit)
        pCreature->setOutfitInstance(std::move(pOutfit));
}

// Serves both the disconnect and the connection error and may run more than once; it sends the
// same "off" each time.
void TTutorialSessiondumpGameSession::onDisconnected()
{
    publishInternally(std::make_shared<zarno::input::TGameActionChangeTutorialModeEnabled>(false));
}

// Hands the action straight to the internal router, so the router must exist before start() or
// onDisconnected() is reached.
void TTutorialSessiondumpGameSession::publishInternally(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    m_pGameActionRouter->getInternalRouter()->handleGameActionInternal(std::move(pGameAction));
}

} // namespace zarno::game
