#include "support/transport/TTransportHarness.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "enumconversion/ConnectionTypeConversion.h"
#include "network/TDualConnectionInfo.h"
#include "network/TDualConnectionUrlInfo.h"
#include "network/TGameserverDualConnection.h"
#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverNetworkPacketSequenceFlowProcessor.h"
#include "network/TGameserverTCPConnection.h"
#include "network/TNetworkQualityProtocolMessageHandler.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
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
#include "shared/TCompressionHelper.h"
#include "shared/TIODeviceReader.h"
#include "shared/TIODeviceWriter.h"
#include "shared/TRsaHelper.h"
#include "shared/TXteaHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeLoginDecoder.h"
#include "support/TManualClock.h"

#include <QDataStream>
#include <QElapsedTimer>
#include <QLoggingCategory>
#include <QRandomGenerator>
#include <QTcpSocket>
#include <QUrl>

#include <exception>

Q_LOGGING_CATEGORY(lcTransportHarness, "testsupport.transport")

namespace testsupport {

using namespace zarno::network;
using namespace zarno::protocol;
using namespace zarno::protobuf::protocol;

namespace {

std::shared_ptr<TGameserverNetworkPacketConnection> makePacketConnection()
{
    return std::make_shared<TGameserverNetworkPacketConnection>(
        std::make_shared<TGameserverTCPConnection>(std::make_shared<QTcpSocket>()));
}

} // namespace

TTransportHarness::TTransportHarness()
    : pClock(std::make_shared<TManualClock>())
    , pOptions(std::make_shared<zarno::config::TClientOptions>())
{
    pClock->setMilliseconds(1000000);
    pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, false);

    pFirstConnection = makePacketConnection();
    pSecondConnection = makePacketConnection();
    pConnectionInfo = std::make_shared<TDualConnectionInfo>(
        TDualConnectionInfo::TConnections { pFirstConnection, pSecondConnection });
    pDualConnection = std::make_shared<TGameserverDualConnection>(pConnectionInfo, pClock, pOptions);
    pCompressionHelper = std::make_shared<::shared::TCompressionHelper>();

    pReceiveStream = std::make_shared<TUnencryptedRawMessageStream>();
    pReceiveStream->open(QIODevice::ReadWrite);
    pDeviceReader = std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pReceiveStream);
    pProtocolReader = std::make_shared<TProtocolReader>(pDeviceReader);
    pServerTranslator = std::make_shared<TProtobufServerMessageTranslator>(TAppearanceTypeSets(), pProtocolReader);
    pQueue = std::make_shared<TProtocolMessageQueue>();
    pServerPacketProcessor = std::make_shared<TProtocolServerPacketProcessor>(
        pReceiveStream, std::make_shared<TProtocolServerMessageProcessor>(pServerTranslator, pQueue, true));

    pSendStream = std::make_shared<TUnencryptedRawMessageStream>();
    pSendStream->open(QIODevice::ReadWrite);
    pDeviceWriter = std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pSendStream);
    pProtocolWriter = std::make_shared<TProtocolWriter>(pDeviceWriter);
    pRsaHelper = std::make_shared<::shared::TRsaHelper>();
    pRsaHelper->setPublicKey(QByteArray::fromHex(TFakeLoginDecoder::instance().modulusHex().toLatin1()));
    pPositionHelper = std::make_shared<TProtobufObjectPositionHelper>();
    pClientTranslator = std::make_shared<TProtobufClientMessageTranslator>(
        pProtocolWriter, pRsaHelper, pPositionHelper, TAppearanceTypeSets());
    pClientMessageProcessor = std::make_shared<TProtocolClientMessageProcessor>(pClientTranslator, pSendStream);

    pSequenceFlow = std::make_shared<TGameserverNetworkPacketSequenceFlowProcessor>();
    pXteaHelper = std::make_shared<::shared::TXteaHelper>(::shared::LittleEndian);
    pRawData = std::make_shared<TGameserverNetworkPacketRawDataProcessor>(pXteaHelper, pCompressionHelper);
    pNetworkQuality = std::make_shared<TNetworkQualityProtocolMessageHandler>(pClock);

    wireTransport();
    wireLogin();
}

TTransportHarness::~TTransportHarness()
{
    // The sockets close as the connections go; their last signals must find nothing of the session.
    pDualConnection->disconnect();
    pDualConnection.reset();
}

void TTransportHarness::wireTransport()
{
    TGameserverDualConnection* pDual = pDualConnection.get();
    TGameserverNetworkPacketSequenceFlowProcessor* pFlow = pSequenceFlow.get();
    TProtocolMessageQueue* pMessageQueue = pQueue.get();
    TNetworkQualityProtocolMessageHandler* pQuality = pNetworkQuality.get();

    connect(pDual, &TGameserverDualConnection::packetReceived, pFlow,
        &TGameserverNetworkPacketSequenceFlowProcessor::onPacketReceived);
    connect(pDual, &TGameserverDualConnection::connectionsUsedChanged, pFlow,
        &TGameserverNetworkPacketSequenceFlowProcessor::onConnectionsUsedChanged);
    // A raw-data failure leaves through here to the pair, which ends the session.
    connect(pFlow, &TGameserverNetworkPacketSequenceFlowProcessor::packetForwarded, this,
        [this](TGameserverNetworkPacket Packet) {
            pRawData->processReceivedPacket(Packet);
            pServerPacketProcessor->processPacket(Packet);
        });
    connect(pMessageQueue, &TProtocolMessageQueue::receivedMessage, pFlow,
        &TGameserverNetworkPacketSequenceFlowProcessor::handleAnyMessage);
    connect(pMessageQueue, &TProtocolMessageQueue::receivedMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handleAnyMessage);
    connect(pFlow, &TGameserverNetworkPacketSequenceFlowProcessor::sendConnectionPing, pQuality,
        &TNetworkQualityProtocolMessageHandler::sendConnectionPingBack);

    connect(pMessageQueue, &TProtocolMessageQueue::receivedPingMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handlePingMessage);
    connect(pMessageQueue, &TProtocolMessageQueue::receivedPingBackMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handlePingBackMessage);
    connect(pMessageQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, pQuality,
        &TNetworkQualityProtocolMessageHandler::handleLoginSuccessMessage);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingMessage, pMessageQueue,
        &TProtocolMessageQueue::sendPing);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendPingBackMessage, pMessageQueue,
        &TProtocolMessageQueue::sendPingBack);
    connect(pQuality, &TNetworkQualityProtocolMessageHandler::sendConnectionPingBackMessage, pMessageQueue,
        &TProtocolMessageQueue::sendConnectionPingBack);

    connect(pMessageQueue, &TProtocolMessageQueue::clientMessageReadyToProcess, this,
        &TTransportHarness::sendClientMessage);
}

void TTransportHarness::wireLogin()
{
    TProtocolMessageQueue* pMessageQueue = pQueue.get();
    connect(pMessageQueue, &TProtocolMessageQueue::receivedMessage, this,
        [this](const std::shared_ptr<GameserverMessage>& pEnvelope) {
            if (pEnvelope->HasExtension(GameserverMessageLoginChallenge::payload)) {
                answerChallenge(*pEnvelope);
            }
        });
    connect(pMessageQueue, &TProtocolMessageQueue::receivedLoginSuccessMessage, this,
        [this](const GameserverMessageLoginSuccess&) { m_LoginSuccessful = true; });
    connect(pMessageQueue, &TProtocolMessageQueue::receivedReadyForSecondaryConnectionMessage, this,
        [this](const GameserverMessageReadyForSecondaryConnection& Message) {
            m_SecondaryLoginEnabled = true;
            m_SecondaryLoginToken = QString::fromStdString(Message.secondary_login_text());
            pDualConnection->allowSecondaryConnection();
        });
}

void TTransportHarness::answerChallenge(const GameserverMessage& Envelope)
{
    const auto& Challenge = Envelope.GetExtension(GameserverMessageLoginChallenge::payload);
    const CONNECTION_TYPE ConnectionType = Envelope.meta_data().connection_type();
    if (m_SecondaryLoginEnabled) {
        GameclientMessageSecondaryLogin Login;
        Login.set_connection_type(ConnectionType);
        Login.mutable_encrypted_block()->set_session_credential_hash("c0ffee-hash");
        Login.mutable_encrypted_block()->set_secondary_connection_token(m_SecondaryLoginToken.toStdString());
        pQueue->sendSecondaryLogin(Login);
        return;
    }
    // A fresh key for the session, as the login handler has the authentication information make one.
    QByteArray Key(16, '\0');
    QRandomGenerator::global()->fillRange(reinterpret_cast<quint32*>(Key.data()), 4);
    pXteaHelper->setKey(Key);
    GameclientMessageLogin Login;
    Login.set_client_type(static_cast<EClientType>(7));
    Login.set_protocol_version(1334);
    Login.set_client_version_number(1334);
    Login.set_client_version("13.34");
    Login.set_session_text("Harrowgate session");
    Login.set_connection_type(ConnectionType);
    auto* pBlock = Login.mutable_encrypted_block();
    pBlock->set_character_name("Velmora Dunstan");
    pBlock->set_session_credential("sesame-of-velmora");
    pBlock->set_challenge_timestamp(Challenge.challenge_word());
    pBlock->set_challenge_random(Challenge.challenge_byte());
    pBlock->set_frame_cipher_key(Key.toStdString());
    pQueue->sendLogin(Login);
}

void TTransportHarness::sendClientMessage(const std::shared_ptr<GameclientMessage>& pMessage)
{
    if (pDualConnection->getConnectionsUsed() == EConnectionsUsed::None) {
        return;
    }
    // Called by the queue from inside a Qt delivery: a refused message is reported here and goes nowhere.
    try {
        TGameserverNetworkPacket Packet = pClientMessageProcessor->processClientMessage(pMessage);
        pRawData->processPacketToSend(Packet);
        pDualConnection->preparePacketForSending(Packet);
        pDualConnection->sendPacket(Packet);
    } catch (const std::exception& Exception) {
        ++m_RefusedClientMessages;
        qCWarning(lcTransportHarness) << "Client message of type" << pMessage->type()
                                      << "not sent:" << Exception.what();
    }
}

void TTransportHarness::connectToGameserver(
    const QString& ProtectedUrl, const QString& UnprotectedUrl, const QString& FirstLine)
{
    pDualConnection->connectToGameserver(
        std::make_shared<TDualConnectionUrlInfo>(QUrl(ProtectedUrl), QUrl(UnprotectedUrl)), FirstLine);
}

void TTransportHarness::tick()
{
    try {
        pDualConnection->processPendingData();
        pDualConnection->processDisconnectEvents();
        if (!pDualConnection->isClosed()) {
            pDualConnection->requestConnection();
        }
        if (m_LoginSuccessful) {
            pNetworkQuality->checkPingSchedule(pClock->currentMilliseconds());
        }
    } catch (const std::exception& Exception) {
        qCWarning(lcTransportHarness) << "Tick failed:" << Exception.what();
    }
}

bool TTransportHarness::tickUntil(const std::function<bool()>& Condition, int TimeoutMs)
{
    QElapsedTimer Timer;
    Timer.start();
    while (!Condition()) {
        if (Timer.elapsed() > TimeoutMs) {
            return false;
        }
        tick();
        processEventsFor(5);
    }
    return true;
}

void TTransportHarness::setConnectionStabilityOption(bool Enabled)
{
    pOptions->setBoolOption(zarno::config::EClientOption::connectionStabilityOptimizationEnabled, Enabled);
}

} // namespace testsupport
