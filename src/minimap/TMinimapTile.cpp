/*
 * Keeps the colours and walking costs of one square of fields in two indexed images and finds a
 * field's byte from its distance to the tile's corner. The field setters go through writePixel,
 * which ignores fields outside the image, skips equal values and marks the tile changed. It writes
 * through a remembered pointer, so code that shares an image or alters it in another way has to
 * forget that pointer first. Merging fills only bytes that still mean unknown.
 */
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

// The position in the table is the byte value, so the order of the appends matters: 251 greys for
// 0 to 250, red for 251 to 253, which waypointByteOf never yields, magenta for 254 and yellow for
// 255.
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

// Integer division drops the remainder: x 32100 / 256 is 125, and 125 * 256 gives 32000. Division
// truncates towards zero, so this is the top-left field for coordinates of 0 or more.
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
    , m_ColorLayout(layoutOf(m_ColorImage))
    , m_WaypointCostLayout(layoutOf(m_WaypointCostImage))
{
}

// The layouts read the members, not the moved-from parameters, and rely on the images being
// declared before the layouts in the class.
TMinimapTile::TMinimapTile(const TMinimapTileID& Coordinate, QImage ColorImage, QImage WaypointCostImage)
    : m_Coordinate(Coordinate)
    , m_ColorImage(std::move(ColorImage))
    , m_WaypointCostImage(std::move(WaypointCostImage))
    , m_ColorLayout(layoutOf(m_ColorImage))
    , m_WaypointCostLayout(layoutOf(m_WaypointCostImage))
    , m_Loaded(true)
{
}

TMinimapTile::~TMinimapTile() = default;

TMinimapTileID TMinimapTile::getCoordinate() const
{
    return m_Coordinate;
}

TMinimapTile::TImageLayout TMinimapTile::layoutOf(const QImage& Image)
{
    // Images replaced by hand on disk may have another size or depth; a field is never read or written outside them.
    if (Image.depth() != 8)
        return {};
    // QImage pads each line to a multiple of four bytes, so an image 250 wide has 252 bytes per
    // line and offsets must use the line length.
    return { Image.width(), Image.height(), Image.bytesPerLine() };
}

QColor TMinimapTile::getColor(const TWorldMapCoordinate& Field) const
{
    const int Offset = offsetOf(Field, m_ColorLayout);
    return zarno::shared::colorFromWebSafeIndex(Offset < 0 ? 0 : m_ColorImage.constBits()[Offset]);
}

void TMinimapTile::setColor(const TWorldMapCoordinate& Field, const QColor& Color)
{
    writePixel(m_ColorImage, m_ColorBytes, offsetOf(Field, m_ColorLayout), colorIndexOf(Color));
}

void TMinimapTile::setColorIndex(const TWorldMapCoordinate& Field, int Index)
{
    writePixel(m_ColorImage, m_ColorBytes, offsetOf(Field, m_ColorLayout), static_cast<quint8>(Index & 0xFF));
}

QImage TMinimapTile::getColorImage() const
{
    // The caller's copy shares the pixels from here on; with the pointer gone, the next write
    // calls bits(), which detaches and leaves that copy as it was.
    m_ColorBytes.forget();
    return m_ColorImage;
}

QImage TMinimapTile::getUnexploredMaskImage()
{
    if (m_UnexploredMaskImage.isNull()) {
        QImage Mask(m_ColorImage.size(), QImage::Format_ARGB32_Premultiplied);
        Mask.fill(Qt::transparent);
        // An image that is not 8 bits deep skips the loop, so its mask stays fully transparent.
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
    const int Offset = offsetOf(Field, m_WaypointCostLayout);
    return Offset < 0 ? UnknownWaypointCost : m_WaypointCostImage.constBits()[Offset];
}

void TMinimapTile::setWaypointCost(const TWorldMapCoordinate& Field, int Cost, bool Impassable)
{
    // Cost 253 is stored as 250, which keeps it clear of the marks 254 and 255; cost 300 is first
    // cut to its low byte, 44.
    writePixel(m_WaypointCostImage, m_WaypointCostBytes, offsetOf(Field, m_WaypointCostLayout),
        waypointByteOf(Cost, Impassable));
}

QImage TMinimapTile::getWaypointCostImage() const
{
    m_WaypointCostBytes.forget();
    return m_WaypointCostImage;
}

void TMinimapTile::setFieldData(const TWorldMapCoordinate& Field, const QColor& Color, int Cost, bool Impassable)
{
    // Each layer has its own offset, since the two images may differ in size: a field can be
    // written in one and skipped in the other.
    writePixel(m_ColorImage, m_ColorBytes, offsetOf(Field, m_ColorLayout), colorIndexOf(Color));
    writePixel(m_WaypointCostImage, m_WaypointCostBytes, offsetOf(Field, m_WaypointCostLayout),
        waypointByteOf(Cost, Impassable));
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
        // A mismatch skips this layer alone; the other one is still merged.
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
    // scanLine may detach the images and so move their pixels, which would leave the remembered
    // pointers aimed at the old ones.
    m_ColorBytes.forget();
    m_WaypointCostBytes.forget();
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
