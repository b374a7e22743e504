/*
 * Checks how basic wire values are decoded: positions, scaled decimals, palette colours,
 * length-prefixed text and reads that run short. Hex bytes are fed into a TServerPipeline whose
 * device reader, protocol reader and translator draw on one stream, so a read through one also
 * moves the others on. The count from remaining() then shows how many bytes a read has used.
 */
#include "ServerPipelineFixture.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protocol/TProtobufServerMessageTranslator.h"
#include "protocol/TProtocolReader.h"
#include "shared/text/ColorCodes.h"
#include "shared/io/TIODeviceReader.h"

#include <gtest/gtest.h>

#include <QColor>

#include <stdexcept>

using namespace zarno::protobuf::protocol;

TEST(ProtocolReader, PositionReadsXItselfOnlyWithoutAPreReadX)
{
    TServerPipeline Pipeline;
    Pipeline.feed(QByteArray::fromHex("647DCE7C07"));
    // The argument 0xFFFF means that no x has been read yet, so five bytes are used: 64 7D is
    // 0x7D64 = 32100, CE 7C is 0x7CCE = 31950, then z.
    auto Full = Pipeline.pProtocolReader->readPosition(0xFFFF);
    EXPECT_EQ(Full.x, 32100);
    EXPECT_EQ(Full.y, 31950);
    EXPECT_EQ(Full.z, 7);
    EXPECT_EQ(Pipeline.remaining(), 0);

    Pipeline.feed(QByteArray::fromHex("CE7C07FF"));
    // With any x already in hand, here 100, only y and z are taken from the stream, so the
    // trailing FF must be left over.
    auto PreRead = Pipeline.pProtocolReader->readPosition(100);
    EXPECT_EQ(PreRead.x, 100);
    EXPECT_EQ(PreRead.y, 31950);
    EXPECT_EQ(PreRead.z, 7);
    EXPECT_EQ(Pipeline.remaining(), 1);
}

TEST(ProtocolReader, ScaledDecimals)
{
    struct TCase
    {
        const char* pHex;
        double Expected;
        double DeviceReaderExpected;
    };
    // A value is one byte of decimal places, then a little-endian uint32 offset by 2147483647. In
    // the first case 0x80000095 is 2147483797, the difference is 150, and two places give 1.5.
    const TCase Cases[] = {
        { "0295000080", 1.5, 1.5 },
        { "0000000000", -2147483647.0, -2147483647.0 },
        // The protocol reader wraps the difference to 32 bits; the device reader does not.
        { "00FFFFFFFF", -2147483648.0, 2147483648.0 },
        { "03E8030080", 0.001 * 1001, 0.001 * 1001 },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pHex);
        TServerPipeline Pipeline;
        // Both readers consume the same stream, so the bytes are fed twice, one copy for each.
        Pipeline.feed(QByteArray::fromHex(Case.pHex) + QByteArray::fromHex(Case.pHex));
        EXPECT_DOUBLE_EQ(Pipeline.pProtocolReader->readDouble(), Case.Expected);
        EXPECT_DOUBLE_EQ(Pipeline.pDeviceReader->readDouble(), Case.DeviceReaderExpected);
    }
}

TEST(ProtocolReader, ColoursComeFromTheWebSafeCube)
{
    struct TCase
    {
        quint8 Index;
        QColor Expected;
    };
    // Below 216 the index is 36 * red + 6 * green + blue, with steps of 51: 35 is 0, 5, 5 and
    // gives (0, 255, 255). From 216 on the colour is black.
    const TCase Cases[] = {
        { 0, QColor(0, 0, 0) },
        { 215, QColor(255, 255, 255) },
        { 35, QColor(0, 255, 255) },
        { 36, QColor(51, 0, 0) },
        { 216, QColor(0, 0, 0) },
        { 255, QColor(0, 0, 0) },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.Index);
        TServerPipeline Pipeline;
        Pipeline.feed(QByteArray(1, static_cast<char>(Case.Index)));
        const QColor Colour = Pipeline.pProtocolReader->readColor();
        EXPECT_EQ(Colour, Case.Expected);
        EXPECT_EQ(Colour.alpha(), 255);
        EXPECT_EQ(zarno::shared::colorFromWebSafeIndex(Case.Index), Case.Expected);
    }
}

TEST(ProtocolReader, StringsAreLatin1OnTheWireAndUtf8InRecords)
{
    TServerPipeline Pipeline;
    // Login error 20 with the text A, e acute, B.
    Pipeline.feed(QByteArray::fromHex("14030041E942"));
    const auto pMessage = Pipeline.pTranslator->translate();
    // The literal is split because a hex escape takes in every hex digit after it, and B is one.
    EXPECT_EQ(pMessage->GetExtension(GameserverMessageLoginError::payload).error_message(),
        "A\xC3\xA9"
        "B");
    EXPECT_EQ(Pipeline.remaining(), 0);

    Pipeline.feed(QByteArray::fromHex("140000"));
    const auto pEmpty = Pipeline.pTranslator->translate();
    // A text of length zero must still set the field, so that it differs from an absent one.
    EXPECT_TRUE(pEmpty->GetExtension(GameserverMessageLoginError::payload).has_error_message());
    EXPECT_EQ(pEmpty->GetExtension(GameserverMessageLoginError::payload).error_message(), "");
    EXPECT_EQ(Pipeline.remaining(), 0);
}

TEST(ProtocolReader, ShortDataFailsWithoutConsuming)
{
    TServerPipeline Pipeline;
    Pipeline.feed(QByteArray::fromHex("AABBCCDD"));
    // Moves the stream to position 2, which the error text below must report along with the 4
    // bytes wanted.
    Pipeline.pDeviceReader->readUInt16();
    try {
        Pipeline.pDeviceReader->readUInt32();
        FAIL() << "a uint32 read from two bytes must fail";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "not enough bytes (4) available at position 2");
    }
    EXPECT_EQ(Pipeline.remaining(), 2);
    EXPECT_THROW(Pipeline.pProtocolReader->readPosition(0xFFFF), std::runtime_error);
}
