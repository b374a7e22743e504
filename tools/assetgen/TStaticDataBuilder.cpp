/*
 * Encodes records as protocol-buffer bytes without generated classes. varint is the base,
 * varintField and bytesField put a field key before a value, and a nested message is built as a
 * byte array of its own first, because its length precedes it. Each record method appends one
 * top-level field to m_Bytes, so the records stand in call order. monster and houseMapArea both
 * use top-level field 1 with different contents, so the two kinds of file need separate builders.
 */
#include "assetgen/TStaticDataBuilder.h"

namespace assetgen {

// Seven bits per byte, lowest group first, the high bit saying that more follow. 150 becomes 0x96
// 0x01, and 0 still takes one byte.
QByteArray TStaticDataBuilder::varint(quint64 Value)
{
    QByteArray Bytes;
    do {
        auto Byte = static_cast<char>(Value & 0x7F);
        Value >>= 7;
        if (Value != 0) {
            Byte = static_cast<char>(Byte | 0x80);
        }
        Bytes.append(Byte);
    } while (Value != 0);
    return Bytes;
}

QByteArray TStaticDataBuilder::varintField(int Number, quint64 Value)
{
    // The key is the field number shifted left by three; the low three bits hold the wire type,
    // here 0 for a varint. Field 4 has the key 0x20.
    return varint(static_cast<quint64>(Number) << 3) + varint(Value);
}

QByteArray TStaticDataBuilder::bytesField(int Number, const QByteArray& Content)
{
    // Wire type 2 announces a length in bytes, which is why text is turned into UTF-8 before it
    // comes here. Field 2 with "ab" becomes 0x12 0x02 0x61 0x62.
    return varint((static_cast<quint64>(Number) << 3) | 2) + varint(static_cast<quint64>(Content.size())) + Content;
}

QByteArray TStaticDataBuilder::outfit(const TOutfit& Outfit)
{
    // Zeros are written too: an outfit left at its defaults still carries four colour fields of
    // two bytes each.
    const QByteArray Colors = varintField(1, Outfit.head) + varintField(2, Outfit.torso) + varintField(3, Outfit.legs)
        + varintField(4, Outfit.detail);
    return varintField(1, Outfit.lookType) + bytesField(2, Colors) + varintField(3, Outfit.addons)
        + varintField(4, Outfit.objectLookType);
}

QByteArray TStaticDataBuilder::monsterBody(quint32 RaceId, const QString& Name, const TOutfit& Outfit)
{
    return varintField(1, RaceId) + bytesField(2, Name.toUtf8()) + bytesField(3, outfit(Outfit));
}

TStaticDataBuilder& TStaticDataBuilder::monster(quint32 RaceId, const QString& Name, const TOutfit& Outfit)
{
    m_Bytes += bytesField(1, monsterBody(RaceId, Name, Outfit));
    return *this;
}

TStaticDataBuilder& TStaticDataBuilder::boss(quint32 RaceId, const QString& Name, const TOutfit& Outfit, bool Unlisted)
{
    // The extra field is joined to the body inside bytesField, so that the record's length covers
    // it; outside, it would be read as a top-level field.
    m_Bytes += bytesField(4, monsterBody(RaceId, Name, Outfit) + varintField(4, Unlisted ? 1 : 0));
    return *this;
}

TStaticDataBuilder& TStaticDataBuilder::achievement(
    quint32 Id, const QString& Name, const QString& Description, quint32 Grade)
{
    m_Bytes += bytesField(2,
        varintField(1, Id) + bytesField(2, Name.toUtf8()) + bytesField(3, Description.toUtf8())
            + varintField(4, Grade));
    return *this;
}

TStaticDataBuilder& TStaticDataBuilder::house(quint32 HouseId, const QString& Name, qint32 Rent, quint32 Beds,
    quint32 Size, quint32 X, quint32 Y, quint32 Z, bool Guildhall, const QString& Town, bool Shop)
{
    const QByteArray Position = varintField(1, X) + varintField(2, Y) + varintField(3, Z);
    // A negative int32 travels as its 64-bit two's complement: ten bytes.
    const QByteArray Body = varintField(1, HouseId) + bytesField(2, Name.toUtf8())
        + bytesField(3, QByteArray("about ") + Name.toUtf8())
        + varintField(4, static_cast<quint64>(static_cast<qint64>(Rent))) + varintField(5, Beds)
        + bytesField(6, Position) + varintField(7, Size) + varintField(8, Guildhall ? 1 : 0)
        + bytesField(9, Town.toUtf8()) + varintField(10, Shop ? 1 : 0);
    m_Bytes += bytesField(3, Body);
    return *this;
}

TStaticDataBuilder& TStaticDataBuilder::quest(quint32 Id, const QString& Name)
{
    m_Bytes += bytesField(5, varintField(1, Id) + bytesField(2, Name.toUtf8()));
    return *this;
}

TStaticDataBuilder& TStaticDataBuilder::houseMapArea(quint32 HouseId, quint32 X, quint32 Y, quint32 Z, quint32 Width,
    quint32 Height, quint32 Depth, const QByteArray& Image)
{
    const QByteArray Coordinate = varintField(1, X) + varintField(2, Y) + varintField(3, Z);
    const QByteArray Extent = varintField(1, Width) + varintField(2, Height) + varintField(3, Depth);
    // The picture is wrapped twice: it is field 2 of a message that is itself field 3 of the area.
    const QByteArray Area = bytesField(1, Coordinate) + bytesField(2, Extent) + bytesField(3, bytesField(2, Image));
    m_Bytes += bytesField(1, varintField(1, HouseId) + bytesField(2, Area));
    return *this;
}

} // namespace assetgen
