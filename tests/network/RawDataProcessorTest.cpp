/*
 * Checks the step between a packet's raw payload and its message: sending prepends a two-byte
 * length, fills up to a multiple of 8 and encrypts, while receiving decrypts, strips that length
 * and inflates. The first tests drive the processor directly through a fixture and take their
 * inputs and expected values from the support helpers, not from the processor under test. The wire
 * tests put a fake server, a socket connection and the same fixture in a row, with one key on both
 * ends. The inflater keeps state from packet to packet, so the order of compressed packets matters
 * and failure cases tried on the processor alone get a fresh fixture.
 */
#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketConnection.h"
#include "network/TGameserverNetworkPacketRawDataProcessor.h"
#include "network/TGameserverTCPConnection.h"
#include "shared/io/TCompressionHelper.h"
#include "shared/crypto/TXteaHelper.h"
#include "support/EventLoop.h"
#include "support/TFakeDeflater.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeGameServer.h"
#include "support/TFakeGameServerConnection.h"
#include "support/TFakeXtea.h"

#include <gtest/gtest.h>

#include <QTcpSocket>

#include <stdexcept>
#include <vector>

using namespace zarno::network;
using testsupport::TFakeDeflater;
using testsupport::TFakeFrameCodec;
using testsupport::TFakeGameServer;
using testsupport::TFakeXtea;
using testsupport::waitUntil;
using ECompression = TFakeGameServer::ECompression;

namespace {

// Sixteen bytes, the key size of XTEA. The processor, the fake cipher and the fake server all use
// this value; with different keys the decrypted inner length would be noise.
const QByteArray Key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// Holds the two helpers together with the processor that uses them, so that one fixture stands for
// one session's state.
struct TRawDataFixture
{
    TRawDataFixture()
        : pXtea(std::make_shared<shared::TXteaHelper>(shared::LittleEndian))
        , pInflater(std::make_shared<shared::TCompressionHelper>())
        , Processor(pXtea, pInflater)
    {
        // The helper is shared with the processor, so a key set after the processor was built
        // still takes effect in it.
        pXtea->setKey(Key);
    }

    // Processes the packet in place and returns it, so a test can look at Data afterwards. An
    // exception from the processor passes straight on to the caller.
    TGameserverNetworkPacket received(const QByteArray& Payload, EPacketEncryption Encryption,
        EPacketCompression Compression = EPacketCompression::None)
    {
        TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginGameserver, Payload);
        Packet.Encryption = Encryption;
        Packet.Compression = Compression;
        Processor.processReceivedPacket(Packet);
        return Packet;
    }

    // Builds a payload as the peer would: length, message, filler up to the block size, then
    // encryption. "hello" gives 2 + 5 = 7 bytes, one filler byte and so one block of 8. The filler
    // is fixed, which keeps the payload the same in each run.
    QByteArray encrypted(const QByteArray& Message, char Filler = '\x5a') const
    {
        return TFakeXtea::encrypt(TFakeFrameCodec::padToBlock(TFakeFrameCodec::withInnerLength(Message), Filler), Key);
    }

    std::shared_ptr<::shared::TXteaHelper> pXtea;
    std::shared_ptr<::shared::TCompressionHelper> pInflater;
    // Has to stay below the two helpers: members are initialised in declaration order, and the
    // constructor passes both pointers to this one.
    TGameserverNetworkPacketRawDataProcessor Processor;
};

// Runs the receive road of a session: fake server → packet connection → raw-data processor.
class RawDataOverTheWire : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A failed ASSERT in SetUp makes gtest skip the test body, so no test goes on with pPeer
        // unset.
        ASSERT_TRUE(Server.listen());
        Server.setKey(Key);
        pConnection = std::make_shared<TGameserverNetworkPacketConnection>(
            std::make_shared<TGameserverTCPConnection>(std::make_shared<QTcpSocket>()));
        // The signals are connected before connectToGameserver, so nothing early is missed. The
        // packet is taken by value because the processor rewrites its Data. When processing
        // throws, push_back is skipped and the connection reports the text through its error
        // signal.
        QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::packetReceived,
            [this](TGameserverNetworkPacket Packet) {
                Raw.Processor.processReceivedPacket(Packet);
                Messages.push_back(Packet.Data);
            });
        // Errors and disconnects go into one list, so a test can check their order and number as
        // well as their text.
        QObject::connect(pConnection.get(), &TGameserverNetworkPacketConnection::error,
            [this](const QString& Text) { Events << "error: " + Text; });
        QObject::connect(
            pConnection.get(), &TGameserverNetworkPacketConnection::disconnected, [this] { Events << "disconnected"; });
        pConnection->connectToGameserver(QUrl(Server.url()), "line");
        ASSERT_TRUE(Server.waitForConnections(1));
        pPeer = Server.connection(0);
        // The peer must have the opening line before the login is sent. The login is then the
        // first frame it counts, index 0 in receivedFrames().
        ASSERT_TRUE(waitUntil([this] { return pPeer->hasFirstLine(); }));
        // Past the clear login, everything is encrypted.
        TGameserverNetworkPacket Login(TGameserverNetworkPacket::OriginClient, "login");
        Login.Encryption = EPacketEncryption::UnencryptedLogin;
        pConnection->sendPacket(Login);
    }

    // Waits for at least Count messages, so a surplus does not end in a timeout. Tests that need
    // the exact number compare Messages afterwards.
    bool waitForMessages(size_t Count)
    {
        return waitUntil([this, Count] { return Messages.size() >= Count; });
    }

    // Members are destroyed from the bottom up: pConnection goes before Server, Raw and the two
    // lists, so a signal raised while it closes still finds what its lambdas use.
    std::vector<QByteArray> Messages;
    QStringList Events;
    TRawDataFixture Raw;
    TFakeGameServer Server;
    std::shared_ptr<TGameserverNetworkPacketConnection> pConnection;
    // Not owned here. It points to the current connection and has to be set again after each
    // reconnect.
    testsupport::TFakeGameServerConnection* pPeer = nullptr;
};

// Turns an exception into its text so that it can be compared like a value. "no failure" equals
// none of the expected texts, so a call that wrongly succeeds shows up as a mismatch. Exceptions
// of other types are not caught here.
template <typename TException> std::string failureOf(const std::function<void()>& Call)
{
    try {
        Call();
    } catch (const TException& Exception) {
        return Exception.what();
    }
    return "no failure";
}

} // namespace

TEST(RawDataProcessor, SendingAddsInnerLengthAndRandomFillerToAMultipleOf8)
{
    TRawDataFixture F;
    // The sizes lie around the block edge: 6 and 14 fill their blocks exactly with the length and
    // need no filler, 5 needs one byte, and 7 spills over into a second block.
    for (int MessageSize : { 0, 5, 6, 7, 14 }) {
        const QByteArray Message(MessageSize, 'm');
        TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginClient, Message);
        Packet.Encryption = EPacketEncryption::Encrypted;
        F.Processor.processPacketToSend(Packet);
        // Integer division after adding 7 rounds up to whole blocks: for 7 message bytes (2 + 7 +
        // 7) / 8 is 2, so 16 bytes; for 6 it is 15 / 8 = 1, so 8.
        const int Expected = (2 + MessageSize + 7) / 8 * 8;
        ASSERT_EQ(Packet.Data.size(), Expected) << MessageSize;
        const QByteArray Plain = TFakeXtea::decrypt(Packet.Data, Key);
        EXPECT_EQ(TFakeFrameCodec::innerMessage(Plain), Message) << MessageSize;
    }

    // Seven message bytes need seven filler bytes, drawn at random each time.
    QSet<QByteArray> Fillers;
    for (int I = 0; I < 4; ++I) {
        TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginClient, "1234567");
        Packet.Encryption = EPacketEncryption::Encrypted;
        F.Processor.processPacketToSend(Packet);
        // mid(9) skips two length bytes and seven message bytes and leaves the filler. The set
        // merges equal values, so two different fillers among the four are enough to pass.
        Fillers.insert(TFakeXtea::decrypt(Packet.Data, Key).mid(9));
    }
    EXPECT_GT(Fillers.size(), 1);
}

TEST(RawDataProcessor, ClearPacketsToSendGoOutAsBuilt)
{
    TRawDataFixture F;
    // Neither clear mode may add a length or filler. The text has 11 bytes, so filling up to a
    // block would change its size.
    for (EPacketEncryption Encryption : { EPacketEncryption::UnencryptedLogin, EPacketEncryption::Unencrypted }) {
        TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginClient, "login block");
        Packet.Encryption = Encryption;
        F.Processor.processPacketToSend(Packet);
        EXPECT_EQ(Packet.Data, "login block");
    }
}

TEST(RawDataProcessor, ReceivedPayloadsLoseTheirInnerLengthAndWhatFollowsIt)
{
    TRawDataFixture F;
    // The length is little endian: 03 00 means 3, so 61 62 63 stays and the two ff bytes behind it
    // are dropped.
    EXPECT_EQ(F.received(QByteArray::fromHex("0300616263ffff"), EPacketEncryption::Unencrypted).Data, "abc");
    EXPECT_EQ(F.received(F.encrypted("hello"), EPacketEncryption::Encrypted).Data, "hello");
    // An empty message still travels as a whole block, a zero length and six filler bytes, and
    // none of these may remain.
    const TGameserverNetworkPacket Empty = F.received(F.encrypted(""), EPacketEncryption::Encrypted);
    EXPECT_EQ(Empty.Data.size(), 0);
    // Too short to hold a length: nothing.
    EXPECT_TRUE(F.received(QByteArray("\x01", 1), EPacketEncryption::Unencrypted).Data.isEmpty());
    EXPECT_TRUE(F.received(QByteArray(), EPacketEncryption::Unencrypted).Data.isEmpty());
}

TEST(RawDataProcessor, StripLengthKeepsWhatIsThereWhenTheLengthOverstates)
{
    TRawDataFixture F;
    // stripLength alone is lenient: 09 00 announces 9 bytes, 3 are there, and those 3 come back.
    // processReceivedPacket refuses the same bytes with an exception, so a direct caller of
    // stripLength does not get that check.
    EXPECT_EQ(F.Processor.stripLength(QByteArray::fromHex("0900616263")), "abc");
    EXPECT_EQ(F.Processor.prependLength("abc").toHex(), "0300616263");
}

TEST(RawDataProcessor, StreamPiecesInflateInOrderWithBackReferencesAcrossThem)
{
    TRawDataFixture F;
    TFakeDeflater Deflater;
    const QByteArray First = "a message that the next piece repeats: " + QByteArray(300, 'x');
    // Of the 348 bytes, the first 339 repeat First, so this piece can be inflated only by an
    // inflater that still remembers the piece before.
    const QByteArray Second = First + " and more";
    // The pieces are deflated in the order in which they are received later, because the deflater
    // carries its history along just as the inflater does.
    const QByteArray Piece1 = Deflater.deflateStreamPiece(First);
    const QByteArray Piece2 = Deflater.deflateStreamPiece(Second);
    EXPECT_LT(Piece2.size(), 40); // it really refers back into the first piece
    EXPECT_EQ(F.received(F.encrypted(Piece1), EPacketEncryption::Encrypted, EPacketCompression::Stream).Data, First);
    EXPECT_EQ(F.received(F.encrypted(Piece2), EPacketEncryption::Encrypted, EPacketCompression::Stream).Data, Second);
    // The first compressed packet chose stream mode for good: a piece marked per-packet continues the stream.
    const QByteArray Piece3 = Deflater.deflateStreamPiece("third");
    EXPECT_EQ(
        F.received(F.encrypted(Piece3), EPacketEncryption::Encrypted, EPacketCompression::PerPacket).Data, "third");
}

TEST(RawDataProcessor, PerPacketPayloadsInflateIndependently)
{
    TRawDataFixture F;
    const QByteArray Content(2000, 'p');
    // The same content goes twice through one processor. If the first payload left anything behind
    // in the inflater, the second would fail or come out wrong.
    for (int I = 0; I < 2; ++I) {
        EXPECT_EQ(F.received(F.encrypted(TFakeDeflater::deflatePerPacket(Content)), EPacketEncryption::Encrypted,
                       EPacketCompression::PerPacket)
                      .Data,
            Content);
    }
    // A clear compressed packet is handled alike.
    EXPECT_EQ(F.received(TFakeFrameCodec::withInnerLength(TFakeDeflater::deflatePerPacket("clear")),
                   EPacketEncryption::Unencrypted, EPacketCompression::PerPacket)
                  .Data,
        "clear");
}

TEST(RawDataProcessor, FailuresRaiseTheirTextsAndLeaveThePacketAsItWas)
{
    // Text is the whole exception text. The number in brackets depends on the cause: -3 for
    // corrupt data, -5 when the input ends before the stream does.
    struct TCase
    {
        const char* Name;
        QByteArray Payload;
        EPacketEncryption Encryption;
        EPacketCompression Compression;
        std::string Text;
    };
    TFakeDeflater Deflater;
    // This data has a proper end, which per-packet mode requires and stream mode refuses, so it
    // serves as the bad input of the last check.
    const QByteArray Finished = TFakeDeflater::deflatePerPacket("ends the stream");
    // The inner length is checked against what follows it. In the second case an 8-byte block
    // holds 2 length bytes and 6 others, so a length of 7 is one too many; in the third, 5 bytes
    // leave 3 against an announced 9.
    const TCase Cases[] = {
        { "encrypted payload not a multiple of 8", QByteArray(12, 'e'), EPacketEncryption::Encrypted,
            EPacketCompression::None, "Wrong size of data to decrypt" },
        { "encrypted inner length beyond the block", TFakeXtea::encrypt(QByteArray::fromHex("0700616263646566"), Key),
            EPacketEncryption::Encrypted, EPacketCompression::None,
            "Inner packet length 7 exceeds the 6 bytes present" },
        { "clear inner length beyond the payload", QByteArray::fromHex("0900616263"), EPacketEncryption::Unencrypted,
            EPacketCompression::None, "Inner packet length 9 exceeds the 3 bytes present" },
        { "corrupt per-packet data", TFakeFrameCodec::withInnerLength(QByteArray::fromHex("ffffffff")),
            EPacketEncryption::Unencrypted, EPacketCompression::PerPacket, "Error during inflating (-3)" },
        { "per-packet stream without its end", TFakeFrameCodec::withInnerLength(Deflater.deflateStreamPiece("open")),
            EPacketEncryption::Unencrypted, EPacketCompression::PerPacket, "Error during inflating (-5)" },
        { "empty per-packet payload", TFakeFrameCodec::withInnerLength(""), EPacketEncryption::Unencrypted,
            EPacketCompression::PerPacket, "Error during inflating (-5)" },
    };
    for (const TCase& Case : Cases) {
        // Each case needs its own processor because the first compressed packet fixes the
        // compression mode for those after it.
        TRawDataFixture F;
        TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginGameserver, Case.Payload);
        Packet.Encryption = Case.Encryption;
        Packet.Compression = Case.Compression;
        EXPECT_EQ(failureOf<std::exception>([&] { F.Processor.processReceivedPacket(Packet); }), Case.Text)
            << Case.Name;
        // Data may be replaced only after the last step has succeeded. The inflating cases fail
        // when the length is already stripped, yet the payload must still be complete with its
        // length.
        EXPECT_EQ(Packet.Data, Case.Payload) << Case.Name;
    }

    // Stream mode: a piece that ends the deflate stream cannot be continued.
    TRawDataFixture F;
    // Encryption stays at its default, which has to be a clear mode for this unpadded payload to
    // reach the inflater.
    TGameserverNetworkPacket Packet(
        TGameserverNetworkPacket::OriginGameserver, TFakeFrameCodec::withInnerLength(Finished));
    Packet.Compression = EPacketCompression::Stream;
    EXPECT_EQ(
        failureOf<std::exception>([&] { F.Processor.processReceivedPacket(Packet); }), "Error during inflating (1)");
}

TEST_F(RawDataOverTheWire, EncryptedAndCompressedFramesFromTheServerBecomeTheirMessages)
{
    pPeer->send(Server.makeEncryptedFrame(1, "plain"));
    pPeer->send(Server.makeEncryptedFrame(2, "first piece, first piece", ECompression::Stream));
    // The third frame arrives in pieces, so the connection must put it together before it raises
    // packetReceived. Its text repeats words of the second, which lets the stream piece refer
    // back.
    pPeer->sendInPieces(Server.makeEncryptedFrame(3, "second piece, first piece", ECompression::Stream), 3, 1);
    ASSERT_TRUE(waitForMessages(3));
    EXPECT_EQ(Messages, (std::vector<QByteArray> { "plain", "first piece, first piece", "second piece, first piece" }));
    EXPECT_TRUE(Events.isEmpty());

    // What the client encrypts, the server reads.
    TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginClient, "client says");
    Packet.Encryption = EPacketEncryption::Encrypted;
    Packet.SequenceNumber = 1;
    // sendPacket does not encrypt, so the processor has to run first.
    Raw.Processor.processPacketToSend(Packet);
    pConnection->sendPacket(Packet);
    // Two frames: the login sent in SetUp at index 0 and this packet at index 1.
    ASSERT_TRUE(waitUntil([this] { return pPeer->receivedFrames().size() == 2; }));
    EXPECT_EQ(Server.decryptClientMessage(pPeer->receivedFrames()[1]), "client says");
}

TEST_F(RawDataOverTheWire, TransportFailuresCloseTheConnectionOnce)
{
    struct TCase
    {
        const char* Name;
        QByteArray Frame;
        QString Text;
    };
    // Raw is not rebuilt between the rounds, and the one case that reaches the inflater is the
    // last. Its length 04 00 hands ff ff ff ff to the inflater, and the two zero bytes are filler.
    // PerPacketBit is or-ed into the number, so one value carries both.
    const TCase Cases[] = {
        { "payload not a multiple of 8", TFakeFrameCodec::frame(1, QByteArray(12, 'g')),
            "Wrong size of data to decrypt" },
        { "inner length beyond the bytes",
            TFakeFrameCodec::frame(1, TFakeXtea::encrypt(QByteArray::fromHex("ff00616263646566"), Key)),
            "Inner packet length 255 exceeds the 6 bytes present" },
        { "data that does not inflate",
            TFakeFrameCodec::frame(
                TFakeFrameCodec::PerPacketBit | 1, TFakeXtea::encrypt(QByteArray::fromHex("0400ffffffff0000"), Key)),
            "Error during inflating (-3)" },
    };
    for (const TCase& Case : Cases) {
        // Without clearing, the "disconnected" of the previous round would end the wait below at
        // once.
        Messages.clear();
        Events.clear();
        pPeer->send(Server.makeEncryptedFrame(1, "fine"));
        // The bad frame and a good one go out together, so the good one may already be waiting
        // when the failure happens. It must not be delivered any more.
        pPeer->send(Case.Frame + Server.makeEncryptedFrame(2, "never read"));
        ASSERT_TRUE(waitUntil([this] { return Events.contains("disconnected"); })) << Case.Name;
        // Gives a second error, a second disconnect or a late message time to show up before the
        // lists are compared.
        testsupport::processEventsFor(30);
        EXPECT_EQ(Messages.size(), 1u) << Case.Name; // only the packet before the failure
        EXPECT_EQ(Events, (QStringList { "error: " + Case.Text, "disconnected" })) << Case.Name;

        // Next round on a fresh connection and login.
        const int Count = Server.connectionCount();
        // The same connection object is used again, so a transport failure must leave it able to
        // connect.
        pConnection->connectToGameserver(QUrl(Server.url()), "line");
        ASSERT_TRUE(Server.waitForConnections(Count + 1));
        pPeer = Server.connection(Count);
        TGameserverNetworkPacket Login(TGameserverNetworkPacket::OriginClient, "login");
        Login.Encryption = EPacketEncryption::UnencryptedLogin;
        ASSERT_TRUE(waitUntil([this] { return pPeer->hasFirstLine(); }));
        pConnection->sendPacket(Login);
    }
}
