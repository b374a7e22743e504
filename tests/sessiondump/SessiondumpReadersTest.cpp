#include "TGrowingRecording.h"

#include "sessiondump/TSessiondumpFactory.h"
#include "sessiondump/TSessiondumpMessageReader.h"
#include "sessiondump/TSessiondumpMetadataReader.h"
#include "sessiondump/TSessiondumpPacketReader.h"
#include "sessiondump/TSessiondumpReader.h"
#include "sessiondumpgen/TSessiondumpFileWriter.h"

#include <gtest/gtest.h>

#include <stdexcept>

using sessiondumpgen::TSessiondumpFileWriter;
using sessiondumptest::TGrowingRecording;
using zarno::sessiondump::TSessiondumpMetadataReader;
using zarno::sessiondump::TSessiondumpPacketReader;

namespace {

// Runs Call and returns the text of the std::runtime_error it raises ("" when it raises none).
template <typename TCall> std::string errorOf(TCall Call)
{
    try {
        Call();
    } catch (const std::runtime_error& Error) {
        return Error.what();
    }
    return std::string();
}

} // namespace

TEST(SessiondumpReaders, TheMetadataLoadsOnlyOnceAllItsBytesAreThere)
{
    const QByteArray Head = TSessiondumpFileWriter::fileHeader(TSessiondumpFileWriter::TMetadata());
    TGrowingRecording Recording(Head.left(4));
    Recording.open();
    TSessiondumpMetadataReader Reader(Recording.reader());

    Reader.readHeader();
    EXPECT_FALSE(Reader.isLoaded());
    EXPECT_EQ(Reader.headerSize(), 0);
    EXPECT_EQ(Recording.position(), 0) << "four bytes read nothing";

    Recording.append(Head.mid(4, 1));
    Reader.readHeader();
    EXPECT_FALSE(Reader.isLoaded());
    EXPECT_EQ(Reader.headerSize(), Head.size()) << "five bytes give the length";

    Recording.append(Head.mid(5, Head.size() - 6));
    Reader.readHeader();
    EXPECT_FALSE(Reader.isLoaded()) << "one byte of the block is missing";

    Recording.append(Head.right(1));
    Reader.readHeader();
    ASSERT_TRUE(Reader.isLoaded());
    EXPECT_EQ(Reader.metadata().worldName, QStringLiteral("Emberfall"));
    EXPECT_EQ(Recording.position(), Head.size());
}

TEST(SessiondumpReaders, EachVersionReadsItsOwnFields)
{
    const struct
    {
        const char* pName;
        quint16 Version;
        quint32 Encoding;
        quint32 AssetsVersionNumber;
        QString AssetsVersion;
        bool Extras;
    } Cases[] = {
        { "version 3: no encoding byte, no assets version, no extras", 3, 0, 1234, QString(), false },
        { "version 4: the assets version as a number", 4, 0, 1234, QStringLiteral("1234"), false },
        { "version 5: the extras", 5, 0, 1234, QStringLiteral("1234"), true },
        { "version 6: the encoding byte and the number shown as text", 6, 1, 1234, QStringLiteral("1234"), true },
        { "version 6: the number is signed", 6, 1, 3000000000U, QStringLiteral("-1294967296"), true },
        { "version 4: the highest bit gives the lowest number", 4, 0, 0x80000000U, QStringLiteral("-2147483648"),
            false },
        { "version 7: the assets version as text", 7, 1, 1234, QStringLiteral("assets-of-emberfall"), true },
    };
    for (const auto& Case : Cases) {
        TSessiondumpFileWriter::TMetadata Written;
        Written.version = Case.Version;
        Written.messageEncoding = 1;
        Written.assetsVersion = QStringLiteral("assets-of-emberfall");
        Written.assetsVersionNumber = Case.AssetsVersionNumber;
        Written.recordingTime = 1797000000;
        Written.loginIdentifier = 77;
        Written.extraByte = 5;
        Written.extraText = QStringLiteral("x");
        Written.extraNumber1 = 6;
        Written.extraNumber2 = 7;
        const QByteArray Head = TSessiondumpFileWriter::fileHeader(Written);
        TGrowingRecording Recording(Head + "p");
        Recording.open();
        TSessiondumpMetadataReader Reader(Recording.reader());
        Reader.readHeader();

        ASSERT_TRUE(Reader.isLoaded()) << Case.pName;
        const auto Read = Reader.metadata();
        EXPECT_EQ(Read.version, Case.Version) << Case.pName;
        EXPECT_EQ(Read.clientVersion, 1334u) << Case.pName;
        EXPECT_EQ(Read.messageEncoding, Case.Encoding) << Case.pName;
        EXPECT_EQ(Read.assetsVersion, Case.AssetsVersion) << Case.pName;
        EXPECT_EQ(Read.recordingTime.toSecsSinceEpoch(), 1797000000) << Case.pName;
        EXPECT_EQ(Read.recordingTime.timeSpec(), Qt::LocalTime) << Case.pName;
        EXPECT_EQ(Read.worldName, QStringLiteral("Emberfall")) << Case.pName;
        EXPECT_EQ(Read.loginIdentifier, 77u) << Case.pName;
        EXPECT_EQ(Read.characterName, QStringLiteral("Sera Quillon")) << Case.pName;
        EXPECT_EQ(Read.extraByte, Case.Extras ? 5u : 0u) << Case.pName;
        EXPECT_EQ(Read.extraText, Case.Extras ? QStringLiteral("x") : QString()) << Case.pName;
        EXPECT_EQ(Read.extraNumber2, Case.Extras ? 7 : 0) << Case.pName;
        EXPECT_EQ(Read.metadataLength, Head.size() - 5) << Case.pName;
        // The first packet follows right where the fields end.
        EXPECT_EQ(Recording.position(), Head.size()) << Case.pName;
    }
}

TEST(SessiondumpReaders, AFileHeaderIsCheckedOnceItsFiveBytesAreThere)
{
    const struct
    {
        const char* pName;
        QByteArray Bytes;
        std::string Error;
        qint64 PositionAfter;
    } Cases[] = {
        { "d m q fails only once three bytes have been read", QByteArray("dmq\x05\x00", 5),
            "Magic bytes of sessiondump are invalid", 3 },
        { "four bytes of a wrong magic read nothing", QByteArray("dmq\x05", 4), "", 0 },
        { "a first byte that is wrong still reads all three", QByteArray("xmp\x05\x00", 5),
            "Magic bytes of sessiondump are invalid", 3 },
        { "a length of 0 leaves the metadata unloaded", QByteArray("dmp\x00\x00", 5), "", 5 },
    };
    for (const auto& Case : Cases) {
        TGrowingRecording Recording(Case.Bytes);
        Recording.open();
        TSessiondumpMetadataReader Reader(Recording.reader());
        EXPECT_EQ(errorOf([&] { Reader.readHeader(); }), Case.Error) << Case.pName;
        EXPECT_FALSE(Reader.isLoaded()) << Case.pName;
        EXPECT_EQ(Recording.position(), Case.PositionAfter) << Case.pName;
    }
}

TEST(SessiondumpReaders, AZeroLengthIsFollowedByAnotherTryAtTheNextPosition)
{
    const QByteArray Head = TSessiondumpFileWriter::fileHeader(TSessiondumpFileWriter::TMetadata());
    TGrowingRecording Recording(QByteArray("dmp\x00\x00", 5) + Head);
    Recording.open();
    TSessiondumpMetadataReader Reader(Recording.reader());
    Reader.readHeader();
    EXPECT_FALSE(Reader.isLoaded());
    Reader.readHeader();
    EXPECT_TRUE(Reader.isLoaded());
}

TEST(SessiondumpReaders, AClosedDeviceIsAnError)
{
    TGrowingRecording Recording(TSessiondumpFileWriter::fileHeader(TSessiondumpFileWriter::TMetadata()));
    TSessiondumpMetadataReader Reader(Recording.reader());
    EXPECT_EQ(errorOf([&] { Reader.readHeader(); }), "Sessiondump not openend");
}

TEST(SessiondumpReaders, PacketHeadersAreReadWholeAndChecked)
{
    const struct
    {
        const char* pName;
        QByteArray Bytes;
        std::string Error;
        qint64 PositionAfter;
        bool HeaderRead;
    } Cases[] = {
        { "nine bytes read nothing", TSessiondumpFileWriter::packetHeader(5, 5).left(9), "", 0, false },
        { "a type 1 header", TSessiondumpFileWriter::packetHeader(5, 5), "", 10, true },
        { "a type 2 header is read alike", TSessiondumpFileWriter::packetHeader(5, 5, 2), "", 10, true },
        { "type 0 fails after the magic and the length", TSessiondumpFileWriter::packetHeader(5, 5, 0),
            "Packet type of sessiondump packet is invalid", 6, false },
        { "a wrong magic", QByteArray("q") + TSessiondumpFileWriter::packetHeader(5, 5).mid(1),
            "Magic byte of sessiondump packet is invalid", 1, false },
        { "a length below the type and time bytes", TSessiondumpFileWriter::packetHeader(5, 4),
            "Packet length of sessiondump packet is invalid", 5, false },
        { "a length beyond the maximum", TSessiondumpFileWriter::packetHeader(5, 0xFFFFFFF0u),
            "Packet length of sessiondump packet is invalid", 5, false },
    };
    for (const auto& Case : Cases) {
        TGrowingRecording Recording(Case.Bytes);
        Recording.open();
        TSessiondumpPacketReader Reader(Recording.reader());
        EXPECT_EQ(errorOf([&] { Reader.readPacketHeader(); }), Case.Error) << Case.pName;
        EXPECT_EQ(Reader.isHeaderRead(), Case.HeaderRead) << Case.pName;
        EXPECT_EQ(Recording.position(), Case.PositionAfter) << Case.pName;
    }
}

TEST(SessiondumpReaders, APacketIsCompleteOnlyWithAllItsBytes)
{
    const QByteArray Body(100000, 'x');
    const QByteArray Packet = TSessiondumpFileWriter::packet(1234, { Body });
    TGrowingRecording Recording(Packet.left(Packet.size() - 1));
    Recording.open();
    TSessiondumpPacketReader Reader(Recording.reader());
    Reader.readPacketHeader();
    ASSERT_TRUE(Reader.isHeaderRead());
    const auto Info = Reader.packetInfo();
    EXPECT_EQ(Info.packetLength, 100005u);
    EXPECT_EQ(Info.messageBytes, 100000u);
    EXPECT_EQ(Info.packetType, 1u);
    EXPECT_EQ(Info.time, 1234);
    EXPECT_EQ(Info.startPosition, 0u);
    EXPECT_EQ(Info.firstMessagePosition, 10u);
    EXPECT_EQ(Info.endPosition, 100010u);
    EXPECT_FALSE(Reader.isCompletePacketAvailable()) << "one byte is missing";

    Recording.append(Packet.right(1));
    EXPECT_TRUE(Reader.isCompletePacketAvailable());
    // Once anything of the packet has been read, it is no longer a complete packet to process.
    Recording.reader()->readUInt8();
    EXPECT_FALSE(Reader.isCompletePacketAvailable());

    Reader.skipRestOfPacket();
    EXPECT_FALSE(Reader.isHeaderRead());
    EXPECT_EQ(Reader.packetInfo().packetType, 255u);
    EXPECT_EQ(Recording.position(), Packet.size());
}

TEST(SessiondumpReaders, MessageHeadersLookAtTheFirstByteWithoutConsumingIt)
{
    const QByteArray Bytes = TSessiondumpFileWriter::message(0x6D, QByteArray("\x1D\x01\x02", 3))
        + TSessiondumpFileWriter::message(0x63, QByteArray()) + TSessiondumpFileWriter::message(0x41, "x");
    TGrowingRecording Recording(Bytes);
    Recording.open();
    zarno::sessiondump::TSessiondumpMessageReader Reader(Recording.reader());

    EXPECT_TRUE(Reader.readRawMessageBytes().isEmpty()) << "no header read yet";
    EXPECT_EQ(Recording.position(), 0);

    Reader.readMessageHeader();
    auto Info = Reader.messageInfo();
    EXPECT_TRUE(Info.headerRead);
    EXPECT_EQ(Info.kind, 0x6Du);
    EXPECT_EQ(Info.length, 3);
    EXPECT_EQ(Info.firstByte, 0x1D);
    EXPECT_EQ(Info.startPosition, 3u);
    EXPECT_EQ(Info.endPosition, 6u);
    EXPECT_EQ(Info.time, 0);
    EXPECT_TRUE(Reader.isAtMessageStart());
    EXPECT_EQ(Reader.readRawMessageBytes(), QByteArray("\x1D\x01\x02", 3));
    EXPECT_EQ(Recording.position(), 3) << "the raw bytes are only looked at";
    Recording.reader()->readUInt8();
    EXPECT_TRUE(Reader.isOneByteConsumed());
    Reader.skipRestOfMessage();
    EXPECT_FALSE(Reader.isHeaderRead());

    // An empty body, the last record of its packet, has no first byte to look at.
    Reader.readMessageHeader();
    EXPECT_EQ(Reader.messageInfo().kind, 0x63u);
    EXPECT_TRUE(Reader.isMessageConsumed());
    Reader.skipRestOfMessage();

    EXPECT_EQ(errorOf([&] { Reader.readMessageHeader(); }), "Invalid magic bytes in message header");
}

TEST(SessiondumpReaders, TheReaderOpensReadsAndKnowsItsEnd)
{
    const QByteArray Head = TSessiondumpFileWriter::fileHeader(TSessiondumpFileWriter::TMetadata());
    TGrowingRecording Recording(Head.left(10));
    const auto pFactory = std::make_shared<zarno::sessiondump::TSessiondumpFactory>();
    const auto pReader = pFactory->createReader(Recording.reader());
    EXPECT_EQ(pReader->state(), zarno::sessiondump::TSessiondumpReader::Closed);

    EXPECT_FALSE(pReader->readMetadata().isLoaded);
    EXPECT_EQ(pReader->state(), zarno::sessiondump::TSessiondumpReader::Open);
    Recording.append(Head.mid(10));
    EXPECT_TRUE(pReader->readMetadata().isLoaded);
    EXPECT_EQ(pReader->state(), zarno::sessiondump::TSessiondumpReader::MetadataRead);

    // A device of N bytes is at its end from position N - 1 on; an empty one never is.
    TGrowingRecording Ten(QByteArray(10, 'x'));
    Ten.open();
    const auto pTen = pFactory->createReader(Ten.reader());
    Ten.reader()->seek(8);
    EXPECT_FALSE(pTen->atEnd());
    Ten.reader()->seek(9);
    EXPECT_TRUE(pTen->atEnd());
    TGrowingRecording Empty;
    Empty.open();
    EXPECT_FALSE(pFactory->createReader(Empty.reader())->atEnd());
}

TEST(SessiondumpReaders, AFactoryHandsItselfOnlyWhenSharedOwned)
{
    TGrowingRecording Recording;
    zarno::sessiondump::TSessiondumpFactory Unowned;
    EXPECT_THROW(Unowned.createReader(Recording.reader()), std::bad_weak_ptr);
}
