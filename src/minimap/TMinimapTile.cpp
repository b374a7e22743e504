#include "minimap/TMinimapTile.h"

#include "shared/text/ColorCodes.h"

#include <QVector>

namespace zarno::minimap {

using zarno::worldmap::TWorldMapCoordinate;

namespace {

QVector<QRgb> minimapTileColorTable()
{
    QVector<QRgb> Table;
    Table.reserve(256);
    for (int Index = 0; Index < 256; ++Index)
        Table.append(zarno::shared::colorFromWebSafeIndex(static_cast<quint8>(Index)).rgba());
    return Table;
}

QVector<QRgb> minimapTileWaypointCostTable()
{
    QVector<QRgb> Table;
    Table.reserve(256);
    for (int Index = 0; Index <= TMinimapTile::MaximumWaypointCost; ++Index)
        Table.append(qRgb(Index, Index, Index));
    for (int Index = TMinimapTile::MaximumWaypointCost + 1; Index < TMinimapTile::UnknownWaypointCost; ++Index)
        Table.append(QColor(Qt::red).rgba());
    Table.append(QColor(Qt::magenta).rgba());
    Table.append(QColor(Qt::yellow).rgba());
    return Table;
}

QImage makeMinimapTileImage(const QVector<QRgb>& Table, quint8 Fill)
{
    QImage Image(TMinimapTile::SideLength, TMinimapTile::SideLength, QImage::Format_Indexed8);
    Image.setColorTable(Table);
    Image.fill(Fill);
    return Image;
}

} // namespace

TMinimapTileID TMinimapTile::tileCoordinateOf(const TWorldMapCoordinate& Field)
{
    return TMinimapTileID(Field.x / SideLength * SideLength, Field.y / SideLength * SideLength, Field.z);
}

QImage TMinimapTile::makeColorImage()
{
    static const QVector<QRgb> Table = minimapTileColorTable();
    return makeMinimapTileImage(Table, 0);
}

QImage TMinimapTile::makeWaypointCostImage()
{
    static const QVector<QRgb> Table = minimapTileWaypointCostTable();
    return makeMinimapTileImage(Table, UnknownWaypointCost);
}

TMinimapTile::TMinimapTile()
    : TMinimapTile(TMinimapTileID())
{
}

TMinimapTile::TMinimapTile(const TMinimapTileID& Coordinate)
    : m_Coordinate(Coordinate)
    , m_ColorImage(makeColorImage())
    , m_WaypointCostImage(makeWaypointCostImage())
{
}

TMinimapTile::TMinimapTile(const TMinimapTileID& Coordinate, QImage ColorImage, QImage WaypointCostImage)
    : m_Coordinate(Coordinate)
    , m_ColorImage(std::move(ColorImage))
    , m_WaypointCostImage(std::move(WaypointCostImage))
    , m_Loaded(true)
{
}

TMinimapTile::~TMinimapTile() = default;

TMinimapTileID TMinimapTile::getCoordinate() const
{
    return m_Coordinate;
}

int TMinimapTile::offsetOf(const TWorldMapCoordinate& Field, const QImage& Image) const
{
    const int X = Field.x - m_Coordinate.x;
    const int Y = Field.y - m_Coordinate.y;
    // Images replaced by hand on disk may have another size; a field is never read or written outside them.
    if (X < 0 || Y < 0 || X >= Image.width() || Y >= Image.height() || Image.depth() != 8)
        return -1;
    return Y * Image.bytesPerLine() + X;
}

void TMinimapTile::writePixel(QImage& Image, const TWorldMapCoordinate& Field, quint8 Value)
{
    const int Offset = offsetOf(Field, Image);
    if (Offset < 0 || Image.constBits()[Offset] == Value)
        return;
    Image.bits()[Offset] = Value;
    markChanged();
}

QColor TMinimapTile::getColor(const TWorldMapCoordinate& Field) const
{
    const int Offset = offsetOf(Field, m_ColorImage);
    return zarno::shared::colorFromWebSafeIndex(Offset < 0 ? 0 : m_ColorImage.constBits()[Offset]);
}

void TMinimapTile::setColor(const TWorldMapCoordinate& Field, const QColor& Color)
{
    // An invalid colour reads as (0, 0, 0) and lands on index 0.
    const int Red = Color.isValid() ? Color.red() : 0;
    const int Green = Color.isValid() ? Color.green() : 0;
    const int Blue = Color.isValid() ? Color.blue() : 0;
    writePixel(m_ColorImage, Field, static_cast<quint8>(Red / 51 * 36 + Green / 51 * 6 + Blue / 51));
}

void TMinimapTile::setColorIndex(const TWorldMapCoordinate& Field, int Index)
{
    writePixel(m_ColorImage, Field, static_cast<quint8>(Index & 0xFF));
}

QImage TMinimapTile::getColorImage() const
{
    return m_ColorImage;
}

QImage TMinimapTile::getUnexploredMaskImage()
{
    if (m_UnexploredMaskImage.isNull()) {
        QImage Mask(m_ColorImage.size(), QImage::Format_ARGB32_Premultiplied);
        Mask.fill(Qt::transparent);
        for (int Y = 0; m_ColorImage.depth() == 8 && Y < Mask.height(); ++Y) {
            const uchar* pColors = m_ColorImage.constScanLine(Y);
            auto* pMask = reinterpret_cast<QRgb*>(Mask.scanLine(Y));
            for (int X = 0; X < Mask.width(); ++X)
                pMask[X] = pColors[X] == 0 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
        }
        m_UnexploredMaskImage = Mask;
    }
    return m_UnexploredMaskImage;
}

int TMinimapTile::getWaypointCost(const TWorldMapCoordinate& Field) const
{
    const int Offset = offsetOf(Field, m_WaypointCostImage);
    return Offset < 0 ? UnknownWaypointCost : m_WaypointCostImage.constBits()[Offset];
}

void TMinimapTile::setWaypointCost(const TWorldMapCoordinate& Field, int Cost, bool Impassable)
{
    const int Low = Cost & 0xFF;
    const quint8 Value = Impassable ? ImpassableWaypointCost : static_cast<quint8>(qMin<int>(Low, MaximumWaypointCost));
    writePixel(m_WaypointCostImage, Field, Value);
}

QImage TMinimapTile::getWaypointCostImage() const
{
    return m_WaypointCostImage;
}

void TMinimapTile::setFieldData(const TWorldMapCoordinate& Field, const QColor& Color, int Cost, bool Impassable)
{
    setColor(Field, Color);
    setWaypointCost(Field, Cost, Impassable);
}

bool TMinimapTile::isLoaded() const
{
    return m_Loaded;
}

void TMinimapTile::setLoaded(bool Loaded)
{
    m_Loaded = Loaded;
}

void TMinimapTile::mergeFrom(const TMinimapTile& Other)
{
    const auto mergeLayer = [](QImage& Own, const QImage& Theirs, quint8 Unknown) {
        if (Theirs.size() != Own.size() || Theirs.depth() != 8 || Own.depth() != 8)
            return;
        for (int Y = 0; Y < Own.height(); ++Y) {
            uchar* pOwn = Own.scanLine(Y);
            const uchar* pTheirs = Theirs.constScanLine(Y);
            for (int X = 0; X < Own.width(); ++X) {
                if (pOwn[X] == Unknown)
                    pOwn[X] = pTheirs[X];
            }
        }
    };
    mergeLayer(m_ColorImage, Other.m_ColorImage, 0);
    mergeLayer(m_WaypointCostImage, Other.m_WaypointCostImage, UnknownWaypointCost);
    markChanged();
    setLoaded(true);
}

bool TMinimapTile::isChanged() const
{
    return m_Changed;
}

void TMinimapTile::markChanged()
{
    m_Changed = true;
}

void registerMinimapTileMetaTypes()
{
    qRegisterMetaType<TMinimapTile>("TMinimapTile");
    qRegisterMetaType<TMinimapTileID>("TMinimapTileID");
    qRegisterMetaType<std::shared_ptr<TMinimapTile>>("std::shared_ptr<TMinimapTile>");
}

} // namespace zarno::minimap
