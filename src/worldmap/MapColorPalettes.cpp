/*
 * Supplies the colour tables of the minimap's two indexed layers, blank layers that use them, and
 * a mask for the unexplored part. A layer stores one palette index per pixel, so the same byte is
 * both the map value and the key to its colour.
 */
#include "worldmap/MapColorPalettes.h"

#include "shared/text/ColorCodes.h"

#include <QColor>
#include <QVector>

#include <cstring>

namespace zarno::worldmap {

namespace {

constexpr int MinimapLayerSize = 256;
constexpr int PaletteSize = 256;
// Also the fill of a blank ground-speed layer, so palette entry and fill must stay the same
// number.
constexpr quint8 UnknownGroundSpeed = 254;
constexpr int HighestGreyGroundSpeed = 250;

QImage minimapIndexedLayer(const std::vector<QRgb>& Palette, quint8 Fill)
{
    QImage Layer(MinimapLayerSize, MinimapLayerSize, QImage::Format_Indexed8);
    Layer.setColorTable(QVector<QRgb>(Palette.begin(), Palette.end()));
    // For an indexed image fill() writes the palette index itself, not a colour: 254 puts the byte
    // 254 in each pixel.
    Layer.fill(uint(Fill));
    return Layer;
}

} // namespace

const std::vector<QRgb>& colorPalette()
{
    // Built on the first call and then kept, so the returned reference stays valid while the
    // program runs.
    static const std::vector<QRgb> Palette = [] {
        std::vector<QRgb> Colors(PaletteSize);
        for (int Index = 0; Index < PaletteSize; ++Index)
            Colors[size_t(Index)] = zarno::shared::colorFromWebSafeIndex(quint8(Index)).rgba();
        return Colors;
    }();
    return Palette;
}

const std::vector<QRgb>& groundSpeedPalette()
{
    static const std::vector<QRgb> Palette = [] {
        std::vector<QRgb> Colors(PaletteSize);
        // The speed is used directly as the grey level: 100 gives (100, 100, 100), and higher
        // speeds look brighter.
        for (int Index = 0; Index <= HighestGreyGroundSpeed; ++Index)
            Colors[size_t(Index)] = qRgba(Index, Index, Index, 255);
        for (int Index = HighestGreyGroundSpeed + 1; Index < UnknownGroundSpeed; ++Index)
            Colors[size_t(Index)] = QColor(Qt::red).rgba();
        Colors[UnknownGroundSpeed] = QColor(Qt::magenta).rgba();
        Colors[PaletteSize - 1] = QColor(Qt::yellow).rgba();
        return Colors;
    }();
    return Palette;
}

QImage blankColorLayer()
{
    return minimapIndexedLayer(colorPalette(), 0);
}

QImage blankGroundSpeedLayer()
{
    return minimapIndexedLayer(groundSpeedPalette(), UnknownGroundSpeed);
}

QImage unexploredMask(const QImage& IndexedLayer)
{
    const int Width = IndexedLayer.width();
    const int Height = IndexedLayer.height();
    QImage Mask(Width, Height, QImage::Format_ARGB32_Premultiplied);
    // The layers are 256 wide, so their lines have no padding and the bytes form one block.
    const uchar* pIndices = IndexedLayer.constBits();
    for (int Y = 0; Y < Height; ++Y) {
        // The mask is written line by line through scanLine(), which respects its own line layout.
        auto* pLine = reinterpret_cast<QRgb*>(Mask.scanLine(Y));
        for (int X = 0; X < Width; ++X)
            pLine[X] = pIndices[size_t(Y) * size_t(Width) + size_t(X)] == 0 ? qRgba(0, 0, 0, 255) : qRgba(0, 0, 0, 0);
    }
    return Mask;
}

} // namespace zarno::worldmap
