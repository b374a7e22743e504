/*
 * Sends server packets through a strict receive pipeline and checks what the queue emits, what is
 * logged and what stays in the stream. The packet processor takes a packet's bytes and has the
 * message processor read one message after another; the queue then emits a general signal, which
 * the fixture records, and a typed one. Some tests feed the stream and call the message processor
 * directly, so that its exceptions reach the test. The longest road starts at a fake server's
 * frames. In the hex data 1D is a ping (type 29) and 1E is type 30, one byte each.
 */
#include "protocol/TProtocolMessageQueue.h"

#include "FakeServerRoadFixture.h"
#include "ServerPipelineFixture.h"
#include "network/TGameserverNetworkPacket.h"
#include "protobuf/gameclient_envelope.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protocol/TProtocolServerMessageProcessor.h"
#include "protocol/TProtocolServerPacketProcessor.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "protocol/TUnknownGameserverException.h"
#include "shared/Logging.h"
#include "shared/crash/TCrashHandler.h"
#include "support/EventLoop.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeServerMessage.h"
#include "support/TTemporaryBaseDirectory.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

using namespace zarno::protobuf::protocol;
using testsupport::TFakeServerMessage;
using zarno::network::EConnectionType;
using zarno::network::TGameserverNetworkPacket;
using zarno::protocol::TProtocolMessageQueue;

namespace {

using TEnvelopePointer = std::shared_ptr<GameserverMessage>;

// Collects the critical lines of the protocol category while it lives.
class TCriticalLog
{
public:
    // Qt takes a plain function pointer as message handler, so the static handler finds its object
    // through s_pCurrent. This allows one instance at a time: a second would take over the
    // pointer, and its end would leave the first without further lines.
    TCriticalLog()
    {
        s_pCurrent = this;
        m_Previous = qInstallMessageHandler(&TCriticalLog::handle);
    }
    // Puts back the handler that was active at construction, so later messages go where they went
    // before.
    ~TCriticalLog()
    {
        qInstallMessageHandler(m_Previous);
        s_pCurrent = nullptr;
    }
    QStringList Lines;

private:
    // Messages of another severity or category are dropped, not passed on to the previous handler,
    // for as long as the object lives.
    static void handle(QtMsgType Type, const QMessageLogContext& Context, const QString& Text)
    {
        if (Type == QtCriticalMsg && s_pCurrent && QLatin1String(Context.category) == QLatin1String("zarno.protocol")) {
            s_pCurrent->Lines << Text;
        }
    }
    static inline TCriticalLog* s_pCurrent = nullptr;
    QtMessageHandler m_Previous = nullptr;
};

// Leaves the connection type at the packet's own default, which the expected log lines below
// describe as protected. Tests that need the unprotected type set it on the returned packet.
TGameserverNetworkPacket packet(const QByteArray& Data, quint32 SequenceNumber = 1, qint64 ReceiveTime = 100)
{
    TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginGameserver, Data);
    Packet.SequenceNumber = SequenceNumber;
    Packet.ReceiveTime = ReceiveTime;
    return Packet;
}

class ServerPacketPipeline : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // receivedMessage carries the whole envelope whatever its type, so one connection shows
        // the order across types. A lambda connected without a context object runs directly inside
        // the emit, so Received is complete as soon as processPacket returns.
        QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedMessage,
            [this](const TEnvelopePointer& pMessage) { Received.push_back(pMessage); });
    }

    // Reduces the envelopes to their type numbers, so that one comparison covers count, order and
    // kind.
    std::vector<int> receivedTypes() const
    {
        std::vector<int> Types;
        for (const auto& pMessage : Received) {
            Types.push_back(pMessage->type());
        }
        return Types;
    }

    TServerPipeline Pipeline;
    std::vector<TEnvelopePointer> Received;
};

} // namespace

TEST_F(ServerPacketPipeline, MetadataIsStampedFromThePacket)
{
    auto Packet = packet(QByteArray::fromHex("1D"), 7, 0);
    Packet.ConnectionType = EConnectionType::Unprotected;
    ASSERT_TRUE(Pipeline.pPacketProcessor->processPacket(Packet));
    // An assertion instead of an expectation: with a wrong count the test must end here, before
    // Received[0] is read.
    ASSERT_EQ(Received.size(), 1u);
    const GameserverMessageMetaData& MetaData = Received[0]->meta_data();
    // A receive time of 0 looks the same as an unset number when only the value is read. The
    // presence check shows that the field was really stamped.
    EXPECT_TRUE(MetaData.has_receive_time());
    EXPECT_EQ(MetaData.receive_time(), 0);
    EXPECT_EQ(MetaData.sequence_number(), 7u);
    EXPECT_TRUE(MetaData.has_connection_type());
    EXPECT_EQ(MetaData.connection_type(), CONNECTION_TYPE_UNPROTECTED);
}

TEST_F(ServerPacketPipeline, SeveralMessagesOfAPacketAreDispatchedInOrderAndAnEmptyPacketNone)
{
    // The typed signal hands over decoded fields; the words 1 and 2 show that both challenges were
    // read from the right bytes and in order.
    std::vector<quint32> Challenges;
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedLoginChallengeMessage,
        [&Challenges](
            const GameserverMessageLoginChallenge& Message) { Challenges.push_back(Message.challenge_word()); });
    // The messages follow each other without separators: 6 bytes (type, u32, u8), 1 byte, then 6
    // bytes. If one message were read too short or too long, the next type byte would be taken
    // from the wrong place.
    const QByteArray Data = TFakeServerMessage(31).u32(1).u8(0).bytes() + TFakeServerMessage(29).bytes()
        + TFakeServerMessage(31).u32(2).u8(0).bytes();
    EXPECT_TRUE(Pipeline.pPacketProcessor->processPacket(packet(Data)));
    EXPECT_EQ(receivedTypes(), (std::vector<int> { 31, 29, 31 }));
    EXPECT_EQ(Challenges, (std::vector<quint32> { 1, 2 }));
    EXPECT_EQ(Pipeline.pStream->size(), 0);

    // A packet without bytes counts as processed, and the number of envelopes stays at 3.
    EXPECT_TRUE(Pipeline.pPacketProcessor->processPacket(packet(QByteArray())));
    EXPECT_EQ(Received.size(), 3u);
}

TEST_F(ServerPacketPipeline, StrictProcessorRefusesUnknownTypesAndQueuesNothing)
{
    // Feeding the stream goes around the packet processor, which would turn the exception into log
    // lines and a false result.
    Pipeline.feed(QByteArray::fromHex("05"));
    try {
        Pipeline.pMessageProcessor->processServerMessage(1, 1, EConnectionType::Protected);
        // FAIL() records the failure and returns from the test, so a missing exception cannot pass
        // for the expected one.
        FAIL() << "an unknown type must be refused";
    } catch (const zarno::protocol::TUnknownGameserverException& Exception) {
        EXPECT_STREQ(Exception.what(), "Unknown Gameserver Message: 5");
        EXPECT_EQ(Exception.messageType(), 5);
    }
    // The refusal happens before anything is queued, so no receiver gets an envelope for the
    // unknown type.
    EXPECT_TRUE(Received.empty());

    Pipeline.feed(QByteArray::fromHex("01"));
    EXPECT_THROW(Pipeline.pMessageProcessor->processServerMessage(1, 1, EConnectionType::Protected),
        zarno::protocol::TUnknownGameserverException);
    EXPECT_TRUE(Received.empty());
}

TEST_F(ServerPacketPipeline, RecordedMessagesAreStampedAndQueuedToo)
{
    GameserverMessage Recorded;
    Recorded.set_type(GAMESERVER_MESSAGE_TYPE_PING);
    // Creates the payload although it has no content to fill in. Without this call the serialized
    // envelope would hold just the type, and the HasExtension check below would fail.
    Recorded.MutableExtension(GameserverMessagePing::payload);
    const std::string Bytes = Recorded.SerializeAsString();
    Pipeline.feed(QByteArray::fromStdString(Bytes));
    // A serialized envelope does not mark its own end in the stream, so its byte count is passed
    // along. 42 comes back as the receive time and 3 as the sequence number.
    Pipeline.pMessageProcessor->processSerializedGameserverMessage(
        static_cast<quint32>(Bytes.size()), 42, 3, EConnectionType::Protected);
    ASSERT_EQ(Received.size(), 1u);
    EXPECT_TRUE(Received[0]->HasExtension(GameserverMessagePing::payload));
    EXPECT_EQ(Received[0]->meta_data().receive_time(), 42);
    EXPECT_EQ(Received[0]->meta_data().sequence_number(), 3u);
    EXPECT_EQ(Received[0]->meta_data().connection_type(), CONNECTION_TYPE_PROTECTED);

    std::vector<std::shared_ptr<GameclientMessage>> Sent;
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::clientMessageReadyToProcess,
        [&Sent](const std::shared_ptr<GameclientMessage>& pMessage) { Sent.push_back(pMessage); });
    // 0F is 15, a client message that consists of its type byte. Recorded client messages are read
    // from the same stream but leave the queue through their own signal, with the 77 as timestamp.
    Pipeline.feed(QByteArray::fromHex("0F"));
    Pipeline.pMessageProcessor->processRecordedGameclientMessage(77);
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0]->type(), 15);
    EXPECT_EQ(Sent[0]->meta_data().timestamp(), 77);
}

TEST(ServerPacketPipelineReplay, LenientProcessorQueuesTheUnknownEnvelope)
{
    // Built apart from the fixture, whose pipeline is strict. With Strict off, an unknown type
    // gives an envelope instead of an exception.
    TServerPipeline Replay(false);
    std::vector<TEnvelopePointer> Received;
    QObject::connect(Replay.pQueue.get(), &TProtocolMessageQueue::receivedMessage,
        [&Received](const TEnvelopePointer& pMessage) { Received.push_back(pMessage); });
    EXPECT_TRUE(Replay.pPacketProcessor->processPacket(packet(QByteArray::fromHex("05"))));
    ASSERT_EQ(Received.size(), 1u);
    EXPECT_EQ(Received[0]->type(), GAMESERVER_MESSAGE_TYPE_UNKNOWN);
    // The envelope's own type says unknown; the type byte that was read, 5, survives in the
    // payload.
    EXPECT_EQ(Received[0]->GetExtension(GameserverMessageUnknown::payload).message_type(), 5u);
}

TEST_F(ServerPacketPipeline, AFailingMessageIsLoggedWithWhereItFailedDropsTheRestAndKeepsTheStreamUsable)
{
    struct TCase
    {
        const char* pName;
        QByteArray Data;
        QString FirstLine;
        QString SecondLine;
    };
    // The first log line names the type in decimal, the second in hex: 99 and 0x63 are the same
    // byte. The failure offset is where reading stood: in "1D 05 1D" the ping ends at 1 and the
    // type byte 05 at 2. In "1D 1F 01 02" the challenge wants a u32 (4 bytes) at position 2, where
    // 2 bytes are left.
    const TCase Cases[] = {
        { "unknown type", QByteArray::fromHex("1D05") + TFakeServerMessage(29).bytes(),
            QStringLiteral("Error while processing network packet Unknown Gameserver Message: 5"),
            QStringLiteral("Packet of 3 bytes, sequence number 1, protected connection; messages: type 0x1d at 0, "
                           "type 0x05 at 1; reading failed at offset 2") },
        { "type 99", QByteArray::fromHex("1D631D"),
            QStringLiteral("Error while processing network packet Unknown Gameserver Message: 99"),
            QStringLiteral("Packet of 3 bytes, sequence number 1, protected connection; messages: type 0x1d at 0, "
                           "type 0x63 at 1; reading failed at offset 2") },
        { "short message", QByteArray::fromHex("1D1F0102"),
            QStringLiteral("Error while processing network packet not enough bytes (4) available at position 2"),
            QStringLiteral("Packet of 4 bytes, sequence number 1, protected connection; messages: type 0x1d at 0, "
                           "type 0x1f at 1; reading failed at offset 2") },
    };
    // The cases share one pipeline, so each also runs on the stream that the previous failure left
    // behind. The recorded envelopes have to be cleared for the same reason.
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        Received.clear();
        TCriticalLog Log;
        EXPECT_FALSE(Pipeline.pPacketProcessor->processPacket(packet(Case.Data)));
        // The message before the failure went out; nothing after it did.
        EXPECT_EQ(receivedTypes(), (std::vector<int> { 29 }));
        // Exactly two lines are expected for a failure, and the count is asserted before they are
        // indexed.
        ASSERT_EQ(Log.Lines.size(), 2);
        EXPECT_EQ(Log.Lines[0], Case.FirstLine);
        EXPECT_EQ(Log.Lines[1], Case.SecondLine);
        // Bytes left over from the failed packet would be read as the start of the next one, so
        // the stream has to be empty here.
        EXPECT_EQ(Pipeline.pStream->size(), 0);

        // A good packet through the same pipeline: type 30 is added behind the 29 from before the
        // failure.
        EXPECT_TRUE(Pipeline.pPacketProcessor->processPacket(packet(QByteArray::fromHex("1E"))));
        EXPECT_EQ(receivedTypes(), (std::vector<int> { 29, 30 }));
    }
}

// Log lines end up in the log file and in the crash report: a failing packet must not carry its texts there.
TEST_F(ServerPacketPipeline, AFailingPacketLeavesNoPayloadInTheLogOrTheCrashReport)
{
    const QByteArray Marker = "Orvalline-whisper-7Q";
    testsupport::TTemporaryBaseDirectory Base;
    shared::setUpLogging(Base.filePath("client.log"));
    // Sends the log messages on to the crash handler as well, so that one failure fills both the
    // file and the report.
    shared::setLogMessageHook([](const QString& Message) { shared::TCrashHandler::instance().addLogMessage(Message); });

    // A login advice of 23 bytes, then a login wait that lacks its last byte.
    const QByteArray Data
        = TFakeServerMessage(21).string(Marker).bytes() + TFakeServerMessage(22).string(Marker).bytes();
    auto Packet = packet(Data, 9);
    Packet.ConnectionType = EConnectionType::Unprotected;
    EXPECT_FALSE(Pipeline.pPacketProcessor->processPacket(Packet));
    // Undoes the hook and the message handler, which are set for the whole process, before the
    // file is read and before other tests run.
    shared::setLogMessageHook({});
    shared::removeQtMessageHandler();

    const QString Log = QString::fromUtf8(Base.readFile("client.log"));
    // The number in brackets is how many bytes were wanted. The second message starts at 23 and
    // its text ends at 46, where one more byte should follow.
    EXPECT_TRUE(Log.contains("Error while processing network packet not enough bytes (1) available at position 46"))
        << Log.toStdString();
    EXPECT_TRUE(Log.contains("Packet of 46 bytes, sequence number 9, unprotected connection; messages: type 0x15 at 0, "
                             "type 0x16 at 23; reading failed at offset 46"))
        << Log.toStdString();
    const QString Report = shared::TCrashHandler::instance().fields().value("LogMessages");
    // Shows that the failure did reach the report; otherwise the checks for absent texts below
    // would also pass on an empty one.
    EXPECT_TRUE(Report.contains("reading failed at offset 46"));
    for (const QString& Text : { Log, Report }) {
        EXPECT_FALSE(Text.contains(QString::fromLatin1(Marker)));
        EXPECT_FALSE(Text.contains(QString::fromLatin1(Data.toBase64())));
        // A Base64 dump would hide the plain text, so its encoded form is searched too. The first
        // marker starts at byte 3 of the packet (type byte and two length bytes before it), on a
        // 3-byte group boundary, so its encoding would appear unchanged in a dump. Twelve
        // characters cover its first 9 bytes; the end is left out because its encoding depends on
        // what follows.
        EXPECT_FALSE(Text.contains(QString::fromLatin1(Marker.toBase64().left(12))));
    }
}

TEST_F(ServerPacketPipeline, AReceiverThatThrowsEndsOnlyItsPacket)
{
    // The exception passes out of the emit and back through the queue into the packet processor,
    // which handles it like a read error.
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedPingMessage,
        [](const GameserverMessagePing&) { throw std::runtime_error("handler failed"); });
    TCriticalLog Log;
    EXPECT_FALSE(Pipeline.pPacketProcessor->processPacket(packet(QByteArray::fromHex("1D1E"))));
    // The ping is recorded although its handler threw, because the general signal goes out before
    // the typed one. The 1E behind it is dropped with the rest of the packet.
    EXPECT_EQ(receivedTypes(), (std::vector<int> { 29 }));
    ASSERT_EQ(Log.Lines.size(), 2);
    EXPECT_EQ(Log.Lines[0], QStringLiteral("Error while processing network packet handler failed"));
    // Type 30 does not reach the throwing ping handler, so this packet goes through.
    EXPECT_TRUE(Pipeline.pPacketProcessor->processPacket(packet(QByteArray::fromHex("1E"))));
    EXPECT_EQ(receivedTypes(), (std::vector<int> { 29, 30 }));
}

TEST_F(ServerPacketPipeline, AStopDuringAPacketEndsItAndLaterPacketsAreIgnored)
{
    // Stops the processor from inside a message's own signal, while the packet still has a byte to
    // read.
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedPingMessage,
        [this](const GameserverMessagePing&) { Pipeline.pPacketProcessor->setStopped(true); });
    // The ping in the middle still counts, as the stop takes effect before the next message. A
    // stop is no failure, so the result is true.
    EXPECT_TRUE(Pipeline.pPacketProcessor->processPacket(packet(QByteArray::fromHex("1E1D1E"))));
    EXPECT_EQ(receivedTypes(), (std::vector<int> { 30, 29 }));
    // What was read is dropped as after any packet; only the unread rest stays behind.
    EXPECT_EQ(Pipeline.pStream->size(), 1);
    EXPECT_EQ(Pipeline.pStream->pos(), 0);
    // An ignored packet also returns true; that nothing was processed shows in the unchanged count
    // of 2.
    EXPECT_TRUE(Pipeline.pPacketProcessor->processPacket(packet(QByteArray::fromHex("1E"))));
    EXPECT_EQ(Received.size(), 2u);
}

// From the fake server's frames through the client's connection, raw-data processor and translator to the typed
// signals, wired as a live session wires them.
TEST_F(ServerPacketPipeline, BytesFromTheGameServerArriveAsTypedSignalsWithMetadata)
{
    TFakeServerRoad Road(Pipeline, QByteArray::fromHex("00112233445566778899aabbccddeeff"));
    ASSERT_TRUE(Road.listen());
    // The first packet is stamped 5000 and the next one 5001, which makes the two packets
    // distinguishable in the metadata checks.
    Road.NextReceiveTime = 5000;
    std::vector<GameserverMessageLoginChallenge> Challenges;
    std::vector<GameserverMessageLoginSuccess> Successes;
    int Pings = 0;
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedLoginChallengeMessage,
        [&](const GameserverMessageLoginChallenge& Message) { Challenges.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedLoginSuccessMessage,
        [&](const GameserverMessageLoginSuccess& Message) { Successes.push_back(Message); });
    QObject::connect(Pipeline.pQueue.get(), &TProtocolMessageQueue::receivedPingMessage,
        [&](const GameserverMessagePing&) { ++Pings; });

    auto* pPeer = Road.connectClient();
    ASSERT_NE(pPeer, nullptr);
    // The challenge goes out unencrypted, in a frame with sequence number 0.
    pPeer->send(Road.Server.makeClearFrame(0, TFakeServerMessage(31).u32(0xCAFE).u8(7)));
    // Delivery over the connection is asynchronous, so the test has to wait for the result before
    // it checks anything.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Challenges.size() == 1; }));
    EXPECT_EQ(Challenges[0].challenge_word(), 0xCAFEu);
    EXPECT_EQ(Challenges[0].challenge_byte(), 7u);

    // After the login everything is encrypted; this packet is also compressed and holds two messages.
    Road.sendLogin();
    // The first scaled value has 3 decimal places and the number 1000, so it reads as 1000 / 10^3
    // = 1.0. The ping behind the login success shows that this longer message was read to its
    // exact end.
    const QByteArray Messages = TFakeServerMessage(23)
                                    .u32(0x10000001)
                                    .u16(50)
                                    .scaled(3, 1000)
                                    .scaled(0, 0)
                                    .scaled(0, 0)
                                    .boolean(false)
                                    .boolean(true)
                                    .string("url")
                                    .u16(25)
                                    .u8(1)
                                    .bytes()
        + TFakeServerMessage(29).bytes();
    pPeer->send(Road.Server.makeEncryptedFrame(12, Messages, testsupport::TFakeGameServer::ECompression::PerPacket));
    // The ping is the last message of the packet, so once it has arrived the login success has
    // been dispatched too.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Pings == 1; }));
    ASSERT_EQ(Successes.size(), 1u);
    EXPECT_DOUBLE_EQ(Successes[0].speed_formula_a(), 1.0);
    EXPECT_EQ(Successes[0].store_image_base_url(), "url");

    // Challenge, login success and ping. The last two share sequence number 12 because metadata
    // belongs to the packet, not to the single message.
    ASSERT_EQ(Received.size(), 3u);
    EXPECT_EQ(Received[0]->meta_data().receive_time(), 5000);
    EXPECT_EQ(Received[0]->meta_data().sequence_number(), 0u);
    EXPECT_EQ(Received[1]->meta_data().receive_time(), 5001);
    EXPECT_EQ(Received[1]->meta_data().sequence_number(), 12u);
    EXPECT_EQ(Received[2]->meta_data().sequence_number(), 12u);
    // The type stays unprotected for the encrypted frame as well: it does not tell whether a frame
    // was encrypted.
    for (const auto& pMessage : Received) {
        EXPECT_EQ(pMessage->meta_data().connection_type(), CONNECTION_TYPE_UNPROTECTED);
    }
    EXPECT_TRUE(Road.Connection.isConnected());

    // A packet with an unknown message is dropped from there on; the connection and the next packet go on.
    pPeer->send(Road.Server.makeEncryptedFrame(13, QByteArray::fromHex("1D051D")));
    pPeer->send(Road.Server.makeEncryptedFrame(14, QByteArray::fromHex("1D")));
    // One ping from before, the first ping of packet 13 and the one of packet 14 make 3. The ping
    // behind the unknown 05 must not count.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Pings == 3; }));
    // Tells the third ping apart from the trailing one of packet 13: had that been dispatched, the
    // count could reach 3 with sequence number 13.
    EXPECT_EQ(Received.back()->meta_data().sequence_number(), 14u);
    EXPECT_TRUE(Road.Connection.isConnected());
}
