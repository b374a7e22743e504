#pragma once

#include <QByteArray>
#include <QImage>
#include <QRect>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::protobuf::map {
class Map;
}

namespace assetgen {

// A map field of a static map file.
struct TStaticMapField
{
    quint32 x = 0;
    quint32 y = 0;
    quint32 z = 0;
};

// Writes static map files (the "map" asset) through the generated record classes.
class TStaticMapBuilder
{
public:
    using TField = TStaticMapField;

    TStaticMapBuilder();
    ~TStaticMapBuilder();

    TStaticMapBuilder& corners(const TField& TopLeft, const TField& BottomRight);
    // Type 1 an area, 2 a subarea, 0 a record the reader skips. A label of (0, 0, 0) is left out.
    TStaticMapBuilder& area(quint32 Id, const QString& Name, int Type, const std::vector<quint32>& SubareaIds = {},
        const TField& Label = {}, bool RejectDonations = false, const QString& Alias = {});
    TStaticMapBuilder& npc(const QString& Name, const TField& Field, quint32 SubareaId);
    // Type 0 a subarea's shape, 1 a satellite picture, 2 a minimap picture.
    TStaticMapBuilder& file(int Type, const TField& TopLeft, const QString& FileName, quint32 Width, quint32 Height,
        quint32 SubareaId = 0, double Scale = 0.0);

    QByteArray bytes() const;

    // A shape image of one pixel per field: opaque inside the rectangle Inside, transparent elsewhere.
    static QImage shapeImage(int Width, int Height, const QRect& Inside);
    static QByteArray png(const QImage& Image);

private:
    std::unique_ptr<zarno::protobuf::map::Map> m_pMap;
};

} // namespace assetgen
