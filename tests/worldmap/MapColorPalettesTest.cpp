/*
 * Fixes which colour each kind of palette entry has and what a map layer looks like before
 * anything on it is known. Both palettes have 256 entries, one for each value of a byte. The mask
 * tests build on the blank colour layer: untouched, it gives an opaque black mask, and a pixel set
 * in it opens the mask at that place.
 */
#include "worldmap/MapColorPalettes.h"

#include <gtest/gtest.h>

#include <QColor>

using namespace zarno::worldmap;

// An index is 36 * red + 6 * green + blue with digits from 0 to 5, and a digit step is worth 51.
// So 180 = 5 * 36 is full red, and 215 = 180 + 30 + 5 is white.
TEST(MapColorPalettes, TheColourCubeCountsInBaseSixWithBlackBeyondIt)
{
    struct Case
    {
        int index;
        QRgb color;
    };
    for (const Case& Each : { Case { 0, qRgb(0, 0, 0) }, Case { 1, qRgb(0, 0, 51) }, Case { 6, qRgb(0, 51, 0) },
             Case { 36, qRgb(51, 0, 0) }, Case { 12, qRgb(0, 102, 0) }, Case { 180, qRgb(255, 0, 0) },
             Case { 215, qRgb(255, 255, 255) }, Case { 216, qRgb(0, 0, 0) }, Case { 255, qRgb(0, 0, 0) } })
        EXPECT_EQ(colorPalette()[size_t(Each.index)], Each.color) << Each.index;
    EXPECT_EQ(colorPalette().size(), 256U);
}

TEST(MapColorPalettes, GroundSpeedsAreGreyUpTo250ThenMarked)
{
    const std::vector<QRgb>& Palette = groundSpeedPalette();
    // A wrong size has to end the test here, because the indexing below does not check its range.
    ASSERT_EQ(Palette.size(), 256U);
    EXPECT_EQ(Palette[0], qRgb(0, 0, 0));
    EXPECT_EQ(Palette[250], qRgb(250, 250, 250));
    EXPECT_EQ(Palette[251], QColor(Qt::red).rgba());
    EXPECT_EQ(Palette[253], QColor(Qt::red).rgba());
    EXPECT_EQ(Palette[254], QColor(Qt::magenta).rgba());
    EXPECT_EQ(Palette[255], QColor(Qt::yellow).rgba());
}

TEST(MapColorPalettes, BlankLayersShowNothingKnown)
{
    const QImage Speeds = blankGroundSpeedLayer();
    EXPECT_EQ(Speeds.size(), QSize(256, 256));
    EXPECT_EQ(Speeds.format(), QImage::Format_Indexed8);
    // The same colour as entry 254 of the ground speed palette.
    EXPECT_EQ(Speeds.pixel(0, 0), QColor(Qt::magenta).rgba());
    EXPECT_EQ(Speeds.pixel(255, 255), QColor(Qt::magenta).rgba());

    const QImage Colors = blankColorLayer();
    EXPECT_EQ(Colors.pixel(17, 200), qRgb(0, 0, 0));
    const QImage Mask = unexploredMask(Colors);
    EXPECT_EQ(Mask.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Mask.pixel(0, 0), qRgba(0, 0, 0, 255));
    EXPECT_EQ(Mask.pixel(255, 255), qRgba(0, 0, 0, 255));
}

TEST(MapColorPalettes, ExploredPixelsAreClearInTheMask)
{
    QImage Colors = blankColorLayer();
    Colors.setPixel(3, 4, 5);
    const QImage Mask = unexploredMask(Colors);
    EXPECT_EQ(Mask.pixel(3, 4), qRgba(0, 0, 0, 0));
    // This pixel would be clear if x and y were swapped, and (3, 5) if the row were off by one.
    EXPECT_EQ(Mask.pixel(4, 3), qRgba(0, 0, 0, 255));
    EXPECT_EQ(Mask.pixel(3, 5), qRgba(0, 0, 0, 255));
}
