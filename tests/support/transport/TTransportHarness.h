#pragma once

#include "protobuf/ProtocolForward.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class QTcpSocket;

namespace shared {
class TCompressionHelper;
class TRsaHelper;
class TXteaHelper;
} // namespace shared
namespace zarno::config {
class TClientOptions;
}
namespace zarno::network {
class TDualConnectionInfo;
class TGameserverDualConnection;
class TGameserverNetworkPacketConnection;
class TGameserverNetworkPacketRawDataProcessor;
class TGameserverNetworkPacketSequenceFlowProcessor;
class TGameserverTCPConnection;
class TNetworkQualityProtocolMessageHandler;
class TUnencryptedRawMessageStream;
} // namespace zarno::network
namespace zarno::shared {
class TIODeviceReader;
class TIODeviceWriter;
} // namespace zarno::shared
namespace zarno::protocol {
class TProtobufClientMessageTranslator;
class TProtobufObjectPositionHelper;
class TProtobufServerMessageTranslator;
class TProtocolClientMessageProcessor;
class TProtocolMessageQueue;
class TProtocolReader;
class TProtocolServerMessageProcessor;
class TProtocolServerPacketProcessor;
class TProtocolWriter;
} // namespace zarno::protocol

namespace testsupport {

class TManualClock;

// The transport of one live game session, built and wired as the session builds it, for tests that run it against
// the fake game server: the two connections and their pair, the receive road (sequence flow, raw data, packet and
// message processors, queue) and the send road (client processor, raw data, the pair), the quality handler, the
// session's tick, and a login handler that answers the challenge with the login or, once the server offered a
// second connection, the secondary login. The clock is a manual one; the options are real and start with the
// connection stability option off.
class TTransportHarness : public QObject
{
    Q_OBJECT

public:
    TTransportHarness();
    ~TTransportHarness() override;

    // Builds the URL info (protected first) and asks the pair to connect.
    void connectToGameserver(const QString& ProtectedUrl, const QString& UnprotectedUrl,
        const QString& FirstLine = QStringLiteral("Harrowgate line"));
    // The session's 50 ms tick: pending data, disconnect events, the next request, and the ping schedule once
    // logged in. Nothing it raises leaves it.
    void tick();
    // Ticks, letting the event loop run in between, until Condition holds; false after TimeoutMs.
    bool tickUntil(const std::function<bool()>& Condition, int TimeoutMs = 5000);
    void setConnectionStabilityOption(bool Enabled);
    bool isLoginSuccessful() const { return m_LoginSuccessful; }
    int refusedClientMessages() const { return m_RefusedClientMessages; }

    std::shared_ptr<TManualClock> pClock;
    std::shared_ptr<zarno::config::TClientOptions> pOptions;
    std::shared_ptr<zarno::network::TGameserverNetworkPacketConnection> pFirstConnection;
    std::shared_ptr<zarno::network::TGameserverNetworkPacketConnection> pSecondConnection;
    std::shared_ptr<zarno::network::TDualConnectionInfo> pConnectionInfo;
    std::shared_ptr<zarno::network::TGameserverDualConnection> pDualConnection;
    std::shared_ptr<::shared::TXteaHelper> pXteaHelper;
    std::shared_ptr<::shared::TCompressionHelper> pCompressionHelper;
    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pReceiveStream;
    std::shared_ptr<zarno::shared::TIODeviceReader> pDeviceReader;
    std::shared_ptr<zarno::protocol::TProtocolReader> pProtocolReader;
    std::shared_ptr<zarno::protocol::TProtobufServerMessageTranslator> pServerTranslator;
    std::shared_ptr<zarno::protocol::TProtocolMessageQueue> pQueue;
    std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pServerMessageProcessor;
    std::shared_ptr<zarno::protocol::TProtocolServerPacketProcessor> pServerPacketProcessor;
    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pSendStream;
    std::shared_ptr<zarno::shared::TIODeviceWriter> pDeviceWriter;
    std::shared_ptr<zarno::protocol::TProtocolWriter> pProtocolWriter;
    std::shared_ptr<::shared::TRsaHelper> pRsaHelper;
    std::shared_ptr<zarno::protocol::TProtobufObjectPositionHelper> pPositionHelper;
    std::shared_ptr<zarno::protocol::TProtobufClientMessageTranslator> pClientTranslator;
    std::shared_ptr<zarno::protocol::TProtocolClientMessageProcessor> pClientMessageProcessor;
    std::shared_ptr<zarno::network::TGameserverNetworkPacketSequenceFlowProcessor> pSequenceFlow;
    std::shared_ptr<zarno::network::TGameserverNetworkPacketRawDataProcessor> pRawData;
    std::shared_ptr<zarno::network::TNetworkQualityProtocolMessageHandler> pNetworkQuality;

private:
    void wireTransport();
    void wireLogin();
    // The session's receiver of clientMessageReadyToProcess.
    void sendClientMessage(const std::shared_ptr<zarno::protobuf::protocol::GameclientMessage>& pMessage);
    void answerChallenge(const zarno::protobuf::protocol::GameserverMessage& Envelope);

    bool m_LoginSuccessful = false;
    bool m_SecondaryLoginEnabled = false;
    QString m_SecondaryLoginToken;
    int m_RefusedClientMessages = 0;
};

} // namespace testsupport
