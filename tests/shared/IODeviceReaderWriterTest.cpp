/*
 * Checks the binary reader and writer over buffers, files, a local socket and a device fed byte by
 * byte. The writer tests compare the exact bytes produced, and the reader tests start from such
 * bytes or from what the writer left in a shared buffer. Failures arrive as runtime errors whose
 * text carries the byte count and position, so the tests compare that text and then the position.
 * Reader and writer share ownership of the device and close it on destruction only if they opened
 * it, which is why several tests use inner scopes.
 */
#include "shared/io/TIODeviceReader.h"
#include "shared/io/TIODeviceWriter.h"

#include "support/EventLoop.h"
#include "support/TByteFeedDevice.h"

#include <gtest/gtest.h>

#include <QBuffer>
#include <QFile>
#include <QTemporaryFile>
#include <QTcpServer>
#include <QTcpSocket>

#include <functional>
#include <stdexcept>
#include <string>

using zarno::shared::TIODeviceReader;
using zarno::shared::TIODeviceWriter;

namespace {

// The buffer is returned already open, so a reader built on it needs no open call and leaves it
// open when destroyed.
std::shared_ptr<QBuffer> bufferWith(const QByteArray& Content)
{
    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData(Content);
    pBuffer->open(QIODevice::ReadOnly);
    return pBuffer;
}

// Turns the outcome into text that can be compared, for reader and writer alike. Only
// std::runtime_error is caught; another exception type passes through and fails the test.
std::string readerErrorOf(const std::function<void()>& Operation)
{
    try {
        Operation();
    } catch (const std::runtime_error& Error) {
        return Error.what();
    }
    return "no error";
}

} // namespace

TEST(IODeviceWriter, WritesLittleEndianFieldsAndLatin1Strings)
{
    auto pBuffer = std::make_shared<QBuffer>();
    TIODeviceWriter Writer(QDataStream::LittleEndian, pBuffer);
    ASSERT_TRUE(Writer.open(QIODevice::WriteOnly));
    Writer.writeUInt8(0xAB);
    Writer.writeUInt16(0x1234);
    Writer.writeUInt32(0x01020304);
    Writer.writeUInt64(0x0102030405060708ull);
    Writer.writeBool(true);
    Writer.writeBool(false);
    // The length counts characters and each takes one Latin-1 byte, giving 02 68 e9; in UTF-8 the
    // accented letter alone would take two bytes.
    Writer.writeString8(QStringLiteral("h\u00e9"));
    // The same layout with a two-byte length, which follows the byte order of the stream: 03 00,
    // then the text.
    Writer.writeString16(QStringLiteral("abc"));
    Writer.writeBytes(QByteArray::fromHex("ff00"));
    EXPECT_EQ(Writer.pos(), Writer.size());
    EXPECT_EQ(pBuffer->data().toHex(),
        QByteArray("ab"
                   "3412"
                   "04030201"
                   "0807060504030201"
                   "01"
                   "00"
                   "0268e9"
                   "0300616263"
                   "ff00"));
}

TEST(IODeviceWriter, StringLongerThanItsLengthFieldIsRefused)
{
    auto pBuffer = std::make_shared<QBuffer>();
    TIODeviceWriter Writer(QDataStream::LittleEndian, pBuffer);
    Writer.open(QIODevice::WriteOnly);
    // 256 is the first length that one byte cannot hold. The check has to come before the length
    // is written, or a refused string would leave a stray prefix in the stream; the size of 0
    // below shows that neither refusal wrote anything.
    EXPECT_EQ(readerErrorOf([&] { Writer.writeString8(QString(256, 'x')); }),
        "string of 256 characters does not fit a length field of at most 255");
    EXPECT_EQ(readerErrorOf([&] { Writer.writeString16(QString(65536, 'x')); }),
        "string of 65536 characters does not fit a length field of at most 65535");
    EXPECT_EQ(pBuffer->size(), 0);
    // The longest strings that still fit, each preceded by its length field of one or two bytes.
    Writer.writeString8(QString(255, 'x'));
    Writer.writeString16(QString(65535, 'y'));
    EXPECT_EQ(pBuffer->size(), 1 + 255 + 2 + 65535);
}

TEST(IODeviceWriter, WritesAgainOnceTheDeviceIsOpenAfterAFailedWrite)
{
    auto pBuffer = std::make_shared<QBuffer>();
    TIODeviceWriter Writer(QDataStream::LittleEndian, pBuffer);
    // Not open: the write goes nowhere and nothing is reported.
    Writer.writeUInt16(0xDEAD);
    Writer.writeBytes("lost");
    ASSERT_TRUE(Writer.open(QIODevice::WriteOnly));
    // The earlier failure must not stick to the stream: the output begins with 34 12, with no
    // trace of the lost writes, and goes on with 02 6f 6b for the string and 21 for the raw byte.
    Writer.writeUInt16(0x1234);
    Writer.writeString8(QStringLiteral("ok"));
    Writer.writeBytes("!");
    EXPECT_EQ(pBuffer->data().toHex(), QByteArray("3412026f6b21"));
}

TEST(IODeviceReader, ReadsWhatTheWriterWrote)
{
    auto pBuffer = std::make_shared<QBuffer>();
    {
        // The writer has to be gone before the reader opens the same buffer, since its destructor
        // closes it.
        TIODeviceWriter Writer(QDataStream::LittleEndian, pBuffer);
        Writer.open(QIODevice::WriteOnly);
        Writer.writeUInt8(0xFE);
        Writer.writeUInt16(0xFFFE);
        Writer.writeUInt32(0xFFFFFFFE);
        Writer.writeUInt64(0xFFFFFFFFFFFFFFFEull);
        // From here the top bit alone is set in each width. These are read back as signed values,
        // where that pattern is the smallest number, for example 0x80 as -128.
        Writer.writeUInt8(0x80);
        Writer.writeUInt16(0x8000);
        Writer.writeUInt32(0x80000000);
        Writer.writeUInt64(0x8000000000000000ull);
        Writer.writeBool(true);
        // Read back as a bool: a nonzero byte other than 1 also counts as true.
        Writer.writeUInt8(7);
        Writer.writeString8(QStringLiteral("\u00e9t\u00e9"));
        Writer.writeString16(QStringLiteral("abc"));
    }
    EXPECT_FALSE(pBuffer->isOpen()); // the writer closes what it opened
    TIODeviceReader Reader(QDataStream::LittleEndian, pBuffer);
    ASSERT_TRUE(Reader.open(QIODevice::ReadOnly));
    EXPECT_EQ(Reader.readUInt8(), 0xFE);
    EXPECT_EQ(Reader.readUInt16(), 0xFFFE);
    EXPECT_EQ(Reader.readUInt32(), 0xFFFFFFFEu);
    EXPECT_EQ(Reader.readUInt64(), 0xFFFFFFFFFFFFFFFEull);
    EXPECT_EQ(Reader.readInt8(), -128);
    EXPECT_EQ(Reader.readInt16(), -32768);
    EXPECT_EQ(Reader.readInt32(), std::numeric_limits<qint32>::min());
    EXPECT_EQ(Reader.readInt64(), std::numeric_limits<qint64>::min());
    EXPECT_TRUE(Reader.readBool());
    EXPECT_TRUE(Reader.readBool());
    EXPECT_EQ(Reader.readString8(), QStringLiteral("\u00e9t\u00e9"));
    EXPECT_EQ(Reader.readString16(), QStringLiteral("abc"));
    EXPECT_EQ(Reader.bytesAvailable(), 0);
}

// The count in the message is what the failing step asked for, and the position is where that step
// began. A step that fails consumes nothing, but fields read before it stay consumed: for aa 03 00
// 61 62 the first byte and the two-byte length are gone, so the three characters are missed at
// position 3.
TEST(IODeviceReader, ShortageRaisesWithoutConsuming)
{
    struct TCase
    {
        const char* Name;
        const char* Content; // hex; the first byte is read before the operation
        std::function<void(TIODeviceReader&)> Operation;
        const char* Error;
        // Stays at 1 unless the operation reads a length or precision byte before it runs short.
        qint64 PositionAfter;
    };
    // A skip counts as a request for the distance: from 1 to 5 asks for 4 bytes although 2 are
    // left. A double takes its precision byte first, so its four-byte raw value is asked for at
    // position 2.
    const TCase Cases[] = {
        { "uint8", "aa", [](TIODeviceReader& R) { R.readUInt8(); }, "not enough bytes (1) available at position 1", 1 },
        { "uint16", "aa01", [](TIODeviceReader& R) { R.readUInt16(); }, "not enough bytes (2) available at position 1",
            1 },
        { "uint32", "aa010203", [](TIODeviceReader& R) { R.readUInt32(); },
            "not enough bytes (4) available at position 1", 1 },
        { "int64", "aa01020304050607", [](TIODeviceReader& R) { R.readInt64(); },
            "not enough bytes (8) available at position 1", 1 },
        { "string16 keeps its length read", "aa03006162", [](TIODeviceReader& R) { R.readString16(); },
            "not enough bytes (3) available at position 3", 3 },
        { "string8 with a length far beyond the data", "aaff61", [](TIODeviceReader& R) { R.readString8(); },
            "not enough bytes (255) available at position 2", 2 },
        { "bytes", "aa0102", [](TIODeviceReader& R) { R.readBytes(3); }, "not enough bytes (3) available at position 1",
            1 },
        { "negative count", "aa0102", [](TIODeviceReader& R) { R.readBytes(-1); },
            "not enough bytes (-1) available at position 1", 1 },
        { "peek", "aa", [](TIODeviceReader& R) { R.peekUInt8(); }, "not enough bytes (1) available at position 1", 1 },
        { "double without raw value", "aa02c8", [](TIODeviceReader& R) { R.readDouble(); },
            "not enough bytes (4) available at position 2", 2 },
        { "skip beyond the end", "aa0102", [](TIODeviceReader& R) { R.skipTo(5); },
            "not enough bytes (4) available at position 1", 1 },
        { "skip backwards", "aa0102", [](TIODeviceReader& R) { R.skipTo(0); },
            "can't skip. pos is already bigger than skip position.", 1 },
    };
    for (const TCase& Case : Cases) {
        TIODeviceReader Reader(QDataStream::LittleEndian, bufferWith(QByteArray::fromHex(Case.Content)));
        // Moves off position 0, so a message or position that ignored earlier reads would show up.
        Reader.readUInt8();
        EXPECT_EQ(readerErrorOf([&] { Case.Operation(Reader); }), Case.Error) << Case.Name;
        EXPECT_EQ(Reader.pos(), Case.PositionAfter) << Case.Name;
    }
}

TEST(IODeviceReader, DoubleIsShiftedRawValueOverPowerOfTen)
{
    struct TCase
    {
        quint8 Precision;
        quint32 Raw;
        double Value;
    };
    // The value is (Raw - 2147483647) / 10^Precision. With precision 2, 2147483847 gives 200 / 100
    // = 2.0; with precision 1, the largest raw value gives 2147483648 / 10 = 214748364.8, which is
    // beyond the signed 32-bit range before the division.
    const TCase Cases[] = { { 2, 2147483847u, 2.0 }, { 2, 2147483447u, -2.0 }, { 0, 0, -2147483647.0 },
        { 3, 2147483647u, 0.0 }, { 1, 4294967295u, 214748364.8 } };
    for (const TCase& Case : Cases) {
        auto pBuffer = std::make_shared<QBuffer>();
        TIODeviceWriter Writer(QDataStream::LittleEndian, pBuffer);
        Writer.open(QIODevice::WriteOnly);
        Writer.writeUInt8(Case.Precision);
        Writer.writeUInt32(Case.Raw);
        pBuffer->close();
        // The reader gets a fresh buffer with a copy of the bytes, so it starts at position 0 and
        // does not depend on the writer, which is still alive.
        TIODeviceReader Reader(QDataStream::LittleEndian, bufferWith(pBuffer->data()));
        EXPECT_DOUBLE_EQ(Reader.readDouble(), Case.Value) << Case.Raw;
    }
}

TEST(IODeviceReader, PeekSkipAndPositionQueries)
{
    TIODeviceReader Reader(QDataStream::LittleEndian, bufferWith(QByteArray::fromHex("0102030405")));
    EXPECT_EQ(Reader.peekUInt8(), 1);
    // Asked twice to show that peeking leaves the position alone.
    EXPECT_EQ(Reader.peekUInt8(), 1);
    EXPECT_EQ(Reader.peekBytes(3).toHex(), QByteArray("010203"));
    EXPECT_TRUE(Reader.hasBytes(5));
    EXPECT_FALSE(Reader.hasBytes(6));
    Reader.skipTo(3);
    EXPECT_EQ(Reader.pos(), 3);
    // Two of the five bytes are still unread at position 3; after one more read a single byte
    // remains and the answer changes.
    EXPECT_FALSE(Reader.isAtLastByte());
    EXPECT_EQ(Reader.readUInt8(), 4);
    EXPECT_TRUE(Reader.isAtLastByte());
    // Going back is allowed through seek, whereas skipTo raises an error for it.
    EXPECT_TRUE(Reader.seek(0));
    EXPECT_EQ(Reader.readUInt16(), 0x0201);
    EXPECT_EQ(Reader.size(), 5);

    TIODeviceReader Empty(QDataStream::LittleEndian, bufferWith(QByteArray()));
    // An empty device has no last byte, so position 0 does not count as one.
    EXPECT_FALSE(Empty.isAtLastByte());
    EXPECT_TRUE(Empty.hasBytes(0));
}

TEST(IODeviceReader, AvailabilityBeyondTheScratchBuffer)
{
    // Ten bytes past 1 MiB, so an availability check capped at that amount would give a wrong
    // answer for Size.
    const int Size = 1048576 + 10;
    TIODeviceReader Reader(QDataStream::LittleEndian, bufferWith(QByteArray(Size, 'x')));
    EXPECT_TRUE(Reader.hasBytes(Size));
    EXPECT_FALSE(Reader.hasBytes(Size + 1));
    EXPECT_EQ(Reader.readBytes(Size).size(), Size);
}

// A frame arriving a byte at a time: asking whether the whole frame is there must not copy what is there so far,
// or reassembling a 64 KiB frame costs 64 KiB per byte.
TEST(IODeviceReader, AskingForAFrameStillArrivingReadsNothing)
{
    // Adds up the bytes asked for, not those delivered, so even a read that yields nothing is
    // noticed.
    class TCountingDevice : public testsupport::TByteFeedDevice
    {
    public:
        qint64 Requested = 0;

    protected:
        qint64 readData(char* pData, qint64 MaxSize) override
        {
            Requested += MaxSize;
            return TByteFeedDevice::readData(pData, MaxSize);
        }
    };
    auto pDevice = std::make_shared<TCountingDevice>();
    TIODeviceReader Reader(QDataStream::LittleEndian, pDevice);
    const int FrameSize = 4096;
    // Stops one byte short of the frame, so each of the 4095 rounds must report a shortage, once
    // as false and once as an exception.
    for (int Delivered = 1; Delivered < FrameSize; ++Delivered) {
        pDevice->feed(QByteArray(1, 'f'));
        ASSERT_FALSE(Reader.hasBytes(FrameSize)) << Delivered;
        ASSERT_THROW(Reader.ensureAvailable(FrameSize), std::runtime_error);
    }
    // Has to be checked before the final readBytes, which does read from the device.
    EXPECT_EQ(pDevice->Requested, 0);
    pDevice->feed(QByteArray(1, 'f'));
    EXPECT_TRUE(Reader.hasBytes(FrameSize));
    EXPECT_EQ(Reader.readBytes(FrameSize), QByteArray(FrameSize, 'f'));
}

TEST(IODeviceReader, BigEndianOrderWhenAskedFor)
{
    // The same kind of fields with the high byte first: 12 34 is 0x1234 and 00 00 00 01 is 1; the
    // last byte stays unread.
    TIODeviceReader Reader(QDataStream::BigEndian, bufferWith(QByteArray::fromHex("12340000000102")));
    EXPECT_EQ(Reader.readUInt16(), 0x1234);
    EXPECT_EQ(Reader.readUInt32(), 1u);
}

TEST(IODeviceReader, UnconnectedSocketIsReportedBeforeAnyCount)
{
    auto pSocket = std::make_shared<QTcpSocket>();
    TIODeviceReader Reader(QDataStream::LittleEndian, pSocket);
    EXPECT_EQ(readerErrorOf([&] { Reader.readUInt8(); }), "attempting to read from unconnected socket");
    // Zero bytes would be available anywhere, so this shows that the socket state is checked
    // before the count.
    EXPECT_EQ(readerErrorOf([&] { Reader.readBytes(0); }), "attempting to read from unconnected socket");
}

TEST(IODeviceReader, ConnectedSocketReadsOnlyWhatHasArrived)
{
    QTcpServer Server;
    // Without a port argument the system picks a free one, which serverPort then reports.
    ASSERT_TRUE(Server.listen(QHostAddress::LocalHost));
    auto pSocket = std::make_shared<QTcpSocket>();
    pSocket->connectToHost(QHostAddress::LocalHost, Server.serverPort());
    // Both ends have to be ready: the server must have accepted before its peer socket can be
    // fetched, and the client must be connected or the reader would refuse it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Server.hasPendingConnections(); }));
    // The server owns this socket and deletes it together with itself.
    QTcpSocket* pPeer = Server.nextPendingConnection();
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSocket->state() == QAbstractSocket::ConnectedState; }));

    TIODeviceReader Reader(QDataStream::LittleEndian, pSocket);
    pPeer->write(QByteArray::fromHex("030201"));
    // Waits for exactly three bytes; with fewer the reads below would depend on timing.
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSocket->bytesAvailable() == 3; }));
    // The refused read must leave all three bytes in place, since the next one takes 03 02 from
    // the start.
    EXPECT_EQ(readerErrorOf([&] { Reader.readUInt32(); }), "not enough bytes (4) available at position 0");
    EXPECT_EQ(Reader.readUInt16(), 0x0203);
    // The 01 left over joins the new bytes: 01 00 00 00 reads as 1 across two deliveries, then 04
    // remains.
    pPeer->write(QByteArray::fromHex("00000004"));
    ASSERT_TRUE(testsupport::waitUntil([&] { return pSocket->bytesAvailable() == 5; }));
    EXPECT_EQ(Reader.readUInt32(), 1u);
    EXPECT_EQ(Reader.readUInt8(), 4);
}

TEST(IODeviceReader, ClosesOnlyADeviceItOpened)
{
    auto pOpenedOutside = bufferWith("abc");
    {
        // The device was open beforehand, so destroying the reader must not close it under its
        // other user.
        TIODeviceReader Reader(QDataStream::LittleEndian, pOpenedOutside);
        EXPECT_TRUE(Reader.isOpen());
    }
    EXPECT_TRUE(pOpenedOutside->isOpen());

    auto pBuffer = std::make_shared<QBuffer>();
    pBuffer->setData("abc");
    {
        TIODeviceReader Reader(QDataStream::LittleEndian, pBuffer);
        EXPECT_TRUE(Reader.open(QIODevice::ReadOnly));
    }
    EXPECT_FALSE(pBuffer->isOpen());
}

// A recording is read from its file while the download appends to it: what is appended becomes readable, and a
// file cut shorter than the reader last saw fails the read cleanly instead of reading what is gone.
TEST(IODeviceReader, AFileReadWhileItGrowsOrShrinks)
{
    QTemporaryFile Written;
    ASSERT_TRUE(Written.open());
    Written.write(QByteArray::fromHex("0102"));
    // The reader uses its own file handle, so the bytes must leave this one's write buffer before
    // they can be seen there.
    Written.flush();
    auto pFile = std::make_shared<QFile>(Written.fileName());
    TIODeviceReader Reader(QDataStream::LittleEndian, pFile);
    ASSERT_TRUE(Reader.open(QIODevice::ReadOnly));
    // Lets the reader see a size of 2, which the cut below makes outdated.
    EXPECT_TRUE(Reader.hasBytes(2));
    EXPECT_FALSE(Reader.hasBytes(3));

    Written.resize(1);
    EXPECT_EQ(readerErrorOf([&] { Reader.readUInt16(); }), "not enough bytes (2) available at position 0");
    // Peeking has to notice the cut as well, and neither failure may move the position.
    EXPECT_EQ(readerErrorOf([&] { Reader.peekBytes(2); }), "not enough bytes (2) available at position 0");
    EXPECT_EQ(Reader.pos(), 0);
    EXPECT_EQ(Reader.readUInt8(), 0x01);

    // Continues after the surviving byte, so the file becomes 01 03 04 05.
    Written.seek(1);
    Written.write(QByteArray::fromHex("030405"));
    Written.flush();
    // The size seen last ends at the next byte: the file is asked again and has grown.
    EXPECT_FALSE(Reader.isAtLastByte());
    EXPECT_TRUE(Reader.hasBytes(3));
    EXPECT_EQ(Reader.bytesAvailable(), 3);
    EXPECT_EQ(Reader.peekUInt8(), 0x03);
    EXPECT_EQ(Reader.readUInt16(), 0x0403);
    EXPECT_EQ(Reader.pos(), 3);
    // Going back and reading the same bytes again shows that the earlier peek and read left
    // nothing stale.
    EXPECT_TRUE(Reader.seek(1));
    EXPECT_EQ(Reader.readBytes(3), QByteArray::fromHex("030405"));
    // The position now equals the size of 4, so this query also holds once the last byte has been
    // read.
    EXPECT_TRUE(Reader.isAtLastByte());
}
