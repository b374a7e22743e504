#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QImage>
#include <QMetaType>

#include <memory>

namespace zarno::minimap {

// The coordinate of a tile's top-left field; tiles and their loads are named by it.
using TMinimapTileID = zarno::worldmap::TWorldMapCoordinate;

// One square of 256 x 256 fields of one floor of the player's minimap: one colour index and one waypoint byte per
// field, kept as two 8-bit indexed images so that they can be drawn and saved as they are.
// Colour index 0 (black) means unexplored; waypoint bytes are 0 to 250 the walking cost, 254 nothing known and 255
// impassable.
class TMinimapTile
{
public:
    static constexpr qint32 SideLength = 256;
    static constexpr quint8 UnknownWaypointCost = 254;
    static constexpr quint8 ImpassableWaypointCost = 255;
    static constexpr quint8 MaximumWaypointCost = 250;

    // The tile coordinate of the tile that holds a field.
    static TMinimapTileID tileCoordinateOf(const zarno::worldmap::TWorldMapCoordinate& Field);

    // An empty tile: nothing explored, nothing known; not loaded, not changed. The default tile lies at (0, 0, 0);
    // it exists for the meta-type system.
    TMinimapTile();
    explicit TMinimapTile(const TMinimapTileID& Coordinate);
    // A tile of images read from disk or imported: loaded, not changed.
    TMinimapTile(const TMinimapTileID& Coordinate, QImage ColorImage, QImage WaypointCostImage);
    TMinimapTile(const TMinimapTile&) = default;
    TMinimapTile& operator=(const TMinimapTile&) = default;
    virtual ~TMinimapTile();

    virtual TMinimapTileID getCoordinate() const;
    virtual QColor getColor(const zarno::worldmap::TWorldMapCoordinate& Field) const;
    // Rounds every component down onto the 6 x 6 x 6 colour cube; an invalid colour stores index 0.
    virtual void setColor(const zarno::worldmap::TWorldMapCoordinate& Field, const QColor& Color);
    // Stores the low 8 bits of Index unconverted.
    virtual void setColorIndex(const zarno::worldmap::TWorldMapCoordinate& Field, int Index);
    virtual QImage getColorImage() const;
    // Opaque black where the field is unexplored, transparent elsewhere; built once on the first call and not
    // rebuilt when the colours change later.
    virtual QImage getUnexploredMaskImage();
    virtual int getWaypointCost(const zarno::worldmap::TWorldMapCoordinate& Field) const;
    // Stores 255 when Impassable, else the low 8 bits of Cost capped at 250.
    virtual void setWaypointCost(const zarno::worldmap::TWorldMapCoordinate& Field, int Cost, bool Impassable);
    virtual QImage getWaypointCostImage() const;
    virtual void setFieldData(
        const zarno::worldmap::TWorldMapCoordinate& Field, const QColor& Color, int Cost, bool Impassable);
    virtual bool isLoaded() const;
    virtual void setLoaded(bool Loaded);
    // Takes the other tile's data only where this tile knows nothing (colour 0, waypoint 254); then the tile is
    // loaded and changed.
    virtual void mergeFrom(const TMinimapTile& Other);
    virtual bool isChanged() const;
    virtual void markChanged();

    static QImage makeColorImage();
    static QImage makeWaypointCostImage();

private:
    // Where the fields lie in one of the images. Read once: the images keep their size for the tile's life. An
    // image that is not 8 bits deep has no fields (width and height 0).
    struct TImageLayout
    {
        int width = 0;
        int height = 0;
        int bytesPerLine = 0;
    };
    static TImageLayout layoutOf(const QImage& Image);

    // The bytes of one of the images, writable without a detach while this tile is the image's only owner. Null
    // whenever a copy of the image may exist: a copy of the tile takes no pointer and makes its source forget its
    // own, since both then share the images; handing an image out forgets it too. The next write detaches first.
    // Only a tile that was written holds a pointer, and only the GUI thread writes tiles: other threads that read
    // copies of tiles find it null and never write it.
    class TWritableBytes
    {
    public:
        TWritableBytes() = default;
        TWritableBytes(const TWritableBytes& Other) { Other.forget(); }
        TWritableBytes& operator=(const TWritableBytes& Other)
        {
            forget();
            Other.forget();
            return *this;
        }
        uchar* get() const { return m_pBytes; }
        void set(uchar* pBytes) { m_pBytes = pBytes; }
        void forget() const
        {
            if (m_pBytes != nullptr)
                m_pBytes = nullptr;
        }

    private:
        mutable uchar* m_pBytes = nullptr;
    };

    // The byte offset of a field in an image of that layout, or -1 for a field outside the tile or the image.
    int offsetOf(const zarno::worldmap::TWorldMapCoordinate& Field, const TImageLayout& Layout) const
    {
        const int X = Field.x - m_Coordinate.x;
        const int Y = Field.y - m_Coordinate.y;
        if (X < 0 || Y < 0 || X >= Layout.width || Y >= Layout.height)
            return -1;
        return Y * Layout.bytesPerLine + X;
    }
    void writePixel(QImage& Image, TWritableBytes& Bytes, int Offset, quint8 Value)
    {
        if (Offset < 0)
            return;
        uchar* pBytes = Bytes.get();
        if ((pBytes != nullptr ? pBytes[Offset] : Image.constBits()[Offset]) == Value)
            return;
        if (pBytes == nullptr) {
            pBytes = Image.bits();
            Bytes.set(pBytes);
        }
        pBytes[Offset] = Value;
        m_Changed = true;
    }
    static quint8 colorIndexOf(const QColor& Color)
    {
        // An invalid colour reads as (0, 0, 0) and lands on index 0.
        const QRgb Rgb = Color.isValid() ? Color.rgb() : qRgb(0, 0, 0);
        return static_cast<quint8>(qRed(Rgb) / 51 * 36 + qGreen(Rgb) / 51 * 6 + qBlue(Rgb) / 51);
    }
    static quint8 waypointByteOf(int Cost, bool Impassable)
    {
        return Impassable ? ImpassableWaypointCost : static_cast<quint8>(qMin<int>(Cost & 0xFF, MaximumWaypointCost));
    }

    TMinimapTileID m_Coordinate;
    QImage m_ColorImage;
    QImage m_WaypointCostImage;
    TImageLayout m_ColorLayout;
    TImageLayout m_WaypointCostLayout;
    TWritableBytes m_ColorBytes;
    TWritableBytes m_WaypointCostBytes;
    QImage m_UnexploredMaskImage;
    bool m_Loaded = false;
    bool m_Changed = false;
};

// Registers the tile, the tile coordinate and the shared tile for queued signals under the names the minimap's
// signals use. Safe to call more than once.
void registerMinimapTileMetaTypes();

} // namespace zarno::minimap

Q_DECLARE_METATYPE(zarno::minimap::TMinimapTile)
Q_DECLARE_METATYPE(std::shared_ptr<zarno::minimap::TMinimapTile>)
