/*
 * Builds the translator under test on a stream in memory and runs tables of messages through it. A
 * bench links the stream, a little-endian device reader, a protocol reader and the probe; bytes go
 * in through feed, and the stream position tells how far reading got. Both table checks make a new
 * bench for each row, so leftover bytes or translator state cannot reach the next one.
 */
#include "ReaderTestSupport.h"

#include "protocol/TProtocolReader.h"
#include "protocol/TUnencryptedRawMessageStream.h"
#include "shared/io/TIODeviceReader.h"

#include <QDataStream>

#include <gtest/gtest.h>

using namespace zarno::protocol;

TAppearanceTypeSets readerTestAppearanceTypeSets()
{
    std::array<TAppearanceTypeSets::TTypeIdSet, TAppearanceTypeSets::SetCount> Sets;
    Sets[TAppearanceTypeSets::Cumulative] = { testids::Cumulative, testids::CumulativeContainer };
    Sets[TAppearanceTypeSets::Liquid] = { testids::Liquid };
    Sets[TAppearanceTypeSets::Container] = { testids::Container, testids::CumulativeContainer };
    Sets[TAppearanceTypeSets::ShowOffSocket] = { testids::ShowOffSocket };
    Sets[TAppearanceTypeSets::Upgradeable] = { testids::Upgradeable };
    Sets[TAppearanceTypeSets::Wearout] = { testids::Wearout };
    Sets[TAppearanceTypeSets::Expire] = { testids::Expire };
    Sets[TAppearanceTypeSets::ExpireStop] = { testids::ExpireStop };
    Sets[TAppearanceTypeSets::DecoKit] = { testids::DecoKit };
    return TAppearanceTypeSets(Sets);
}

TReaderProbe::TReaderProbe(const TAppearanceTypeSets& Sets, std::shared_ptr<TProtocolReader> pProtocolReader)
    : TProtobufServerMessageTranslator(Sets, std::move(pProtocolReader))
{
}

TReaderBench::TReaderBench()
    : pStream(std::make_shared<zarno::network::TUnencryptedRawMessageStream>())
{
    pStream->open(QIODevice::ReadWrite);
    // The byte order set here is what makes 0A00 in the tables read as 10 rather than 2560.
    auto pDeviceReader = std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, pStream);
    pProbe = std::make_shared<TReaderProbe>(
        readerTestAppearanceTypeSets(), std::make_shared<TProtocolReader>(pDeviceReader));
}

TReaderBench::~TReaderBench() = default;

void TReaderBench::feed(const QByteArray& Bytes)
{
    pStream->appendData(Bytes);
}

qint64 TReaderBench::consumed() const
{
    return pStream->pos();
}

qint64 TReaderBench::remaining() const
{
    // Counts on the stream keeping the bytes already read, so that its size covers everything fed
    // and only the position moves.
    return pStream->size() - pStream->pos();
}

void mapCoordinate(zarno::protobuf::protocol::Coordinate& Record, quint32 X, quint32 Y, quint32 Z)
{
    Record.set_x(X);
    Record.set_y(Y);
    Record.set_z(Z);
}

QByteArray wireBytes(const QByteArray& Wire)
{
    QByteArray Bytes;
    const QList<QByteArray> Parts = Wire.split('\'');
    for (int Index = 0; Index < Parts.size(); ++Index) {
        // Splitting at the quotes puts hex at even places and text at odd ones: 0300'abc' 01 gives
        // 0300, abc and 01, so six bytes. Text at the very start still works, because the part
        // before it is then empty. fromHex skips the spaces.
        Bytes += Index % 2 == 0 ? QByteArray::fromHex(Parts[Index]) : Parts[Index];
    }
    return Bytes;
}

std::string recordHex(const std::string& Serialized)
{
    return QByteArray::fromStdString(Serialized).toHex(' ').toStdString();
}

void checkMessageCases(const std::vector<TMessageCase>& Cases)
{
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(Case.Bytes);
        try {
            const auto pEnvelope = Bench.pProbe->translate();
            EXPECT_EQ(recordHex(pEnvelope->SerializeAsString()), recordHex(Case.ExpectedEnvelope));
        } catch (const std::exception& Error) {
            // A throwing row is recorded as a failure and the loop goes on, so one bad message
            // does not hide the results of the rows after it.
            ADD_FAILURE() << "translating failed: " << Error.what();
        }
        EXPECT_EQ(Bench.remaining(), Case.Unread) << "bytes left unread";
    }
}

void checkClientMessageCases(const std::vector<TMessageCase>& Cases)
{
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        TReaderBench Bench;
        Bench.feed(Case.Bytes);
        try {
            // Only this call differs from checkMessageCases; it reads the bytes as a message sent
            // by the client.
            const auto pEnvelope = Bench.pProbe->translateClientMessage();
            EXPECT_EQ(recordHex(pEnvelope->SerializeAsString()), recordHex(Case.ExpectedEnvelope));
        } catch (const std::exception& Error) {
            ADD_FAILURE() << "translating failed: " << Error.what();
        }
        EXPECT_EQ(Bench.remaining(), Case.Unread) << "bytes left unread";
    }
}
