#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace assetgen {

// Writes static data and static map data files field by field in the protocol-buffer wire format, by hand,
// so the reader is checked against bytes it did not produce.
class TStaticDataBuilder
{
public:
    struct TOutfit
    {
        quint32 lookType = 0;
        quint32 head = 0;
        quint32 torso = 0;
        quint32 legs = 0;
        quint32 detail = 0;
        quint32 addons = 0;
        quint32 objectLookType = 0;
    };

    TStaticDataBuilder& monster(quint32 RaceId, const QString& Name, const TOutfit& Outfit);
    TStaticDataBuilder& boss(quint32 RaceId, const QString& Name, const TOutfit& Outfit, bool Unlisted);
    TStaticDataBuilder& achievement(quint32 Id, const QString& Name, const QString& Description, quint32 Grade);
    TStaticDataBuilder& house(quint32 HouseId, const QString& Name, qint32 Rent, quint32 Beds, quint32 Size, quint32 X,
        quint32 Y, quint32 Z, bool Guildhall, const QString& Town, bool Shop);
    TStaticDataBuilder& quest(quint32 Id, const QString& Name);
    // One house picture of the static map data file.
    TStaticDataBuilder& houseMapArea(quint32 HouseId, quint32 X, quint32 Y, quint32 Z, quint32 Width, quint32 Height,
        quint32 Depth, const QByteArray& Image);

    QByteArray bytes() const { return m_Bytes; }

    static QByteArray varint(quint64 Value);
    static QByteArray varintField(int Number, quint64 Value);
    static QByteArray bytesField(int Number, const QByteArray& Content);

private:
    static QByteArray outfit(const TOutfit& Outfit);
    static QByteArray monsterBody(quint32 RaceId, const QString& Name, const TOutfit& Outfit);

    QByteArray m_Bytes;
};

} // namespace assetgen
