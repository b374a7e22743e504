#include "protocol/TProtocolClientMessageProcessor.h"

#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protocol/TProtobufClientMessageTranslator.h"
#include "protocol/TUnencryptedRawMessageStream.h"

#include <QString>

#include <stdexcept>

using namespace zarno::protobuf::protocol;
using zarno::network::EConnectionsUsed;
using zarno::network::EPacketEncryption;
using zarno::network::TGameserverNetworkPacket;

namespace zarno::protocol {

namespace {

bool isLogin(int Type)
{
    return Type == GAMECLIENT_MESSAGE_TYPE_LOGIN || Type == GAMECLIENT_MESSAGE_TYPE_SECONDARYLOGIN;
}

EConnectionsUsed targetConnections(const GameclientMessage& Message)
{
    if (Message.type() != GAMECLIENT_MESSAGE_TYPE_CONNECTION_PINGBACK) {
        return EConnectionsUsed::Both;
    }
    // The answer to a connection ping belongs to the connection that carried the ping.
    switch (Message.GetExtension(GameclientMessageConnectionPingBack::payload).connection_type()) {
    case CONNECTION_TYPE_PROTECTED:
        return EConnectionsUsed::ProtectedOnly;
    case CONNECTION_TYPE_UNPROTECTED:
        return EConnectionsUsed::UnprotectedOnly;
    default:
        return EConnectionsUsed::None;
    }
}

} // namespace

TProtocolClientMessageProcessor::TProtocolClientMessageProcessor(
    std::shared_ptr<TProtobufClientMessageTranslator> pTranslator,
    std::shared_ptr<zarno::network::TUnencryptedRawMessageStream> pMessageStream)
    : m_pTranslator(std::move(pTranslator))
    , m_pMessageStream(std::move(pMessageStream))
{
    if (!m_pTranslator || !m_pMessageStream) {
        throw std::invalid_argument("TProtocolClientMessageProcessor needs a translator and a message stream");
    }
}

TProtocolClientMessageProcessor::~TProtocolClientMessageProcessor() = default;

TGameserverNetworkPacket TProtocolClientMessageProcessor::processClientMessage(
    const std::shared_ptr<GameclientMessage>& pMessage)
{
    if (!pMessage) {
        throw std::invalid_argument("TProtocolClientMessageProcessor: no client message to process");
    }
    // Whatever the translator left behind, also when it threw, must not become the start of the next message.
    struct TEmptyStream
    {
        zarno::network::TUnencryptedRawMessageStream& Stream;
        ~TEmptyStream() { Stream.discardAllData(); }
    } EmptyStream { *m_pMessageStream };

    m_pTranslator->translate(pMessage);
    // Every byte from the start, shared rather than read out: emptying the stream then leaves Data the only owner.
    const QByteArray Data = m_pMessageStream->data();

    const bool Clear = isLogin(pMessage->type());
    const int Maximum = Clear ? MaximumClearMessageSize : MaximumEncryptedMessageSize;
    // Refused here, before the transport numbers it: a frame length that wraps would desynchronise the stream.
    if (Data.size() > Maximum) {
        throw std::invalid_argument(
            QStringLiteral("Client message %1 refused: %2 bytes do not fit one frame (at most %3)")
                .arg(TProtobufClientMessageTranslator::messageTypeName(pMessage->type()))
                .arg(Data.size())
                .arg(Maximum)
                .toStdString());
    }

    TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginClient, Data);
    Packet.Encryption = Clear ? EPacketEncryption::UnencryptedLogin : EPacketEncryption::Encrypted;
    Packet.TargetConnections = Clear ? EConnectionsUsed::None : targetConnections(*pMessage);
    return Packet;
}

} // namespace zarno::protocol
