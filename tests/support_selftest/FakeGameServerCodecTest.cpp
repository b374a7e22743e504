/*
 * Compares the fake game server's cipher, framing and compression with fixed bytes or with zlib,
 * not just with their own inverse. Frames are held against literal hex, and deflated data goes
 * through an inflate stream that the test drives itself. One such stream serves both pieces of the
 * streamed case, since a later piece may refer back to the text of an earlier one.
 */
#include "support/TFakeDeflater.h"
#include "support/TFakeFrameCodec.h"
#include "support/TFakeXtea.h"

#include <gtest/gtest.h>

#include <zlib.h>

using testsupport::TFakeDeflater;
using testsupport::TFakeFrameCodec;
using testsupport::TFakeXtea;

namespace {

const QByteArray Key = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");

// Inflates raw deflate independently of the client, with the trailer fed after a stream piece.
QByteArray inflateRaw(z_stream& Stream, const QByteArray& Data, int Flush)
{
    QByteArray Out(65536, '\0');
    Stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(Data.constData()));
    Stream.avail_in = static_cast<uInt>(Data.size());
    Stream.next_out = reinterpret_cast<Bytef*>(Out.data());
    Stream.avail_out = static_cast<uInt>(Out.size());
    const int Result = inflate(&Stream, Flush);
    EXPECT_TRUE(Result == Z_OK || Result == Z_STREAM_END) << Result;
    Out.resize(Out.size() - static_cast<int>(Stream.avail_out));
    return Out;
}

} // namespace

// The fake's cipher is checked against published little-endian XTEA vectors so the client is not tested against
// a second copy of its own mistake.
TEST(FakeGameServerCodec, XteaMatchesKnownVectorsAndRoundTrips)
{
    EXPECT_EQ(TFakeXtea::encrypt(QByteArray(8, '\0'), Key).toHex(), "faf740a94fc99e85");
    EXPECT_EQ(TFakeXtea::encrypt(QByteArray::fromHex("06001d1d1d1d1d1d"), Key).toHex(), "5bfbb0ea9e819b79");
    const QByteArray Plain = QByteArray::fromHex("0102030405060708090a0b0c0d0e0f10");
    EXPECT_EQ(TFakeXtea::decrypt(TFakeXtea::encrypt(Plain, Key), Key), Plain);
}

TEST(FakeGameServerCodec, FramesAndInnerLengthsAreLittleEndian)
{
    // The length 6 counts the four-byte header word and the two payload bytes, but not its own two
    // bytes.
    EXPECT_EQ(TFakeFrameCodec::frame(0x80000005u, "ab").toHex(),
        "060005000080"
        "6162");
    EXPECT_EQ(TFakeFrameCodec::withInnerLength("xyz").toHex(),
        "0300"
        "78797a");
    EXPECT_EQ(TFakeFrameCodec::padToBlock("abc", 'f'), "abcfffff");

    // Two whole frames are followed by the first two bytes of a third. takeFrames removes the
    // whole ones and leaves 0800 in the buffer until the rest arrives.
    QByteArray Buffer = TFakeFrameCodec::frame(1, "one") + TFakeFrameCodec::frame(2, "") + QByteArray::fromHex("0800");
    const auto Frames = TFakeFrameCodec::takeFrames(Buffer);
    ASSERT_EQ(Frames.size(), 2u);
    EXPECT_EQ(Frames[0].Payload, "one");
    EXPECT_EQ(Frames[1].HeaderWord, 2u);
    EXPECT_TRUE(Frames[1].Payload.isEmpty());
    EXPECT_EQ(Buffer.toHex(), "0800");

    bool Complete = true;
    // The inner length announces five bytes and one follows, so the message is empty and Complete
    // turns false.
    EXPECT_TRUE(TFakeFrameCodec::innerMessage(QByteArray::fromHex("0500aa"), &Complete).isEmpty());
    EXPECT_FALSE(Complete);
}

TEST(FakeGameServerCodec, DeflatesPerPacketAndAsOneSyncFlushedStream)
{
    z_stream Stream {};
    // Negative window bits make zlib expect raw deflate, without header or checksum.
    ASSERT_EQ(inflateInit2(&Stream, -15), Z_OK);
    EXPECT_EQ(inflateRaw(Stream, TFakeDeflater::deflatePerPacket("hello hello hello"), Z_FINISH), "hello hello hello");
    inflateEnd(&Stream);

    TFakeDeflater Deflater;
    const QByteArray First = Deflater.deflateStreamPiece("the first piece of the stream");
    const QByteArray Second = Deflater.deflateStreamPiece("the first piece again, by reference");
    // The pieces come without the four bytes that end a sync flush, so the test appends them
    // before inflating.
    EXPECT_FALSE(First.endsWith(QByteArray("\x00\x00\xff\xff", 4)));
    Stream = z_stream {};
    ASSERT_EQ(inflateInit2(&Stream, -15), Z_OK);
    const QByteArray Trailer("\x00\x00\xff\xff", 4);
    EXPECT_EQ(inflateRaw(Stream, First + Trailer, Z_SYNC_FLUSH), "the first piece of the stream");
    EXPECT_EQ(inflateRaw(Stream, Second + Trailer, Z_SYNC_FLUSH), "the first piece again, by reference");
    inflateEnd(&Stream);
}
