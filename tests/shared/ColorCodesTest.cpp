/*
 * Checks the conversions between small colour indexes and QColor. The web-safe cube is read in one
 * direction, the outfit palette in both: its 134 indexes must each survive the trip to a colour
 * and back, so no two of them may share a colour.
 */
#include "shared/text/ColorCodes.h"

#include <gtest/gtest.h>

#include <QColor>

namespace {

using zarno::shared::colorFromWebSafeIndex;
using zarno::shared::createColorFromEightBitHSV;
using zarno::shared::eightBitHSVFromColor;

TEST(ColorCodes, WebSafeCube)
{
    EXPECT_EQ(colorFromWebSafeIndex(0), QColor(0, 0, 0));
    EXPECT_EQ(colorFromWebSafeIndex(215), QColor(255, 255, 255));
    // The cube has 6 * 6 * 6 = 216 entries, so 215 is its last index and those tested beyond it
    // give black.
    EXPECT_EQ(colorFromWebSafeIndex(216), QColor(0, 0, 0));
    EXPECT_EQ(colorFromWebSafeIndex(255), QColor(0, 0, 0));
    EXPECT_EQ(colorFromWebSafeIndex(36 * 1 + 6 * 2 + 3), QColor(51, 102, 153));
}

TEST(ColorCodes, OutfitPalette)
{
    EXPECT_EQ(createColorFromEightBitHSV(0), QColor(255, 255, 255));
    // 133 is 7 * 19, the start of row 7 and the last index. Just past either end the answer is the
    // white of index 0.
    EXPECT_EQ(createColorFromEightBitHSV(133), QColor(0, 0, 0));
    EXPECT_EQ(createColorFromEightBitHSV(134), QColor(255, 255, 255));
    EXPECT_EQ(createColorFromEightBitHSV(-1), QColor(255, 255, 255));
    // Row 4 is fully saturated at full value; column 18 is a whole turn of hue, red again.
    EXPECT_EQ(createColorFromEightBitHSV(4 * 19 + 18), QColor(255, 0, 0));
    // Column 6 of 18 is a third of a turn, 120 degrees, hence green.
    EXPECT_EQ(createColorFromEightBitHSV(4 * 19 + 6), QColor(0, 255, 0));
    EXPECT_EQ(createColorFromEightBitHSV(6 * 19 + 12), QColor(0, 0, 128));
    for (int Row = 1; Row <= 7; ++Row) {
        const QColor Grey = createColorFromEightBitHSV(Row * 19);
        const QColor Lighter = createColorFromEightBitHSV((Row - 1) * 19);
        EXPECT_TRUE(Grey.red() == Grey.green() && Grey.green() == Grey.blue()) << Row;
        EXPECT_LT(Grey.red(), Lighter.red()) << Row;
    }

    for (int Index = 0; Index < 134; ++Index) {
        const QColor Color = createColorFromEightBitHSV(Index);
        EXPECT_EQ(Color.spec(), QColor::Rgb) << Index;
        EXPECT_EQ(Color.alpha(), 255) << Index;
        EXPECT_EQ(eightBitHSVFromColor(Color), Index) << Index;
        // A colour read back from its name, as QML hands it over, finds its index too.
        EXPECT_EQ(eightBitHSVFromColor(QColor(Color.name())), Index) << Index;
    }
    // A colour outside the palette gives 0, the same index as white; a palette red with a
    // different alpha counts as outside.
    EXPECT_EQ(eightBitHSVFromColor(QColor(1, 2, 3)), 0);
    EXPECT_EQ(eightBitHSVFromColor(QColor(255, 0, 0, 128)), 0);
}

} // namespace
