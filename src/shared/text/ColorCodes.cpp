#include "shared/text/ColorCodes.h"

#include <array>

namespace zarno::shared {

namespace {

constexpr int PALETTE_SIZE = 134;
constexpr int PALETTE_COLUMNS = 19;

struct TSaturationAndValue
{
    double saturation;
    double value;
};

constexpr std::array<TSaturationAndValue, 7> HUE_ROWS = { {
    { 0.25, 1.0 },
    { 0.25, 0.75 },
    { 0.5, 0.75 },
    { 0.667, 0.75 },
    { 1.0, 1.0 },
    { 1.0, 0.75 },
    { 1.0, 0.5 },
} };

// Built from HSV, then kept as 8-bit RGB, so that colours read from QML or the protocol compare equal.
QColor paletteColor(int Index)
{
    const int Row = Index / PALETTE_COLUMNS;
    const int Column = Index % PALETTE_COLUMNS;
    const QColor Hsv = Column == 0 ? QColor::fromHsvF(0.0, 0.0, 1.0 - Row / 7.0)
                                   : QColor::fromHsvF(Column / 18.0, HUE_ROWS[Row].saturation, HUE_ROWS[Row].value);
    return QColor::fromRgba(Hsv.toRgb().rgba());
}

const std::array<QColor, PALETTE_SIZE>& palette()
{
    static const std::array<QColor, PALETTE_SIZE> Palette = [] {
        std::array<QColor, PALETTE_SIZE> Colors;
        for (int Index = 0; Index < PALETTE_SIZE; ++Index) {
            Colors[Index] = paletteColor(Index);
        }
        return Colors;
    }();
    return Palette;
}

} // namespace

QColor colorFromWebSafeIndex(quint8 Index)
{
    if (Index >= 216) {
        return QColor(0, 0, 0, 255);
    }
    return QColor((Index / 36 % 6) * 51, (Index / 6 % 6) * 51, (Index % 6) * 51, 255);
}

QColor createColorFromEightBitHSV(int Index)
{
    if (Index < 0 || Index >= PALETTE_SIZE) {
        return QColor(Qt::white);
    }
    return palette()[Index];
}

quint8 eightBitHSVFromColor(const QColor& Color)
{
    const QRgb Rgba = Color.rgba();
    const auto& Colors = palette();
    for (int Index = 0; Index < PALETTE_SIZE; ++Index) {
        if (Colors[Index].rgba() == Rgba) {
            return static_cast<quint8>(Index);
        }
    }
    return 0;
}

} // namespace zarno::shared
