#include "ServerMessageDelivery.h"

#include "protobuf/gameserver_envelope.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TIODeviceReader.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QDataStream>

#include <exception>

namespace testsupport {

std::string deliverServerMessage(const QByteArray& Wire,
    const std::function<void(std::shared_ptr<zarno::protobuf::protocol::GameserverMessage>)>& Deliver,
    EDeliveryReport Report)
{
    auto pStream = std::make_shared<zarno::network::TUnencryptedRawMessageStream>();
    pStream->open(QIODevice::ReadWrite);
    pStream->appendData(Wire);
    const auto pReader = std::make_shared<zarno::protocol::TProtocolReader>(
        std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream));
    zarno::protocol::TProtobufServerMessageTranslator Translator(zarno::protocol::TAppearanceTypeSets(), pReader);
    auto pEnvelope = Translator.translate();
    EXPECT_EQ(pStream->pos(), pStream->size()) << "the whole message is read";
    // Captured only where asked for: otherwise what the handlers log stays visible in the test's output.
    const auto pLog = Report == EDeliveryReport::ThrownOrLogged ? std::make_unique<TLogCapture>() : nullptr;
    try {
        Deliver(std::move(pEnvelope));
    } catch (const std::exception& Error) {
        return Error.what();
    }
    return pLog ? pLog->messages().join('\n').toStdString() : std::string();
}

void expectRefused(const std::vector<TRefusedRow>& Rows, const std::function<std::string(const QByteArray&)>& Receive,
    const std::string& Refusal)
{
    for (const auto& Row : Rows) {
        SCOPED_TRACE(Row.field);
        if (!Row.stored && Refusal.empty()) {
            ADD_FAILURE() << "the row neither pictures the storage nor names the handler's refusal: it checks nothing";
            continue;
        }
        const auto Stored = [&Row] { return Row.stored ? Row.stored() : std::string(); };
        const std::string Empty = Stored();
        const std::string AcceptedLog = Receive(Row.accepted);
        if (!Refusal.empty()) {
            EXPECT_EQ(AcceptedLog.find(Refusal), std::string::npos) << AcceptedLog;
        }
        const std::string Accepted = Stored();
        if (Row.stored) {
            EXPECT_NE(Accepted, Empty) << "the accepted message reaches the storage";
        }
        const std::string Refused = Receive(Row.refused);
        if (!Refusal.empty()) {
            EXPECT_NE(Refused.find(Refusal), std::string::npos) << "the handler's refusal runs: " << Refused;
        }
        EXPECT_EQ(Stored(), Accepted) << "the storage keeps what it held";
    }
}

} // namespace testsupport
