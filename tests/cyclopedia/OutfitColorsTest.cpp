#include "appearances/OutfitColors.h"
#include "shared/text/ColorCodes.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// The first palette index of an index's colour, as the palette itself answers it.
quint8 firstIndexOfColour(int Index)
{
    return zarno::shared::eightBitHSVFromColor(zarno::shared::createColorFromEightBitHSV(Index));
}

} // namespace

// A value is checked against the palette as it arrives: only then does it become an 8-bit index.
TEST(OutfitColorsTest, ValuesBeyondThePaletteBecomeWhiteBeforeAnyCut)
{
    const struct
    {
        const char* what;
        quint32 value;
        quint8 expected;
    } Cases[] = {
        { "the first index", 0, 0 },
        { "an index inside", 44, firstIndexOfColour(44) },
        { "the last index", 133, firstIndexOfColour(133) },
        { "just beyond", 134, 0 },
        { "beyond 8 bits, whose low byte is 44", 300, 0 },
        { "beyond 16 bits, whose low byte is 1", 0x10001, 0 },
    };
    for (const auto& Case : Cases) {
        const std::array<quint8, 4> Normalized
            = zarno::cyclopedia::normalizeOutfitColors(Case.value, 1, Case.value, Case.value);
        EXPECT_EQ(Normalized[0], Case.expected) << Case.what;
        EXPECT_EQ(Normalized[1], firstIndexOfColour(1)) << Case.what;
        EXPECT_EQ(Normalized[2], Case.expected) << Case.what;
        EXPECT_EQ(Normalized[3], Case.expected) << Case.what;
    }
    EXPECT_NE(firstIndexOfColour(44), 0) << "44 is a colour of its own, so a cut 300 would not read as white";
}
