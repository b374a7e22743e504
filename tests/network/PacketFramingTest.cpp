#include "network/TGameserverNetworkPacket.h"
#include "network/TGameserverNetworkPacketProcessor.h"
#include "network/TGameserverNetworkPacketReader.h"
#include "network/TGameserverNetworkPacketWriter.h"
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TIODeviceWriter.h"
#include "support/TByteFeedDevice.h"
#include "support/TFakeFrameCodec.h"

#include <gtest/gtest.h>

#include <QDataStream>

#include <stdexcept>
#include <vector>

using namespace zarno::network;
using testsupport::TByteFeedDevice;
using testsupport::TFakeFrameCodec;

namespace {

// A frame processor over a device that the test fills, recording what it delivers.
struct TProcessorFixture
{
    TProcessorFixture()
        : pDevice(std::make_shared<TByteFeedDevice>())
        , pReader(std::make_shared<TGameserverNetworkPacketReader>(
              std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pDevice)))
        , Processor(pReader,
              std::make_shared<TGameserverNetworkPacketWriter>(
                  std::make_shared<zarno::shared::TIODeviceWriter>(QDataStream::LittleEndian, pDevice)))
    {
        QObject::connect(&Processor, &TGameserverNetworkPacketProcessor::packetReceived,
            [this](const TGameserverNetworkPacket& Packet) { Packets.push_back(Packet); });
        QObject::connect(&Processor, &TGameserverNetworkPacketProcessor::receiveFailed,
            [this](const QString& Text) { Failures.push_back(Text); });
    }

    std::shared_ptr<TByteFeedDevice> pDevice;
    std::shared_ptr<TGameserverNetworkPacketReader> pReader;
    TGameserverNetworkPacketProcessor Processor;
    std::vector<TGameserverNetworkPacket> Packets;
    QStringList Failures;
};

} // namespace

TEST(PacketReader, HeaderWordGivesSequenceNumberAndCompressionMark)
{
    struct TCase
    {
        const char* Name;
        quint32 HeaderWord;
        TPacketSequenceNumber SequenceNumber;
        EPacketCompression Compression;
    };
    const TCase Cases[] = {
        { "plain", 5, 5, EPacketCompression::None },
        { "per-packet bit", 0x80000005u, 5, EPacketCompression::PerPacket },
        { "stream bit", 0x40000005u, 5, EPacketCompression::Stream },
        { "both bits count as stream", 0xC0000005u, 5, EPacketCompression::Stream },
        { "largest sequence number", 0x3FFFFFFFu, 0x3FFFFFFFu, EPacketCompression::None },
        { "flags never in the number", 0xFFFFFFFFu, 0x3FFFFFFFu, EPacketCompression::Stream },
    };
    for (const TCase& Case : Cases) {
        TProcessorFixture F;
        F.pDevice->feed(TFakeFrameCodec::frame(Case.HeaderWord, "abc"));
        F.Processor.onNewPacketDataAvailable();
        ASSERT_EQ(F.Packets.size(), 1u) << Case.Name;
        EXPECT_EQ(F.Packets[0].SequenceNumber, Case.SequenceNumber) << Case.Name;
        EXPECT_EQ(F.Packets[0].Compression, Case.Compression) << Case.Name;
        EXPECT_EQ(F.Packets[0].Data, "abc") << Case.Name;
        EXPECT_EQ(F.Packets[0].Origin, TGameserverNetworkPacket::OriginGameserver) << Case.Name;
        EXPECT_EQ(F.Packets[0].Encryption, EPacketEncryption::Unencrypted) << Case.Name;
        EXPECT_EQ(F.Packets[0].ReceiveTime, 0) << Case.Name;
    }
}

TEST(PacketReader, TwoFramesInOnePieceComeOutInOneCallInOrder)
{
    TProcessorFixture F;
    F.pDevice->feed(TFakeFrameCodec::frame(1, "first") + TFakeFrameCodec::frame(2, ""));
    F.Processor.onNewPacketDataAvailable();
    ASSERT_EQ(F.Packets.size(), 2u);
    EXPECT_EQ(F.Packets[0].Data, "first");
    EXPECT_EQ(F.Packets[1].SequenceNumber, 2u);
    EXPECT_TRUE(F.Packets[1].Data.isEmpty()); // length 4: an empty payload
    EXPECT_TRUE(F.Failures.isEmpty());
}

TEST(PacketReader, FrameFedByteByByteIsDeliveredOnceWhenComplete)
{
    TProcessorFixture F;
    const QByteArray Frame = TFakeFrameCodec::frame(7, "payload");
    for (int I = 0; I < Frame.size(); ++I) {
        F.pDevice->feed(Frame.mid(I, 1));
        F.Processor.onNewPacketDataAvailable();
        if (I < 5) {
            // A partial header is left where it is.
            EXPECT_FALSE(F.pReader->isHeaderRead());
            EXPECT_EQ(F.pDevice->bytesAvailable(), I + 1);
        }
        EXPECT_EQ(F.Packets.size(), I + 1 == Frame.size() ? 1u : 0u) << "after byte " << I;
    }
    EXPECT_EQ(F.Packets[0].Data, "payload");
    EXPECT_FALSE(F.pReader->getHeader().HeaderRead); // cleared for the next frame
}

TEST(PacketReader, ReadPacketBeforeTheFrameIsThereIsRefused)
{
    TProcessorFixture F;
    F.pDevice->feed(TFakeFrameCodec::frame(1, "abc").left(7));
    F.pReader->readHeader();
    ASSERT_TRUE(F.pReader->isHeaderRead());
    EXPECT_EQ(F.pReader->getHeader().PayloadLength, 3);
    EXPECT_FALSE(F.pReader->isPacketReady());
    try {
        F.pReader->readPacket();
        FAIL() << "no error";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "Packet is not ready");
    }
}

TEST(PacketReader, LengthBelowHeaderSizeStopsReadingWithAnError)
{
    for (quint16 Length : { 0, 1, 2, 3 }) {
        TProcessorFixture F;
        F.pDevice->feed(TFakeFrameCodec::frameWithLength(Length, 1, "") + TFakeFrameCodec::frame(2, "next"));
        F.Processor.onNewPacketDataAvailable();
        EXPECT_TRUE(F.Packets.empty()) << Length;
        EXPECT_EQ(F.Failures, QStringList { QStringLiteral("Invalid packet length %1").arg(Length) });
    }
}

TEST(PacketProcessor, FailingReceiverStopsTheCallButNotLaterReading)
{
    TProcessorFixture F;
    bool Throw = true;
    QObject::connect(&F.Processor, &TGameserverNetworkPacketProcessor::packetReceived, [&Throw] {
        if (Throw) {
            Throw = false;
            throw std::runtime_error("receiver failed");
        }
    });
    F.pDevice->feed(TFakeFrameCodec::frame(1, "a") + TFakeFrameCodec::frame(2, "b"));
    F.Processor.onNewPacketDataAvailable();
    EXPECT_EQ(F.Failures, QStringList { "receiver failed" });
    EXPECT_EQ(F.Packets.size(), 1u);

    // The busy flag was released, so the next call reads on.
    F.Processor.onNewPacketDataAvailable();
    ASSERT_EQ(F.Packets.size(), 2u);
    EXPECT_EQ(F.Packets[1].Data, "b");
}

TEST(PacketProcessor, NestedCallReturnsAtOnce)
{
    TProcessorFixture F;
    std::vector<size_t> SeenDuringNestedCall;
    QObject::connect(&F.Processor, &TGameserverNetworkPacketProcessor::packetReceived, [&] {
        F.Processor.onNewPacketDataAvailable();
        SeenDuringNestedCall.push_back(F.Packets.size());
    });
    F.pDevice->feed(TFakeFrameCodec::frame(1, "a") + TFakeFrameCodec::frame(2, "b"));
    F.Processor.onNewPacketDataAvailable();
    // Each nested call read nothing: the second packet came after the first receiver had returned.
    EXPECT_EQ(SeenDuringNestedCall, (std::vector<size_t> { 1, 2 }));
}

TEST(PacketWriter, WritesLengthAndTheWholeSequenceNumber)
{
    TProcessorFixture F;
    TGameserverNetworkPacket Packet(TGameserverNetworkPacket::OriginClient, "xyz");
    Packet.SequenceNumber = 0xC0000001u; // bits 30 and 31 are part of the number on the way out
    Packet.Compression = EPacketCompression::Stream;
    F.Processor.sendPacket(Packet);
    EXPECT_EQ(F.pDevice->written().toHex(),
        "0700"
        "010000c0"
        "78797a");

    TGameserverNetworkPacket TooLarge(TGameserverNetworkPacket::OriginClient, QByteArray(65532, 'x'));
    EXPECT_THROW(F.Processor.sendPacket(TooLarge), std::invalid_argument);
    TGameserverNetworkPacket Largest(TGameserverNetworkPacket::OriginClient, QByteArray(65531, 'x'));
    F.Processor.sendPacket(Largest);
    EXPECT_EQ(F.pDevice->written().mid(9, 2).toHex(), "ffff");
}
