/*
 * Tests the inflating of raw deflate data in the two modes that init selects. With true, each
 * payload is a complete deflate stream of its own; with false, one stream runs on through
 * successive payloads, which must then pass through the same helper in the order they were made.
 * Failures surface as a runtime_error that carries the zlib code, and output beyond 65535 bytes
 * counts as one.
 */
#include "shared/io/TCompressionHelper.h"

#include "ProtocolTestData.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using shared::TCompressionHelper;

namespace {

// Turns the outcome into a string, so that tables can compare the error text and an unexpected
// success shows up as "no error".
std::string inflateError(TCompressionHelper& Helper, const QByteArray& Payload)
{
    try {
        Helper.inflate(Payload);
    } catch (const std::runtime_error& Error) {
        return Error.what();
    }
    return "no error";
}

} // namespace

TEST(CompressionHelper, PerPacketPayloadsInflateIndependently)
{
    TCompressionHelper Helper;
    EXPECT_FALSE(Helper.isInitialised());
    ASSERT_EQ(Helper.init(true), 0);
    EXPECT_TRUE(Helper.isInitialised());
    // The first and last messages are equal, so state left by those between would show. 65535
    // bytes is the largest output accepted. An empty message still deflates to a few bytes, unlike
    // an empty payload, which is an error.
    const QByteArray Messages[] = { testdata::sampleContent(700, 1), QByteArray("short"), QByteArray(),
        testdata::sampleContent(65535, 2), testdata::sampleContent(700, 1) };
    for (const QByteArray& Message : Messages) {
        EXPECT_EQ(Helper.inflate(testdata::deflateRaw(Message)), Message) << Message.size();
    }
}

TEST(CompressionHelper, FailedPerPacketPayloadRaisesAndDoesNotPoisonTheNext)
{
    const QByteArray Message = testdata::sampleContent(2000);
    const QByteArray Complete = testdata::deflateRaw(Message);
    QByteArray Corrupt = Complete;
    Corrupt[0] = static_cast<char>(0xFF); // reserved block type
    struct TCase
    {
        const char* Name;
        QByteArray Payload;
        const char* Error;
    };
    // The codes are zlib's: -5 is Z_BUF_ERROR, raised for input that ends too early as well as for
    // output over the limit, and -3 is Z_DATA_ERROR.
    const TCase Cases[] = {
        { "empty", QByteArray(), "Error during inflating (-5)" },
        { "no final block", Complete.left(Complete.size() / 2), "Error during inflating (-5)" },
        { "corrupt", Corrupt, "Error during inflating (-3)" },
        { "over 65535 bytes", testdata::deflateRaw(QByteArray(65536, 'z')), "Error during inflating (-5)" },
    };
    // One helper serves all the cases, so inflating the intact payload after each failure proves
    // that nothing of the failure stays behind.
    TCompressionHelper Helper;
    Helper.init(true);
    for (const TCase& Case : Cases) {
        EXPECT_EQ(inflateError(Helper, Case.Payload), Case.Error) << Case.Name;
        EXPECT_EQ(Helper.inflate(Complete), Message) << "after " << Case.Name;
    }
}

TEST(CompressionHelper, StreamPiecesInflateInOrderWithBackReferencesAcrossPieces)
{
    const QByteArray First = testdata::sampleContent(1500, 7);
    // Repeats 1000 bytes of the first message, which deflate can replace by short references into
    // the first piece's output.
    const QByteArray Second = First.left(1000) + QByteArray("tail of the second message");
    const QByteArray Third("a third, unrelated message");
    const std::vector<QByteArray> Pieces = testdata::deflateStreamPieces({ First, Second, Third });
    // The second piece only makes sense with the first piece's window.
    ASSERT_LT(Pieces[1].size(), 100);
    TCompressionHelper Helper;
    ASSERT_EQ(Helper.init(false), 0);
    EXPECT_EQ(Helper.inflate(Pieces[0]), First);
    EXPECT_EQ(Helper.inflate(Pieces[1]), Second);
    EXPECT_EQ(Helper.inflate(Pieces[2]), Third);
}

TEST(CompressionHelper, StreamPieceFailures)
{
    TCompressionHelper Helper;
    // In stream mode zlib's Z_STREAM_END, code 1, is a failure, whereas a per-packet payload has
    // to reach it.
    Helper.init(false);
    EXPECT_EQ(inflateError(Helper, QByteArray()), "Error during inflating (-5)");
    // A piece that ends the deflate stream: the connection's stream never ends.
    EXPECT_EQ(inflateError(Helper, testdata::deflateRaw("final")), "Error during inflating (1)");
}

TEST(CompressionHelper, OversizedStreamPieceFailsButKeepsTheStreamInStep)
{
    const QByteArray Large = testdata::sampleContent(70000, 3);
    const QByteArray Next = Large.mid(100, 3000) + QByteArray("and more");
    const std::vector<QByteArray> Pieces = testdata::deflateStreamPieces({ "hello", Large, Next });
    TCompressionHelper Helper;
    Helper.init(false);
    EXPECT_EQ(Helper.inflate(Pieces[0]), QByteArray("hello"));
    // The output is refused, yet the piece has to be consumed to its end: the next one continues
    // the same stream and could not be decoded from a point midway.
    EXPECT_EQ(inflateError(Helper, Pieces[1]), "Error during inflating (-5)");
    EXPECT_EQ(Helper.inflate(Pieces[2]), Next);
}

TEST(CompressionHelper, SecondInitKeepsTheStreamAndSwitchesTheMode)
{
    const std::vector<QByteArray> Pieces = testdata::deflateStreamPieces({ "one", "two" });
    TCompressionHelper Helper;
    Helper.init(false);
    EXPECT_EQ(Helper.inflate(Pieces[0]), QByteArray("one"));
    // A repeated init must not reset the stream, since the second piece continues the one that the
    // first began.
    EXPECT_EQ(Helper.init(false), 0);
    EXPECT_EQ(Helper.inflate(Pieces[1]), QByteArray("two"));
    EXPECT_EQ(Helper.init(true), 0);
    EXPECT_EQ(Helper.inflate(testdata::deflateRaw("whole")), QByteArray("whole"));
    // Back in per-packet mode, a stream piece fails like a payload without a final block.
    EXPECT_EQ(inflateError(Helper, testdata::deflateStreamPieces({ "piece" })[0]), "Error during inflating (-5)");
}

TEST(CompressionHelper, InflateBeforeInitRaises)
{
    TCompressionHelper Helper;
    // The code -2 is zlib's Z_STREAM_ERROR, here for a stream that was never set up.
    EXPECT_EQ(inflateError(Helper, testdata::deflateRaw("x")), "Error during inflating (-2)");
}

TEST(CompressionHelper, TruncatedPerPacketPayloadNeverInflatesPartly)
{
    const QByteArray Message = testdata::sampleContent(3000, 8);
    const QByteArray Complete = testdata::deflateRaw(Message);
    TCompressionHelper Helper;
    Helper.init(true);
    // Tries each cut from 0 bytes up to one byte short of the whole. Near the end much of the
    // message may already be decoded, but the caller must get an exception and not that part.
    for (int Length = 0; Length < Complete.size(); ++Length) {
        EXPECT_THROW(Helper.inflate(Complete.left(Length)), std::runtime_error) << Length;
    }
    EXPECT_EQ(Helper.inflate(Complete), Message);
}
