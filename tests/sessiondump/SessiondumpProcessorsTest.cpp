#include "TGrowingRecording.h"

#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protocol/TAppearanceTypeSets.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolMessageQueue.h"
#include "protocol/TProtocolReader.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "sessiondump/TLightweightSessiondumpMessageProcessor.h"
#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpPacketProcessor.h"
#include "sessiondump/TSessiondumpProcessor.h"
#include "sessiondump/TSessiondumpReader.h"
#include "sessiondumpgen/TSessiondumpDemo.h"
#include "sessiondumpgen/TSessiondumpFileWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using sessiondumpgen::TSessiondumpDemo;
using sessiondumpgen::TSessiondumpFileWriter;
using sessiondumptest::TGrowingRecording;
using zarno::protobuf::protocol::GameclientMessage;
using zarno::protobuf::protocol::GameserverMessage;

namespace {

using W = TSessiondumpFileWriter;

// Reads 2 bytes of whatever server message it is given.
class TTwoByteConsumer : public zarno::protocol::TProtocolServerMessageProcessor
{
public:
    TTwoByteConsumer(std::shared_ptr<zarno::protocol::TProtobufServerMessageTranslator> pTranslator,
        std::shared_ptr<zarno::protocol::TProtocolMessageQueue> pQueue,
        std::shared_ptr<zarno::shared::TIODeviceReader> pReader)
        : TProtocolServerMessageProcessor(std::move(pTranslator), std::move(pQueue), false)
        , m_pReader(std::move(pReader))
    {
    }
    void processServerMessage(qint64, quint32, zarno::network::EConnectionType) override { m_pReader->readBytes(2); }

private:
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pReader;
};

// A recording read by the playback chain: the translator on the same IO reader, a queue whose messages are kept.
struct TPlayback
{
    explicit TPlayback(const QByteArray& Bytes, bool TwoByteConsumer = false)
        : Recording(Bytes)
    {
        const auto pTranslator = std::make_shared<zarno::protocol::TProtobufServerMessageTranslator>(
            zarno::protocol::TAppearanceTypeSets(), std::make_shared<zarno::protocol::TProtocolReader>(Recording.reader()));
        const auto pQueue = std::make_shared<zarno::protocol::TProtocolMessageQueue>();
        QObject::connect(pQueue.get(), &zarno::protocol::TProtocolMessageQueue::receivedMessage,
            [this](const std::shared_ptr<GameserverMessage>& pMessage) { ServerMessages.push_back(pMessage); });
        QObject::connect(pQueue.get(), &zarno::protocol::TProtocolMessageQueue::clientMessageReadyToProcess,
            [this](const std::shared_ptr<GameclientMessage>& pMessage) { ClientMessages.push_back(pMessage); });
        std::shared_ptr<zarno::protocol::TProtocolServerMessageProcessor> pConsumer;
        if (TwoByteConsumer) {
            pConsumer = std::make_shared<TTwoByteConsumer>(pTranslator, pQueue, Recording.reader());
        } else {
            pConsumer = std::make_shared<zarno::protocol::TProtocolServerMessageProcessor>(pTranslator, pQueue, false);
        }
        Queue = pQueue;
        pProcessor = std::make_shared<zarno::sessiondump::TSessiondumpFactory>()->createProcessor(
            Recording.reader(), pConsumer);
        pProcessor->initialise();
    }

    // Every packet there is; the error text of the first that fails, "" when none does.
    std::string processAll()
    {
        try {
            while (pProcessor->canProcessPacket()) {
                pProcessor->processNextPacket();
            }
        } catch (const std::runtime_error& Error) {
            return Error.what();
        }
        return std::string();
    }

    TGrowingRecording Recording;
    std::shared_ptr<zarno::protocol::TProtocolMessageQueue> Queue;
    std::shared_ptr<zarno::sessiondump::TSessiondumpProcessor> pProcessor;
    std::vector<std::shared_ptr<GameserverMessage>> ServerMessages;
    std::vector<std::shared_ptr<GameclientMessage>> ClientMessages;
};

QByteArray headWithEncoding(quint8 Encoding)
{
    auto Metadata = TSessiondumpDemo::metadata();
    Metadata.messageEncoding = Encoding;
    return W::fileHeader(Metadata);
}

} // namespace

TEST(SessiondumpProcessors, EachEncodingTakesItsOwnFormAndTheClientMessagesOfTheWireForm)
{
    const struct
    {
        const char* pName;
        quint8 Encoding;
        QByteArray Ping;
        size_t ClientMessages;
    } Cases[] = {
        { "the wire form replays client messages too", 0, TSessiondumpDemo::ping(), 1 },
        { "serialised records skip client messages", 1, TSessiondumpDemo::recordedPing(), 0 },
    };
    for (const auto& Case : Cases) {
        TPlayback Playback(headWithEncoding(Case.Encoding)
            + W::packet(70, { W::message(W::ServerMessage, Case.Ping), W::message(W::ClientMessage, "\x1D") })
            + W::packet(90, { W::message(W::ServerMessage, Case.Ping) }, 2));
        EXPECT_EQ(Playback.processAll(), "") << Case.pName;
        ASSERT_EQ(Playback.ServerMessages.size(), 2u) << Case.pName;
        EXPECT_EQ(Playback.ServerMessages[0]->type(), zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING);
        // Stamped with the packet's time, no network packet, the second connection.
        EXPECT_EQ(Playback.ServerMessages[0]->meta_data().receive_time(), 70) << Case.pName;
        EXPECT_EQ(Playback.ServerMessages[1]->meta_data().receive_time(), 90) << Case.pName;
        EXPECT_EQ(Playback.ServerMessages[0]->meta_data().sequence_number(), 0u) << Case.pName;
        EXPECT_EQ(Playback.ClientMessages.size(), Case.ClientMessages) << Case.pName;
        EXPECT_EQ(Playback.pProcessor->currentPacketInfo().packetType, 2u) << Case.pName;
    }
}

TEST(SessiondumpProcessors, AnUnknownServerTypeIsConsumedAsItsTypeByte)
{
    TPlayback Playback(headWithEncoding(0)
        + W::packet(5, { W::message(W::ServerMessage, QByteArray("\x05\x01\x02\x03\x04\x05\x06\x07\x08\x09", 10)),
                           W::message(W::ServerMessage, TSessiondumpDemo::ping()) }));
    EXPECT_EQ(Playback.processAll(), "");
    ASSERT_EQ(Playback.ServerMessages.size(), 2u);
    EXPECT_TRUE(Playback.ServerMessages[0]->HasExtension(zarno::protobuf::protocol::GameserverMessageUnknown::payload));
    EXPECT_EQ(Playback.ServerMessages[1]->type(), zarno::protobuf::protocol::GAMESERVER_MESSAGE_TYPE_PING);
}

TEST(SessiondumpProcessors, AServerMessageReadOnlyInPartIsAnError)
{
    const QByteArray TenBytes = TSessiondumpDemo::ping() + QByteArray(9, '\0');
    const struct
    {
        const char* pName;
        quint8 Encoding;
        bool TwoByteConsumer;
    } Cases[] = {
        { "a consumer that reads 2 of 10 bytes", 0, true },
        { "an encoding no consumer reads", 2, false },
    };
    for (const auto& Case : Cases) {
        TPlayback Playback(headWithEncoding(Case.Encoding) + W::packet(5, { W::message(W::ServerMessage, TenBytes) }),
            Case.TwoByteConsumer);
        EXPECT_EQ(Playback.processAll(), "Sessiondump message was not consumed completely") << Case.pName;
    }
}

TEST(SessiondumpProcessors, AMessageRunningPastItsPacketIsAnError)
{
    // The packet announces 5 + 3 bytes, its message 4 body bytes.
    const QByteArray Message = W::message(W::ServerMessage, QByteArray("\x1D\x00\x00\x00", 4));
    TPlayback Playback(headWithEncoding(0) + W::packetHeader(5, 8) + Message + W::packet(6, {}));
    EXPECT_NE(Playback.processAll(), "");
}

TEST(SessiondumpProcessors, SkipToProcessesThePacketAtItsTimeAndStopsBeforeTheNext)
{
    TPlayback Playback(headWithEncoding(0) + W::packet(100, { W::message(W::ServerMessage, TSessiondumpDemo::ping()) })
        + W::packet(200, { W::message(W::ServerMessage, TSessiondumpDemo::ping()) })
        + W::packet(201, { W::message(W::ServerMessage, TSessiondumpDemo::ping()) }));
    Playback.pProcessor->skipTo(200);
    EXPECT_EQ(Playback.ServerMessages.size(), 2u);
    EXPECT_EQ(Playback.pProcessor->currentPacketInfo().time, 200);
    EXPECT_EQ(Playback.pProcessor->peekNextPacketInfo().time, 201);
}

TEST(SessiondumpProcessors, NothingIsProcessedBeforeTheMetadataIsComplete)
{
    const QByteArray Head = headWithEncoding(0);
    TGrowingRecording Recording(Head.left(Head.size() - 1));
    const auto pProcessor = std::make_shared<zarno::sessiondump::TSessiondumpFactory>()->createProcessor(
        Recording.reader(), nullptr);
    pProcessor->initialise();
    EXPECT_FALSE(pProcessor->canProcessPacket());
    EXPECT_THROW(pProcessor->peekNextPacketInfo(), std::runtime_error);
}

TEST(SessiondumpProcessors, AMetadataBlockLongerThanItsFieldsIsMisread)
{
    TPlayback Playback(W::fileHeader(TSessiondumpDemo::metadata(), 4)
        + W::packet(5, { W::message(W::ServerMessage, TSessiondumpDemo::ping()) }));
    EXPECT_EQ(Playback.processAll(), "Magic byte of sessiondump packet is invalid");
}

TEST(SessiondumpProcessors, TheLightweightProcessorHandsOnInformationAndBytes)
{
    const QByteArray Body = TSessiondumpDemo::chatLine();
    TGrowingRecording Recording(headWithEncoding(0) + W::packet(321, { W::message(W::ServerMessage, Body) }));
    const auto pReader = std::make_shared<zarno::sessiondump::TSessiondumpFactory>()->createReader(Recording.reader());
    pReader->readMetadata();
    QByteArray Seen;
    zarno::sessiondump::TSessiondumpPacketInfo SeenPacket;
    zarno::sessiondump::TSessiondumpMessageInfo SeenMessage;
    using zarno::sessiondump::TLightweightSessiondumpMessageProcessor;
    const auto pMessageProcessor = std::make_shared<TLightweightSessiondumpMessageProcessor>(pReader->messageReader(),
        [&](const auto& Packet, const auto& Message, const auto& ReadBytes) {
            SeenPacket = Packet;
            SeenMessage = Message;
            Seen = ReadBytes();
        });
    zarno::sessiondump::TSessiondumpProcessor Processor(pReader,
        std::make_shared<zarno::sessiondump::TSessiondumpPacketProcessor>(pReader->packetReader(), pMessageProcessor));
    ASSERT_TRUE(Processor.canProcessPacket());
    Processor.processNextPacket();
    EXPECT_EQ(Seen, Body);
    EXPECT_EQ(SeenPacket.time, 321);
    EXPECT_EQ(SeenMessage.time, 0) << "the packet information carries the time";
    EXPECT_EQ(SeenMessage.firstByte, 170);

    const TLightweightSessiondumpMessageProcessor WithoutCallback(pReader->messageReader(), nullptr);
    EXPECT_TRUE(WithoutCallback.emptyRawMessageBytes().isEmpty());
}
