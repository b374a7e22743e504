/*
 * Plays a session against a live server over a pair of TCP connections. Received packets pass the
 * sequence flow processor, are unwrapped and parsed, and reach the handlers as signals of the
 * message queue; what handlers send goes back into the queue and takes the reverse way out.
 * initialize builds and wires these parts in a fixed order and must come before
 * connectToGameserver. After that update has to be called again and again, because pending data,
 * disconnects and the ping schedule are handled there. stop cuts the packet paths in both
 * directions.
 */
#include "game/session/TGameserverGameSession.h"

#include "appearances/TAppearancesManager.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "worldlogin/TAuthenticationAndEncryptionInfo.h"
#include "worldlogin/TGameserverLoginProcessController.h"
#include "worldlogin/TLoginProtocolMessageHandler.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "creatures/TCreatureStorage.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "dailyreward/TDailyRewardProtocolMessageHandler.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "game/player/TPlayerGameActionHandler.h"
#include "game/player/TPlayerProtocolMessageHandler.h"
#include "actionhandlers/handlers/TActionButtonGameActionHandler.h"
#include "actionhandlers/handlers/TGatherAllGameActionHandler.h"
#include "actionhandlers/handlers/TGatherAllProtocolMessageHandler.h"
#include "actionhandlers/handlers/TGenericGameActionHandler.h"
#include "actionhandlers/handlers/TUseWithGameActionHandler.h"
#include "actionhandlers/movement/TPlayerMovementGameActionHandler.h"
#include "actionhandlers/movement/TPlayerMovementIntentHandler.h"
#include "game/session/TGameActionRouter.h"
#include "game/session/TGameProtocolMessageHandler.h"
#include "game/session/TGameserverGameSessionMetaInfo.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "network/TDualConnectionInfo.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/TGameserverTCPConnection.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "player/GameLogging.h"
#include "player/dialogs/TEditTextProtocolMessageHandler.h"
#include "player/dialogs/TServerModalDialogProtocolMessageHandler.h"
#include "player/premium/TBlessingsProtocolMessageHandler.h"
#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameclient_session_metatypes.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TProtobufObjectPositionHelper.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolClientMessageProcessor.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "protocol/TProtocolWriter.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "questlog/TQuestLogGameActionHandler.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "reporting/TBugReportProtocolMessageHandler.h"
#include "reporting/TRuleViolationProtocolMessageHandler.h"
#include "sessiondump/TClientSessiondumpRecorder.h"
#include "shared/crash/TCrashHandler.h"
#include "shared/crypto/THashHelper.h"
#include "shared/crypto/TRsaHelper.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TIODeviceWriter.h"
#include "shared/platform/IClockService.h"
#include "skillwheel/TSkillWheelProtocolMessageHandler.h"
#include "teamfinder/TTeamFinderProtocolMessageHandler.h"
#include "trade/TCharacterTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeGameActionHandler.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "worldmap/TWorldMapGameActionHandler.h"

#include <QDataStream>
#include <QTcpSocket>

#include <algorithm>
#include <stdexcept>

namespace zarno::game {

using zarno::protocol::TProtocolMessageQueue;

namespace {

// Each call creates a socket of its own, so the two connections of the pair never share one.
std::shared_ptr<zarno::network::TGameserverNetworkPacketConnection> makeLiveSessionPacketConnection()
{
    return std::make_shared<zarno::network::TGameserverNetworkPacketConnection>(
        std::make_shared<zarno::network::TGameserverTCPConnection>(std::make_shared<QTcpSocket>()));
}

// Called once for each translator while the stack is assembled. A null manager gives
// default-constructed tables instead of a null access.
zarno::protocol::TAppearanceTypeSets lookupTablesOf(const zarno::appearances::TAppearancesManager* pManager)
{
    return pManager
        ? zarno::protocol::TAppearanceTypeSets::fromAppearances(pManager->specialAppearancesForProtocolParsing())
        : zarno::protocol::TAppearanceTypeSets();
}

} // namespace

// Beyond the base class only the authentication object is created here. The protocol stack, the
// login controller and the movement handlers stay null until initialize, which is why update, stop
// and the destructor test their pointers first.
TGameserverGameSession::TGameserverGameSession(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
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
        std::move(pUrlTools), std::move(pClockService), std::move(pItemPriceStorage), std::move(pSoundController),
        std::move(pKeyboardShortcutHandler), pSpellInfoStorage, pPassiveAbilityInfoStorage)
    , m_pAuthenticationAndEncryptionInfo(std::make_shared<zarno::authentication::TAuthenticationAndEncryptionInfo>())
{
}

TGameserverGameSession::~TGameserverGameSession()
{
    // Cuts the connections whose lambdas capture this, so that no packet or client message runs
    // into a session that is already being taken apart.
    m_ConnectionManager.disconnectAll();
    // The sockets close as the pair goes; their last reports must not reach a session being destroyed.
    if (m_pDualConnection) {
        // Without arguments QObject::disconnect drops whatever is attached to the signals of the
        // pair. That includes the relays for error, connected and disconnected, which
        // m_ConnectionManager does not hold. It does not close the sockets.
        m_pDualConnection->disconnect();
    }
}

// Builds the session in order of dependency: storages, message handlers, providers, action
// handlers, the protocol stack, the login controller, and the signal wiring at the end. Each step
// uses objects of earlier ones, so moving a step up makes it work with null pointers. Throws
// std::invalid_argument when the description is not one for a live server.
void TGameserverGameSession::initialize(const std::shared_ptr<TGameSessionMetaInfo>& pMetaInfo)
{
    TGameSessionBase::initialize(pMetaInfo);
    // The cast yields null for a null pointer as well as for another kind of description, so both
    // would end in the same exception.
    const auto pLiveMetaInfo = std::dynamic_pointer_cast<TGameserverGameSessionMetaInfo>(pMetaInfo);
    if (!pLiveMetaInfo) {
        throw std::invalid_argument("wrong type of TGameSessionMetaInfo submitted");
    }

    createStorages(pMetaInfo);
    // Connected before the network stack exists, so that a player creature arriving from the
    // server cannot be added without the character configuration hearing of it.
    QObject::connect(m_pCreatureStorage.get(), &zarno::creatures::TCreatureStorage::playerAdded,
        m_pCharacterConfigurationManager.get(), &zarno::config::TCharacterConfigurationManager::onPlayerCreatureLoaded);
    createProtocolMessageHandlers();
    createRenderProviders();
    createSoundProviders();
    createGameActionHandlers();
    // Has to follow createProtocolMessageHandlers, because the stack is connected to the network
    // quality handler, and has to precede the login controller, which takes the connection pair.
    assembleProtocolStack(pLiveMetaInfo->GameServerRsaModulusHex);
    // This copy outlives the description: connectToGameserver logs in with it and
    // containsAccountText compares against its password.
    m_LoginInfo = pLiveMetaInfo->LoginRequestData;

    m_pLoginProcessController = std::make_shared<zarno::authentication::TGameserverLoginProcessController>(
        m_pDualConnection, m_pAuthenticationAndEncryptionInfo, std::make_shared<::shared::THashHelper>());
    // Runs after the storages and the player data are in place, since the movement handler takes
    // them in its constructor, and before the wiring below, which connects its signals.
    createMovementHandlers(pLiveMetaInfo);
    m_pActionButtonGameActionHandler = std::make_shared<zarno::input::TActionButtonGameActionHandler>(
        m_pClientOptions, m_pKeyboardShortcutHandler, m_pSpellInfoStorage);

    // Throws std::bad_weak_ptr for a session that is not held by a shared pointer.
    const std::shared_ptr<IGameSession> pSelf = shared_from_this();
    m_pSessiondumpRecorder = std::make_shared<zarno::sessiondump::TClientSessiondumpRecorder>(pSelf);
    // Nothing but these three texts of the description is recorded, never the credentials.
    const auto& LoginData = pLiveMetaInfo->LoginRequestData;
    // Recording begins before connectProtocolMessageHandlers attaches the recorder to the queue,
    // so the first message it is handed finds it already started.
    m_pSessiondumpRecorder->startRecording(
        LoginData.CharacterLoginData.CharacterName, LoginData.CharacterLoginData.WorldName, LoginData.AssetsVersion);
    installSessiondumpProvider();

    // Wiring comes last because it passes raw pointers taken from the members. For a null sender
    // or receiver QObject::connect only prints a warning and connects nothing, so a handler
    // created too late would stay silent without an error.
    connectProtocolMessageHandlers();
    connectGameActionHandlers();
}

// Creates the movement handler and the timer loop that drives it. The handler asks for a callback
// at a point in time, startMovementTimer turns that into a delay, and the timeout calls tick,
// which may ask again. Its signals towards the protocol are connected later, in
// connectMovementIntentHandler.
void TGameserverGameSession::createMovementHandlers(const std::shared_ptr<TGameserverGameSessionMetaInfo>& pMetaInfo)
{
    using zarno::input::TPlayerMovementIntentHandler;
    // The sidebar options come from the character configuration; without a configuration manager
    // the handler gets null in their place.
    m_pPlayerMovementIntentHandler = std::make_shared<TPlayerMovementIntentHandler>(
        pMetaInfo->pPlayerMovementConfiguration, m_pClientOptions, getClockService(), m_pWorldMapStorage,
        m_pTextStorage, m_pCreatureStorage, m_pCreatureMovementSpeedCalculator,
        m_pCharacterConfigurationManager ? m_pCharacterConfigurationManager->getSidebarOptions() : nullptr,
        m_pPlayerData);
    // The player creature may be there already or still be on its way. If it exists it is handed
    // over at once, because the signal for it will not be repeated for a late listener; otherwise
    // the handler waits for that signal.
    if (!m_pPlayerCreature.expired()) {
        m_pPlayerMovementIntentHandler->setPlayerCreature(m_pPlayerCreature);
    } else {
        QObject::connect(this, &IGameSession::playerCreatureAddedToCreatureStorage,
            m_pPlayerMovementIntentHandler.get(), &TPlayerMovementIntentHandler::setPlayerCreature);
    }
    // One timeout per request: a repeating timer would go on calling tick although the handler had
    // asked for no further callback.
    m_MovementTimer.setSingleShot(true);
    // Qt's default coarse timer may be off by about 5 percent, so a wait of 1000 ms could end 50
    // ms early or late. The precise type keeps to milliseconds as far as the system allows.
    m_MovementTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(
        &m_MovementTimer, &QTimer::timeout, m_pPlayerMovementIntentHandler.get(), &TPlayerMovementIntentHandler::tick);
    // Passing this as the context object ties the lambda to the session: Qt drops the connection
    // when the session is destroyed, so the captured pointer is not used after that.
    QObject::connect(m_pPlayerMovementIntentHandler.get(), &TPlayerMovementIntentHandler::requestTimedCallback, this,
        [this](::shared::TMilliseconds When) { startMovementTimer(When); });
    // The action handler works on the same intent handler that the timer and the frame update
    // drive, so game actions and timed steps meet in one state.
    m_pPlayerMovementGameActionHandler
        = std::make_shared<zarno::input::TPlayerMovementGameActionHandler>(m_pPlayerMovementIntentHandler);
}

// Converts a point in time on the session clock into a delay for the timer. There is one timer, so
// a new request replaces a pending one instead of adding a second callback.
void TGameserverGameSession::startMovementTimer(::shared::TMilliseconds When)
{
    const ::shared::TMilliseconds Now = getClockService()->currentMilliseconds();
    // With When at 5200 and Now at 5000 the timer runs for 200 ms. A time already past, say 4900,
    // would give -100; it is raised to 0, which fires as soon as the event loop gets to it.
    m_MovementTimer.start(static_cast<int>(std::max<::shared::TMilliseconds>(0, When - Now)));
}

// Passes the map data to the base class and the minimap tiles also to the movement handler, for
// path finding. Call it after initialize: before that there is no movement handler to receive the
// tiles.
void TGameserverGameSession::setMapDataStorages(
    std::shared_ptr<zarno::minimap::TMinimapTileStorage> pMinimapTileStorage,
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage,
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
{
    // The tile storage is copied here and not moved like the other two, because the movement
    // handler below still needs it. Moving it would hand that handler a null pointer.
    TGameSessionBase::setMapDataStorages(
        pMinimapTileStorage, std::move(pMinimapMarkerStorage), std::move(pCyclopediaMapStaticDataStorage));
    if (m_pPlayerMovementIntentHandler) {
        m_pPlayerMovementIntentHandler->setPathFindingSource(std::move(pMinimapTileStorage));
    }
}

// Gives the movement handler an extra tick for each frame, besides those of the timer. Both ways
// call the same method, so tick has to cope with being called before the time it asked for. Before
// initialize the call does nothing.
void TGameserverGameSession::updateMovementIntent()
{
    if (!m_pPlayerMovementIntentHandler) {
        return;
    }
    // Called from the frame preparation inside a Qt delivery: a failing step ends only this frame's movement.
    try {
        m_pPlayerMovementIntentHandler->tick();
    } catch (const std::exception& Exception) {
        qCWarning(lcGame) << "Movement step failed:" << Exception.what();
    }
}

// Joins the decision and the sending of movement: the intent handler says what to do, and the
// player message handler turns it into messages. Both must exist, so this runs from
// connectProtocolMessageHandlers, after initialize has created them.
void TGameserverGameSession::connectMovementIntentHandler()
{
    using zarno::input::TPlayerMovementIntentHandler;
    auto* pIntent = m_pPlayerMovementIntentHandler.get();
    auto* pPlayer = m_pPlayerProtocolMessageHandler.get();
    using TPlayer = TPlayerProtocolMessageHandler;
    // Each of the eight step directions has a signal and a message of its own. A swapped pair
    // would still compile, as these signals share one form, so check the names on both sides when
    // changing a line.
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoNorth, pPlayer, &TPlayer::forwardGoNorth);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoEast, pPlayer, &TPlayer::forwardGoEast);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoSouth, pPlayer, &TPlayer::forwardGoSouth);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoWest, pPlayer, &TPlayer::forwardGoWest);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoNorthEast, pPlayer, &TPlayer::forwardGoNorthEast);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoSouthEast, pPlayer, &TPlayer::forwardGoSouthEast);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoSouthWest, pPlayer, &TPlayer::forwardGoSouthWest);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoNorthWest, pPlayer, &TPlayer::forwardGoNorthWest);
    // Stop and cancel are separate requests with separate messages; neither stands in for the
    // other.
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendStop, pPlayer, &TPlayer::forwardStop);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendCancel, pPlayer, &TPlayer::forwardCancel);
    // Paths go through a lambda because forwardGoPath can throw, and Qt does not support
    // exceptions leaving a slot. The player handler is the captured pointer and the context object
    // at once, so the connection ends with it and the pointer cannot outlive its target.
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendGoPath, pPlayer,
        [pPlayer](const std::vector<zarno::creatures::ECreatureMoveDirection>& Path) {
            // A direction outside the eight is refused and nothing is sent; it must not leave through Qt.
            try {
                pPlayer->forwardGoPath(Path);
            } catch (const std::exception& Exception) {
                qCWarning(lcGame) << "Path of" << Path.size() << "steps not sent:" << Exception.what();
            }
        });
    // Turning on the spot exists for the four straight directions only, while steps also have the
    // four diagonals.
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendRotateNorth, pPlayer, &TPlayer::forwardRotateNorth);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendRotateEast, pPlayer, &TPlayer::forwardRotateEast);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendRotateSouth, pPlayer, &TPlayer::forwardRotateSouth);
    QObject::connect(pIntent, &TPlayerMovementIntentHandler::sendRotateWest, pPlayer, &TPlayer::forwardRotateWest);
    // The player message handler also gets the intent handler itself, so the two are linked in
    // both directions: signals lead one way, direct calls can go the other.
    pPlayer->setMovementIntentHandler(m_pPlayerMovementIntentHandler);
}

void TGameserverGameSession::installSessiondumpProvider()
{
    // A weak reference: a crash after this session has gone finds no recorder and writes nothing, and a later
    // session replaces the function without this one ever clearing it.
    const std::weak_ptr<zarno::sessiondump::TClientSessiondumpRecorder> pRecorder = m_pSessiondumpRecorder;
    ::shared::TCrashHandler::instance().setSessionDumpProvider([pRecorder]() -> QByteArray {
        // The strong reference is held until the bytes are built, so the recorder cannot be
        // destroyed halfway through.
        const auto pLocked = pRecorder.lock();
        return pLocked ? pLocked->buildFileBytesForCrash() : QByteArray();
    });
}

// Builds the receive path and the send path and then joins them by signals. The parts are created
// from the inside out, stream before reader and reader before translator, since each takes the
// previous one in its constructor. The queue and the network quality handler must exist already.
// Some connections are stored in m_ConnectionManager, and those are the ones stop cuts.
void TGameserverGameSession::assembleProtocolStack(const QString& GameServerRsaModulusHex)
{
    using namespace zarno::network;
    using namespace zarno::protocol;

    auto pFirstConnection = makeLiveSessionPacketConnection();
    auto pSecondConnection = makeLiveSessionPacketConnection();
    auto pConnectionInfo = std::make_shared<TDualConnectionInfo>(
        TDualConnectionInfo::TConnections { pFirstConnection, pSecondConnection });
    // The pair starts with the current value of the stability option, and with false if there are
    // no options. Later changes reach it through the connection made below.
    m_pDualConnection = std::make_shared<TGameserverDualConnection>(pConnectionInfo, getClockService(),
        m_pClientOptions
            && m_pClientOptions->getBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled));
    if (m_pClientOptions) {
        // The lambda holds the pair weakly, since a shared pointer kept in a connection would keep
        // the pair alive for as long as the connection exists. The plain pointer to the options is
        // enough, because the lambda runs only when those options emit their signal.
        const std::weak_ptr<TGameserverDualConnection> pWeakConnection = m_pDualConnection;
        const auto* pOptions = m_pClientOptions.get();
        m_ConnectionManager.add(QObject::connect(pOptions, &zarno::config::TClientOptions::optionChanged,
            m_pDualConnection.get(), [pWeakConnection, pOptions](zarno::config::EClientOption OptionID) {
                const auto pConnection = pWeakConnection.lock();
                // optionChanged reports other options as well, so the ID has to be compared before
                // the value is passed on.
                if (pConnection && OptionID == zarno::config::EClientOption::connectionStabilityOptimizationEnabled) {
                    pConnection->onOptimizeConnectionStabilityOptionChanged(pOptions->getBoolOption(OptionID));
                }
            }));
    }

    // One stream joins two parts: the packet processor gets it for incoming data and the protocol
    // reader takes its bytes out of it. Both must hold the same object, and it is opened for
    // reading and writing to serve both ends.
    auto pReceiveStream = std::make_shared<TUnencryptedRawMessageStream>();
    pReceiveStream->open(QIODevice::ReadWrite);
    auto pCompressionHelper = std::make_shared<::shared::TCompressionHelper>();
    // The byte order has to be named, because QDataStream is big-endian by default. In
    // little-endian order the bytes 34 12 read as the 16-bit value 0x1234. The writer further down
    // uses the same order.
    auto pDeviceReader = std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pReceiveStream);
    auto pProtocolReader = std::make_shared<TProtocolReader>(pDeviceReader);
    auto pServerTranslator = std::make_shared<TProtobufServerMessageTranslator>(
        lookupTablesOf(m_pAppearancesManager.get()), pProtocolReader);
    m_pProtocolServerMessageProcessor
        = std::make_shared<TProtocolServerMessageProcessor>(pServerTranslator, m_pProtocolMessageQueue, true);
    m_pProtocolServerPacketProcessor
        = std::make_shared<TProtocolServerPacketProcessor>(pReceiveStream, m_pProtocolServerMessageProcessor);

    // The send path has its own stream, so a message being written never mixes with received
    // bytes. The client message processor gets the same stream that the writer fills.
    auto pSendStream = std::make_shared<TUnencryptedRawMessageStream>();
    pSendStream->open(QIODevice::ReadWrite);
    auto pDeviceWriter = std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pSendStream);
    auto pProtocolWriter = std::make_shared<TProtocolWriter>(pDeviceWriter);
    auto pRsaHelper = std::make_shared<::shared::TRsaHelper>();
    // Two hex digits make one byte, so a text of 256 digits gives a modulus of 128 bytes. fromHex
    // skips characters that are not hex digits and reports no error, so the text has to be right
    // before it gets here.
    pRsaHelper->setPublicKey(QByteArray::fromHex(GameServerRsaModulusHex.toLatin1()));
    auto pPositionHelper = std::make_shared<TProtobufObjectPositionHelper>();
    // The RSA helper goes to the client translator and nowhere else, so its use lies in writing
    // messages; the packet encryption is done by the raw data processor.
    auto pClientTranslator = std::make_shared<TProtobufClientMessageTranslator>(
        pProtocolWriter, pRsaHelper, pPositionHelper, lookupTablesOf(m_pAppearancesManager.get()));
    m_pProtocolClientMessageProcessor
        = std::make_shared<TProtocolClientMessageProcessor>(pClientTranslator, pSendStream);
    m_pSequenceFlowProcessor = std::make_shared<TGameserverNetworkPacketSequenceFlowProcessor>();
    // Takes the cipher helper from the authentication object that the login handler and the login
    // controller also hold. Replacing that object after this point would leave the processor with
    // the helper of the former one.
    m_pRawDataProcessor = std::make_shared<TGameserverNetworkPacketRawDataProcessor>(
        m_pAuthenticationAndEncryptionInfo->getXteaHelper(), pCompressionHelper);

    TGameserverDualConnection* pDual = m_pDualConnection.get();
    TGameserverNetworkPacketSequenceFlowProcessor* pFlow = m_pSequenceFlowProcessor.get();
    // Received packets go to the flow processor first and not straight to the session. It also
    // hears which connections are in use, and what it forwards is then unwrapped and parsed.
    QObject::connect(pDual, &TGameserverDualConnection::packetReceived, pFlow,
        &TGameserverNetworkPacketSequenceFlowProcessor::onPacketReceived);
    QObject::connect(pDual, &TGameserverDualConnection::connectionsUsedChanged, pFlow,
        &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    // Stored so that stop can end the handling of packets. The lambda receives the packet by
    // value, so later changes to the sender's copy do not matter here.
    m_ConnectionManager.add(QObject::connect(pFlow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded,
        this, [this](TGameserverNetworkPacket NetworkPacket) { processReceivedPacket(NetworkPacket); }));
    // Parsed messages are also reported back to the flow processor, which closes a loop: packets
    // it has forwarded come round again as messages.
    QObject::connect(m_pProtocolMessageQueue.get(), &TProtocolMessageQueue::receivedMessage, pFlow,
        &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    // The flow processor does not write to the network itself. Its ping goes to the network
    // quality handler, whose own signal, connected in connectProtocolMessageHandlers, puts the
    // answer into the queue.
    QObject::connect(pFlow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing,
        m_pNetworkQualityProtocolMessageHandler.get(), &TNetworkQualityProtocolMessageHandler::sendConnectionPingBack);
    // The single way out for client messages: whatever the queue releases lands in
    // processClientMessage. Once stop has cut this connection, handlers may still put messages
    // into the queue, but none of them reaches the network through this session.
    m_ConnectionManager.add(
        QObject::connect(m_pProtocolMessageQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess, this,
            [this](const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage) {
                processClientMessage(pMessage);
            }));
    // These three relays are not stored in m_ConnectionManager, so they survive stop: a disconnect
    // that is reported after it still reaches the listeners of the session.
    QObject::connect(pDual, &TGameserverDualConnection::error, this, &IGameSession::connectionError);
    // The pair reports the address it is connected to; the session passes on the event without it.
    QObject::connect(pDual, &TGameserverDualConnection::connected, this, [this](QUrl) { Q_EMIT connected(); });
    QObject::connect(pDual, &TGameserverDualConnection::disconnected, this, &IGameSession::disconnected);
}

void TGameserverGameSession::processReceivedPacket(const zarno::network::TGameserverNetworkPacket& ForwardedPacket)
{
    // Unwrapping changes the packet in place while the forwarded one is constant, hence the copy.
    zarno::network::TGameserverNetworkPacket NetworkPacket = ForwardedPacket;
    // A packet that cannot be decrypted leaves through here to the connection pair, which catches it and ends the
    // session; a failing message ends only its packet inside the packet processor, which logs it.
    m_pRawDataProcessor->processReceivedPacket(NetworkPacket);
    m_pProtocolServerPacketProcessor->processPacket(NetworkPacket);
}

// Turns one client message into a packet and sends it: the message is translated first, then the
// packet is processed as raw data, then prepared by the pair, then sent. The steps work on the
// same packet object, so each one sees what the previous one left, and their order cannot change.
void TGameserverGameSession::processClientMessage(
    const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage)
{
    // State 0 means that no connection is in use. The message is dropped here without a log entry
    // and is not kept for a later connection.
    if (connectionState() == 0) {
        return;
    }
    // Called from the queue inside a Qt delivery: a message that cannot go out is dropped here.
    try {
        zarno::network::TGameserverNetworkPacket NetworkPacket
            = m_pProtocolClientMessageProcessor->processClientMessage(pMessage);
        m_pRawDataProcessor->processPacketToSend(NetworkPacket);
        m_pDualConnection->preparePacketForSending(NetworkPacket);
        m_pDualConnection->sendPacket(NetworkPacket);
    } catch (const std::exception& Exception) {
        qCWarning(lcGame) << "Client message of type" << pMessage->type() << "dropped:" << Exception.what();
    }
}

// Nothing happens here, because a live session gets going through connectToGameserver.
void TGameserverGameSession::start() { }

// Ends the session for good: saves the configuration, leaves the server, stops the packet
// processor and cuts the stored connections. The pointers are tested, so it may also be called
// before initialize.
void TGameserverGameSession::stop()
{
    if (m_pCharacterConfigurationManager) {
        m_pCharacterConfigurationManager->saveConfiguration();
    }
    // Leaving the server comes before the stored connections are cut, so the pair can still
    // deliver through them while it disconnects.
    if (m_pDualConnection) {
        m_pDualConnection->disconnectFromGameserver();
    }
    if (m_pProtocolServerPacketProcessor) {
        m_pProtocolServerPacketProcessor->setStopped(true);
    }
    // From here on neither received packets nor client messages pass through the session. The
    // connections are made only in assembleProtocolStack, so a stopped session is not started
    // again by connectToGameserver alone.
    m_ConnectionManager.disconnectAll();
}

// The regular heartbeat of the session. It must be called again and again, since pending data,
// disconnects, connection requests and the ping schedule are handled from here. Before initialize
// it does nothing.
void TGameserverGameSession::update()
{
    if (!m_pDualConnection) {
        return;
    }
    try {
        // Data is handled before disconnects, so that what arrived ahead of the end of a
        // connection, such as a last message from the server, is still processed.
        m_pDualConnection->processPendingData();
        m_pDualConnection->processDisconnectEvents();
        // Asked on each update for as long as the pair is not closed, so it is the pair that
        // decides whether a connection is really needed. A closed pair is left alone and is not
        // reopened from here.
        if (!m_pDualConnection->isClosed()) {
            m_pDualConnection->requestConnection();
        }
        // Pings wait for a successful login. Testing the login handler is enough for both
        // pointers, because createProtocolMessageHandlers creates the network quality handler
        // along with it.
        if (m_pLoginProtocolMessageHandler && m_pLoginProtocolMessageHandler->isLoginSuccessful()) {
            m_pNetworkQualityProtocolMessageHandler->checkPingSchedule(getClockService()->currentMilliseconds());
        }
    } catch (const std::exception& Exception) {
        // The exception ends this update only; the steps after the failing one are skipped and the
        // next call starts again from the top.
        qCCritical(lcGame) << "Game session update failed:" << Exception.what();
    }
}

// Returns the ping together with a flag that tells whether it was measured, so callers can tell a
// real value from one not measured yet. Before initialize the result is a default-constructed
// measurement.
TNetworkQualityMeasurement TGameserverGameSession::networkQuality() const
{
    if (!m_pNetworkQualityProtocolMessageHandler) {
        return {};
    }
    return { m_pNetworkQualityProtocolMessageHandler->getPing(),
        m_pNetworkQualityProtocolMessageHandler->isPingMeasured() };
}

// The number behind the connection usage of the pair. 0 stands for no connection in use and also
// for a session without a pair; processClientMessage relies on that value to drop messages.
int TGameserverGameSession::connectionState() const
{
    return m_pDualConnection ? static_cast<int>(m_pDualConnection->getConnectionsUsed()) : 0;
}

// Tells whether a line holds the password of this login, anywhere in it and with the same case:
// for the password Rope, the line "buy Rope now" matches and "buy rope now" does not. The test for
// an empty password is needed because every string contains the empty string, so each line would
// match.
bool TGameserverGameSession::containsAccountText(const QString& Line) const
{
    return !m_LoginInfo.Password.isEmpty() && Line.contains(m_LoginInfo.Password, Qt::CaseSensitive);
}

// Null until initialize has created the controller, so callers that may come earlier have to test
// the result.
std::shared_ptr<zarno::authentication::TGameserverLoginProcessController>
TGameserverGameSession::loginProcessController() const
{
    return m_pLoginProcessController;
}

std::shared_ptr<zarno::authentication::TLoginProtocolMessageHandler>
TGameserverGameSession::loginProtocolMessageHandler() const
{
    return m_pLoginProtocolMessageHandler;
}

// Starts the login with the data kept by initialize, which must have run, as the controller is
// used without a test.
void TGameserverGameSession::connectToGameserver()
{
    m_pLoginProcessController->connectToGameserver(m_LoginInfo);
}

// Leaves the server without the rest of what stop does: no configuration is saved and the stored
// connections stay. The packet processor is stopped first, so packets still arriving while the
// pair disconnects meet a stopped processor.
void TGameserverGameSession::disconnectFromGameserver()
{
    if (m_pProtocolServerPacketProcessor) {
        m_pProtocolServerPacketProcessor->setStopped(true);
    }
    if (m_pDualConnection) {
        m_pDualConnection->disconnectFromGameserver();
    }
}

// Last link of a chain that starts with a server message: the queue reports it, the login handler
// turns it into its own signal, and this slot lets the pair open its second connection. Until then
// the pair has no permission for one from here.
void TGameserverGameSession::onGameReadyForSecondaryConnection()
{
    m_pDualConnection->allowSecondaryConnection();
}

// Adds the two handlers that a live session has on top of the shared ones, for the login and for
// the connection quality, and passes the login results on as signals of the session. Listeners can
// therefore attach to the session without knowing the login handler.
void TGameserverGameSession::createProtocolMessageHandlers()
{
    TGameSessionBase::createProtocolMessageHandlers();
    using zarno::authentication::TLoginProtocolMessageHandler;
    // Works on the same authentication object as the login controller and the packet processing,
    // so the login and the encryption refer to one set of data.
    m_pLoginProtocolMessageHandler = std::make_shared<TLoginProtocolMessageHandler>(m_pAuthenticationAndEncryptionInfo);
    m_pNetworkQualityProtocolMessageHandler
        = std::make_shared<zarno::network::TNetworkQualityProtocolMessageHandler>(getClockService());

    const auto* pLogin = m_pLoginProtocolMessageHandler.get();
    QObject::connect(
        pLogin, &TLoginProtocolMessageHandler::gameLoginErrorMessage, this, &IGameSession::gameLoginErrorMessage);
    QObject::connect(
        pLogin, &TLoginProtocolMessageHandler::gameLoginAdviceMessage, this, &IGameSession::gameLoginAdviceMessage);
    QObject::connect(
        pLogin, &TLoginProtocolMessageHandler::gameLoginWaitMessage, this, &IGameSession::gameLoginWaitMessage);
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::gameLoginChallengeMessage, this,
        &IGameSession::gameLoginChallengeMessage);
    // Unlike the results above, this signal is not passed on to listeners: the session reacts to
    // it itself.
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::gameReadyForSecondaryConnection, this,
        &TGameserverGameSession::onGameReadyForSecondaryConnection);
}

// Wires the queue to the handlers and the handlers back to the queue. It has to run exactly once:
// the connections are not made with Qt::UniqueConnection, so a second call would double them and
// each request would be sent twice.
void TGameserverGameSession::connectProtocolMessageHandlers()
{
    const auto* pQueue = m_pProtocolMessageQueue.get();
    // Qt calls slots in the order in which they were connected. Attaching the recorder ahead of
    // the handlers below means that it gets a message before they react to it; moved to the end,
    // it would record after their answers.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMessage, m_pSessiondumpRecorder.get(),
        &zarno::sessiondump::TClientSessiondumpRecorder::handleAnyMessage);

    TGameSessionBase::connectProtocolMessageHandlers();

    using zarno::authentication::TLoginProtocolMessageHandler;
    auto* pLogin = m_pLoginProtocolMessageHandler.get();
    // receivedMessage carries any server message, while the signals below carry one type each. The
    // login handler therefore hears of a login message twice, once in its general form and once as
    // its own type.
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMessage, pLogin,
        [pLogin](const std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>& pMessage) {
            pLogin->handleGameserverMessage(pMessage);
        });
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLoginErrorMessage, pLogin,
        [pLogin](const auto& Message) { pLogin->handleLoginErrorMessage(Message); });
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLoginWaitMessage, pLogin,
        [pLogin](const auto& Message) { pLogin->handleLoginWaitMessage(Message); });
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLoginAdviceMessage, pLogin,
        [pLogin](const auto& Message) { pLogin->handleLoginAdviceMessage(Message); });
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pLogin,
        [pLogin](const auto& Message) { pLogin->handleLoginSuccessMessage(Message); });
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage, pLogin,
        [pLogin](const auto& Message) { pLogin->handleReadyForSecondaryConnectionMessage(Message); });
    // The login handler sends nothing itself: its login messages enter the queue like those of
    // other handlers and leave through processClientMessage.
    QObject::connect(
        pLogin, &TLoginProtocolMessageHandler::sendLoginMessage, pQueue, &TProtocolMessageQueue::sendLogin);
    QObject::connect(pLogin, &TLoginProtocolMessageHandler::sendSecondaryLoginMessage, pQueue,
        &TProtocolMessageQueue::sendSecondaryLogin);

    // The game handler answers as well as listens: its message for entering the world goes back
    // into the same queue.
    const auto* pGame = m_pGameProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPendingStateEnteredMessage, pGame,
        &TGameProtocolMessageHandler::handlePendingStateEnteredMessage);
    QObject::connect(
        pQueue, &TProtocolMessageQueue::receivedDeadMessage, pGame, &TGameProtocolMessageHandler::handleDeadMessage);
    QObject::connect(
        pGame, &TGameProtocolMessageHandler::sendEnterWorldMessage, pQueue, &TProtocolMessageQueue::sendEnterWorld);

    using zarno::network::TNetworkQualityProtocolMessageHandler;
    // The quality handler listens to messages of any kind besides the ping messages, and to the
    // login success.
    const auto* pQuality = m_pNetworkQualityProtocolMessageHandler.get();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handleAnyMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPingMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handlePingMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedPingBackMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage);
    // Completes the way of a connection ping: the flow processor signals it, the quality handler
    // takes it up, and this connection puts the answer into the queue.
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage, pQueue,
        &TProtocolMessageQueue::sendConnectionPingBack);
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, pQueue,
        &TProtocolMessageQueue::sendPingBack);
    QObject::connect(
        pQuality, &TNetworkQualityProtocolMessageHandler::sendPingMessage, pQueue, &TProtocolMessageQueue::sendPing);
    // A ping timeout and its recovery become signals of the session; neither closes the connection
    // here.
    QObject::connect(
        pQuality, &TNetworkQualityProtocolMessageHandler::pingTimeoutOccurred, this, &IGameSession::pingTimeout);
    QObject::connect(pQuality, &TNetworkQualityProtocolMessageHandler::pingTimeoutRecovered, this,
        &IGameSession::pingTimeoutRecovered);

    // The send direction of the handlers; movement already goes out through the shared wiring.
    connectHandlerSends();
    // From here on the wiring repeats one pattern: a send signal of a handler leads straight to
    // the queue slot of the same kind. A handler signal left out here is emitted without effect,
    // and Qt gives no warning about it.
    const auto* pEditText = m_pEditTextProtocolMessageHandler.get();
    QObject::connect(
        pEditText, &TEditTextProtocolMessageHandler::sendEditText, pQueue, &TProtocolMessageQueue::sendEditText);
    QObject::connect(
        pEditText, &TEditTextProtocolMessageHandler::sendEditList, pQueue, &TProtocolMessageQueue::sendEditList);
    QObject::connect(pEditText, &TEditTextProtocolMessageHandler::sendEditGuildMessage, pQueue,
        &TProtocolMessageQueue::sendEditGuildMessage);
    QObject::connect(m_pCharacterTradeProtocolMessageHandler.get(),
        &zarno::trade::TCharacterTradeProtocolMessageHandler::sendCharacterTradeConfigurationAction, pQueue,
        &TProtocolMessageQueue::sendCharacterTradeConfiguration);
    using zarno::trade::TPlayerTradeProtocolMessageHandler;
    // The trade handlers, the cyclopedia and the game handler each have a signal for inspecting an
    // object, and these end in the same queue slot. A change to that slot's parameters touches
    // each of them.
    const auto* pPlayerTrade = m_pPlayerTradeProtocolMessageHandler.get();
    QObject::connect(pPlayerTrade, &TPlayerTradeProtocolMessageHandler::sendAcceptTrade, pQueue,
        &TProtocolMessageQueue::sendAcceptTrade);
    QObject::connect(pPlayerTrade, &TPlayerTradeProtocolMessageHandler::sendRejectTrade, pQueue,
        &TProtocolMessageQueue::sendRejectTrade);
    QObject::connect(pPlayerTrade, &TPlayerTradeProtocolMessageHandler::sendLookTrade, pQueue,
        &TProtocolMessageQueue::sendLookTrade);
    QObject::connect(pPlayerTrade, &TPlayerTradeProtocolMessageHandler::sendInspectObject, pQueue,
        &TProtocolMessageQueue::sendInspectObject);
    using zarno::trade::TNPCTradeProtocolMessageHandler;
    const auto* pNPCTrade = m_pNPCTradeProtocolMessageHandler.get();
    QObject::connect(
        pNPCTrade, &TNPCTradeProtocolMessageHandler::sendInspectObject, pQueue, &TProtocolMessageQueue::sendInspectObject);
    QObject::connect(
        pNPCTrade, &TNPCTradeProtocolMessageHandler::sendCloseNPCTrade, pQueue, &TProtocolMessageQueue::sendCloseNPCTrade);
    QObject::connect(
        pNPCTrade, &TNPCTradeProtocolMessageHandler::sendLookNPCTrade, pQueue, &TProtocolMessageQueue::sendLookNPCTrade);
    QObject::connect(
        pNPCTrade, &TNPCTradeProtocolMessageHandler::sendBuyObject, pQueue, &TProtocolMessageQueue::sendBuyObject);
    QObject::connect(
        pNPCTrade, &TNPCTradeProtocolMessageHandler::sendSellObject, pQueue, &TProtocolMessageQueue::sendSellObject);
    connectCyclopediaSends();
    QObject::connect(pQueue, &TProtocolMessageQueue::receivedWorldEnteredMessage, m_pPlayerProtocolMessageHandler.get(),
        &TPlayerProtocolMessageHandler::handleWorldEnteredMessage);
    QObject::connect(
        pGame, &TGameProtocolMessageHandler::sendInspectObject, pQueue, &TProtocolMessageQueue::sendInspectObject);
    using TPlayerActions = TPlayerGameActionHandler;
    // Here the senders are game action handlers and not message handlers: an action of the player
    // goes to the queue directly, without passing a message handler first.
    const auto* pPlayerActions = m_pPlayerGameActionHandler.get();
    QObject::connect(pPlayerActions, &TPlayerActions::sendMount, pQueue, &TProtocolMessageQueue::sendMount);
    QObject::connect(pPlayerActions, &TPlayerActions::sendGetOutfit, pQueue, &TProtocolMessageQueue::sendGetOutfit);
    QObject::connect(pPlayerActions, &TPlayerActions::sendSetOutfit, pQueue, &TProtocolMessageQueue::sendSetOutfit);
    QObject::connect(pPlayerActions, &TPlayerActions::sendSetCreaturePodiumConfiguration, pQueue,
        &TProtocolMessageQueue::sendSetCreaturePodiumConfiguration);
    QObject::connect(
        pPlayerActions, &TPlayerActions::sendInspectPlayer, pQueue, &TProtocolMessageQueue::sendInspectPlayer);
    QObject::connect(
        pPlayerActions, &TPlayerActions::sendSetHirelingName, pQueue, &TProtocolMessageQueue::sendSetHirelingName);
    QObject::connect(pPlayerActions, &TPlayerActions::sendSetTactics, pQueue, &TProtocolMessageQueue::sendSetTactics);
    QObject::connect(m_pServerModalDialogProtocolMessageHandler.get(),
        &TServerModalDialogProtocolMessageHandler::sendAnswerModalDialog, pQueue,
        &TProtocolMessageQueue::sendAnswerModalDialog);
    QObject::connect(m_pBlessingsProtocolMessageHandler.get(), &TBlessingsProtocolMessageHandler::sendBlessingsDialog,
        pQueue, &TProtocolMessageQueue::sendBlessingsDialog);
    using TSkillWheel = zarno::skillwheel::TSkillWheelProtocolMessageHandler;
    // A skill wheel asked for through the cyclopedia goes out as a request for character
    // information, not as the skill wheel's own request. The two signals must therefore not be
    // merged.
    const auto* pSkillWheel = m_pSkillWheelProtocolMessageHandler.get();
    QObject::connect(pSkillWheel, &TSkillWheel::sendRequestSkillWheelViaCyclopedia, pQueue,
        &TProtocolMessageQueue::sendOpenCyclopediaCharacterInfo);
    QObject::connect(
        pSkillWheel, &TSkillWheel::sendRequestSkillWheel, pQueue, &TProtocolMessageQueue::sendRequestSkillWheel);
    QObject::connect(
        pSkillWheel, &TSkillWheel::sendApplySkillWheel, pQueue, &TProtocolMessageQueue::sendApplySkillWheel);
    QObject::connect(pSkillWheel, &TSkillWheel::sendGemAtelierAction, pQueue, &TProtocolMessageQueue::sendGemAtelier);
    QObject::connect(m_pBugReportProtocolMessageHandler.get(),
        &zarno::reporting::TBugReportProtocolMessageHandler::sendBugReport, pQueue, &TProtocolMessageQueue::sendBugReport);
    using zarno::dailyreward::TDailyRewardProtocolMessageHandler;
    const auto* pDailyReward = m_pDailyRewardProtocolMessageHandler.get();
    QObject::connect(pDailyReward, &TDailyRewardProtocolMessageHandler::sendOpenRewardWall, pQueue,
        &TProtocolMessageQueue::sendOpenRewardWall);
    QObject::connect(pDailyReward, &TDailyRewardProtocolMessageHandler::sendDailyRewardHistory, pQueue,
        &TProtocolMessageQueue::sendDailyRewardHistory);
    QObject::connect(pDailyReward, &TDailyRewardProtocolMessageHandler::sendCollectDailyReward, pQueue,
        &TProtocolMessageQueue::sendCollectDailyReward);
    using TTeamFinder = zarno::teamfinder::TTeamFinderProtocolMessageHandler;
    QObject::connect(m_pTeamFinderProtocolMessageHandler.get(), &TTeamFinder::sendTeamFinderAssembleTeam, pQueue,
        &TProtocolMessageQueue::sendTeamFinderAssembleTeam);
    QObject::connect(m_pTeamFinderProtocolMessageHandler.get(), &TTeamFinder::sendTeamFinderJoinTeam, pQueue,
        &TProtocolMessageQueue::sendTeamFinderJoinTeam);
    connectQuestLogAndReportSends();
    QObject::connect(m_pFriendsProtocolMessageHandler.get(),
        &zarno::friends::TFriendsProtocolMessageHandler::sendFriendSystemAction, pQueue,
        &TProtocolMessageQueue::sendFriendSystemAction);
    // Must follow createMovementHandlers, which initialize has called before the wiring.
    connectMovementIntentHandler();
    // forwardCancel has two sources: the intent handler, connected just before, and the action
    // handler here.
    QObject::connect(m_pPlayerMovementGameActionHandler.get(),
        &zarno::input::TPlayerMovementGameActionHandler::sendCancel, m_pPlayerProtocolMessageHandler.get(),
        &TPlayerProtocolMessageHandler::forwardCancel);
}

void TGameserverGameSession::connectCyclopediaSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    using THandler = zarno::cyclopedia::TCyclopediaProtocolMessageHandler;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    const auto* pHandler = m_pCyclopediaProtocolMessageHandler.get();
    // Without a cyclopedia handler there is nothing to connect, and leaving early avoids a Qt
    // warning for each connection below.
    if (!pHandler)
        return;
    QObject::connect(pHandler, &THandler::sendInspectObject, pQueue, &TProtocolMessageQueue::sendInspectObject);
    QObject::connect(pHandler, &THandler::sendMarketStatistics, pQueue, &TProtocolMessageQueue::sendMarketStatistics);
    QObject::connect(
        pHandler, &THandler::sendOpenMonsterCyclopedia, pQueue, &TProtocolMessageQueue::sendOpenMonsterCyclopedia);
    QObject::connect(pHandler, &THandler::sendOpenMonsterCyclopediaMonsters, pQueue,
        &TProtocolMessageQueue::sendOpenMonsterCyclopediaMonsters);
    QObject::connect(pHandler, &THandler::sendOpenMonsterCyclopediaRace, pQueue,
        &TProtocolMessageQueue::sendOpenMonsterCyclopediaRace);
    QObject::connect(pHandler, &THandler::sendMonsterBonusEffectAction, pQueue,
        &TProtocolMessageQueue::sendMonsterBonusEffectAction);
    QObject::connect(
        pHandler, &THandler::sendCyclopediaMapAction, pQueue, &TProtocolMessageQueue::sendCyclopediaMapAction);
    QObject::connect(pHandler, &THandler::sendOpenCyclopediaCharacterInfo, pQueue,
        &TProtocolMessageQueue::sendOpenCyclopediaCharacterInfo);
    QObject::connect(
        pHandler, &THandler::sendCyclopediaHouseAction, pQueue, &TProtocolMessageQueue::sendCyclopediaHouseAction);
    QObject::connect(pHandler, &THandler::sendPartyHuntAnalyser, pQueue, &TProtocolMessageQueue::sendPartyHuntAnalyser);
}

// Connects the quest log and the reports to the queue. It is split off from
// connectProtocolMessageHandlers and called from there, so it falls under the same rule of running
// once.
void TGameserverGameSession::connectQuestLogAndReportSends()
{
    using zarno::protocol::TProtocolMessageQueue;
    auto* pQueue = m_pProtocolMessageQueue.get();
    using TQuestLog = zarno::questlog::TQuestLogProtocolMessageHandler;
    const auto* pQuestLog = m_pQuestLogProtocolMessageHandler.get();
    QObject::connect(pQuestLog, &TQuestLog::sendGetQuestLog, pQueue, &TProtocolMessageQueue::sendGetQuestLog);
    QObject::connect(pQuestLog, &TQuestLog::sendGetQuestLine, pQueue, &TProtocolMessageQueue::sendGetQuestLine);
    QObject::connect(pQuestLog, &TQuestLog::sendTrackQuestflags, pQueue, &TProtocolMessageQueue::sendTrackQuestflags);
    // Tracking of quest flags is requested from two places, the message handler above and the
    // action handler here; both lead to the same queue slot.
    QObject::connect(m_pQuestLogGameActionHandler.get(),
        &zarno::questlog::TQuestLogGameActionHandler::sendTrackQuestflags, pQueue,
        &TProtocolMessageQueue::sendTrackQuestflags);
    using TRuleViolation = zarno::reporting::TRuleViolationProtocolMessageHandler;
    const auto* pRuleViolation = m_pRuleViolationProtocolMessageHandler.get();
    QObject::connect(pRuleViolation, &TRuleViolation::sendRuleViolationReport, pQueue,
        &TProtocolMessageQueue::sendRuleViolationReport);
    QObject::connect(
        pRuleViolation, &TRuleViolation::sendGetTextForReport, pQueue, &TProtocolMessageQueue::sendGetTextForReport);
}

// Adds the handlers of a live session to the router, after the base class has registered the
// shared ones. The router is dereferenced without a test, so it must exist by now.
void TGameserverGameSession::connectGameActionHandlers()
{
    TGameSessionBase::connectGameActionHandlers();
    TGameActionRouter& Router = *m_pGameActionRouter;
    // The movement, intent and button handlers are registered in two roles: as handlers they
    // receive actions from the router, as publishers they feed their own actions into it. With one
    // registration missing, actions would flow in one direction only.
    Router.registerGameActionHandler(m_pPlayerMovementGameActionHandler);
    Router.registerGameActionHandler(m_pPlayerMovementIntentHandler);
    Router.registerGameActionHandler(m_pActionButtonGameActionHandler);
    Router.registerGameActionPublisher(m_pPlayerMovementGameActionHandler);
    Router.registerGameActionPublisher(m_pPlayerMovementIntentHandler);
    Router.registerGameActionPublisher(m_pActionButtonGameActionHandler);
    // A replay does not show the server's capacity warning: only here do its actions reach the handlers.
    Router.registerGameActionPublisher(m_pContainerProtocolMessageHandler);
}

// Calls the wiring functions, which are split by feature. They do not build on one another's
// results, but each connects without a check for duplicates, so none may be called a second time
// from elsewhere.
void TGameserverGameSession::connectHandlerSends()
{
    connectGenericGameActionHandlerSends();
    connectCreatureSends();
    connectVipSends();
    connectExivaOptionsSends();
    connectContainerSends();
    connectQuickLootSends();
    connectMarketSends();
    connectStoreSends();
    connectImbuingSends();
    connectExaltationSends();
    connectPreySends();
    connectBossBestiarySends();
    connectChatSends();
    connectNewsHighscoresAndImbuementTrackingSends();
    // Objects dropped onto the map move there.
    QObject::connect(m_pWorldMapGameActionHandler.get(), &zarno::worldmap::TWorldMapGameActionHandler::sendMoveObject,
        m_pProtocolMessageQueue.get(), &TProtocolMessageQueue::sendMoveObject);
    connectObjectUseSends();
}

// Using one object on another and using one on a creature are different messages, so the handler
// has a signal for each kind of target.
void TGameserverGameSession::connectObjectUseSends()
{
    using namespace zarno::input;
    const auto* pQueue = m_pProtocolMessageQueue.get();
    QObject::connect(m_pUseWithGameActionHandler.get(), &TUseWithGameActionHandler::sendUseTwoObjects, pQueue,
        &TProtocolMessageQueue::sendUseTwoObjects);
    QObject::connect(m_pUseWithGameActionHandler.get(), &TUseWithGameActionHandler::sendUseOnCreature, pQueue,
        &TProtocolMessageQueue::sendUseOnCreature);
    QObject::connect(m_pPlayerTradeGameActionHandler.get(), &zarno::trade::TPlayerTradeGameActionHandler::sendTradeObject,
        pQueue, &TProtocolMessageQueue::sendTradeObject);
    // Here it is the message handler for gathering that sends, although the other senders in this
    // function are action handlers.
    QObject::connect(m_pGatherAllProtocolMessageHandler.get(), &TGatherAllProtocolMessageHandler::sendGatherAll, pQueue,
        &TProtocolMessageQueue::sendGatherAll);
}

// Connects the actions that belong to no special feature, such as looking, using, turning and
// moving objects. The signals are passed on unchanged, so any check of an action has to take place
// before the handler emits it.
void TGameserverGameSession::connectGenericGameActionHandlerSends()
{
    using zarno::input::TGenericGameActionHandler;
    const auto* pHandler = m_pGenericGameActionHandler.get();
    const auto* pQueue = m_pProtocolMessageQueue.get();
    QObject::connect(pHandler, &TGenericGameActionHandler::sendToggleWrapState, pQueue,
        &TProtocolMessageQueue::sendToggleWrapState);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendTurnObject, pQueue, &TProtocolMessageQueue::sendTurnObject);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendConfigureShowOffSocket, pQueue,
        &TProtocolMessageQueue::sendConfigureShowOffSocket);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendUseObject, pQueue, &TProtocolMessageQueue::sendUseObject);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendLook, pQueue, &TProtocolMessageQueue::sendLook);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendBrowseField, pQueue, &TProtocolMessageQueue::sendBrowseField);
    // Moves have a second source: connectHandlerSends also connects the world map handler to this
    // slot, for objects dropped onto the map.
    QObject::connect(pHandler, &TGenericGameActionHandler::sendMoveObject, pQueue, &TProtocolMessageQueue::sendMoveObject);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendQuitGame, pQueue, &TProtocolMessageQueue::sendQuitGame);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendRequestResourceBalance, pQueue,
        &TProtocolMessageQueue::sendRequestResourceBalance);
    QObject::connect(pHandler, &TGenericGameActionHandler::sendTeleport, pQueue, &TProtocolMessageQueue::sendTeleport);
    // The one signal here that does not lead to the queue: it asks for a dialog and sends nothing
    // to the server, so it becomes a signal of the session.
    QObject::connect(pHandler, &TGenericGameActionHandler::showCharacterSelectionDialog, this,
        &IGameSession::showCharacterSelectionDialog);
}

} // namespace zarno::game

// The generated meta-object code passes the records by value, so it is compiled here where they are complete.
#include "moc_TGameserverGameSession.cpp"
