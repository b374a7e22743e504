/*
 * Checks the image providers that cut cells out of strips or stretch a bordered image, the
 * functions that build their URLs, and their registration with a QML engine. The source images are
 * painted so that a pixel's colour tells which cell or position it came from, which lets the tests
 * follow the copying without image files. Bad input is expected to give a red image of a usable
 * size or an empty one, not an error. The registration test relies on the strips being absent and
 * checks both the log and the engine.
 */
#include "shared/images/ImageStrips.h"
#include "shared/net/ImageUrls.h"
#include "shared/images/TImagestripImageProvider.h"
#include "shared/images/TOptimized1PixelBorderImageProvider.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QQmlEngine>

namespace {

// A strip of Count cells, cell i filled with the grey value 10 * (i + 1).
QImage greyStrip(int CellWidth, int Height, int Count)
{
    // Cells lie side by side in one row, so cell i starts at x = i * CellWidth.
    QImage Strip(CellWidth * Count, Height, QImage::Format_ARGB32);
    for (int Cell = 0; Cell < Count; ++Cell) {
        for (int y = 0; y < Height; ++y) {
            for (int x = 0; x < CellWidth; ++x) {
                // Cell 5 gets grey 60. Up to 25 cells stay distinct; a 26th would need 260, which
                // does not fit a colour channel.
                Strip.setPixel(Cell * CellWidth + x, y, qRgb(10 * (Cell + 1), 10 * (Cell + 1), 10 * (Cell + 1)));
            }
        }
    }
    return Strip;
}

// Compares alpha along with the colour. An image without pixels also counts as uniform, so callers
// check the size too.
bool isUniform(const QImage& Image, QRgb Colour)
{
    for (int y = 0; y < Image.height(); ++y) {
        for (int x = 0; x < Image.width(); ++x) {
            if (Image.pixel(x, y) != Colour) {
                return false;
            }
        }
    }
    return true;
}

TEST(ImagestripImageProviderTest, CellsAndFailures)
{
    // No cell width is given, and the 320 x 32 strip yields ten cells of 32 x 32.
    zarno::shared::TImagestripImageProvider SpellIcons(greyStrip(32, 32, 10));
    struct Row
    {
        const char* id;
        QRgb colour;
    };
    // For 134217728 the start, index * 32, is exactly 2^32. In 32 bits it would become 0 and the
    // end 32, so the first cell would come back instead of the red one.
    const Row Rows[] = {
        { "5", qRgb(60, 60, 60) }, // the sixth cell
        { "0", qRgb(10, 10, 10) },
        { "9", qRgb(100, 100, 100) }, // the last cell fits exactly
        { "10", qRgb(255, 0, 0) }, // one past the end
        { "x", qRgb(255, 0, 0) },
        { "-1", qRgb(255, 0, 0) },
        // (index + 1) * 32 wraps to 0 in 32 bits and would pass the width check there.
        { "4294967295", qRgb(255, 0, 0) },
        { "134217728", qRgb(255, 0, 0) },
    };
    for (const Row& Case : Rows) {
        QSize Size;
        // The requested 7 x 7 must have no effect: good and failed cells alike keep the cell size.
        const QImage Cell = SpellIcons.requestImage(QString::fromLatin1(Case.id), &Size, QSize(7, 7));
        EXPECT_EQ(Cell.size(), QSize(32, 32)) << Case.id;
        EXPECT_EQ(Size, QSize(32, 32)) << Case.id;
        EXPECT_TRUE(isUniform(Cell, Case.colour)) << Case.id;
    }
}

TEST(ImagestripImageProviderTest, FixedCellWidth)
{
    // These cells are wider than they are high, so the width is passed in; cell 1 covers x 106 to
    // 211.
    zarno::shared::TImagestripImageProvider StoreButton(greyStrip(106, 20, 3), 106);
    QSize Size;
    const QImage Cell = StoreButton.requestImage(QStringLiteral("1"), &Size, QSize());
    EXPECT_EQ(Size, QSize(106, 20));
    EXPECT_TRUE(isUniform(Cell, qRgb(20, 20, 20)));
}

TEST(ImagestripImageProviderTest, EmptyStripGivesEmptyRedCellWithoutCrash)
{
    zarno::shared::TImagestripImageProvider Missing { QImage() };
    // Starts out as 5 x 5 to show that the provider really writes the size, even when it is 0 x 0.
    QSize Size(5, 5);
    const QImage Cell = Missing.requestImage(QStringLiteral("0"), &Size, QSize());
    EXPECT_TRUE(Cell.isNull());
    EXPECT_EQ(Size, QSize(0, 0));
}

// 6 x 6 source whose pixel (x, y) has red x and green y, so every target pixel tells where it came from.
QImage positionSource(int Width, int Height)
{
    QImage Source(Width, Height, QImage::Format_ARGB32);
    for (int y = 0; y < Height; ++y) {
        for (int x = 0; x < Width; ++x) {
            // Coordinates go straight into colour channels, so a side may be at most 256 pixels
            // for each position to stay distinct.
            Source.setPixel(x, y, qRgba(x, y, 0, 255));
        }
    }
    return Source;
}

TEST(Optimized1PixelBorderImageTest, CornersCopiedEdgesAndInsideTiled)
{
    const QImage Target
        = zarno::shared::TOptimized1PixelBorderImageProvider::borderImage(positionSource(6, 6), QSize(20, 10));
    ASSERT_EQ(Target.size(), QSize(20, 10));
    struct Row
    {
        // x and y are in the target; sourceX and sourceY name the pixel expected there.
        int x, y, sourceX, sourceY;
    };
    // Hand-worked: the inside of the source is columns/rows 1..4, repeated from the part's start.
    const Row Rows[] = {
        { 0, 0, 0, 0 }, { 19, 0, 5, 0 }, { 0, 9, 0, 5 }, { 19, 9, 5, 5 }, // corners
        { 1, 0, 1, 0 }, { 4, 0, 4, 0 }, { 5, 0, 1, 0 }, { 18, 0, 2, 0 }, // top row
        { 0, 1, 0, 1 }, { 0, 5, 0, 1 }, { 0, 8, 0, 4 }, // left column
        { 19, 4, 5, 4 }, { 7, 9, 3, 5 }, // right column, bottom row
        { 1, 1, 1, 1 }, { 5, 5, 1, 1 }, { 18, 8, 2, 4 }, { 12, 6, 4, 2 }, // interior
    };
    // For a target coordinate between the borders the source coordinate is (c - 1) mod 4 + 1: x =
    // 18 gives 17 mod 4 + 1 = 2, and y = 8 gives 7 mod 4 + 1 = 4. The first and last row and
    // column come from the source's own border.
    for (const Row& Case : Rows) {
        EXPECT_EQ(Target.pixel(Case.x, Case.y), qRgba(Case.sourceX, Case.sourceY, 0, 255)) << Case.x << "," << Case.y;
    }
}

TEST(Optimized1PixelBorderImageTest, TransparentPixelsReplaceRatherThanBlend)
{
    // 3 x 3 is the smallest source with an inside, here a single transparent pixel that fills the
    // whole middle of the target.
    QImage Source(3, 3, QImage::Format_ARGB32_Premultiplied);
    Source.fill(Qt::transparent);
    Source.setPixel(0, 0, qRgba(255, 255, 255, 255));
    const QImage Target = zarno::shared::TOptimized1PixelBorderImageProvider::borderImage(Source, QSize(8, 8));
    EXPECT_EQ(Target.format(), QImage::Format_ARGB32_Premultiplied);
    EXPECT_EQ(Target.pixel(0, 0), qRgba(255, 255, 255, 255));
    // Blending a transparent pixel would leave whatever the target held before; alpha 0 shows that
    // it was overwritten.
    EXPECT_EQ(qAlpha(Target.pixel(4, 4)), 0);
}

TEST(Optimized1PixelBorderImageTest, SizesFromTheRequest)
{
    zarno::shared::TOptimized1PixelBorderImageProvider Provider;
    struct Row
    {
        QSize requested;
        QSize expected;
    };
    // A missing source is a red image of the target size; a side below 3 makes the target 3 x 3.
    const Row Rows[] = {
        { QSize(20, 10), QSize(20, 10) },
        { QSize(2, 2), QSize(3, 3) },
        { QSize(20, 2), QSize(3, 3) },
        { QSize(0, 0), QSize(3, 3) },
    };
    // The second row of the table has both sides too small and the third only one, yet both become
    // 3 x 3: the good side of 20 is not kept.
    for (const Row& Case : Rows) {
        QSize Size;
        const QImage Image = Provider.requestImage(QStringLiteral("/images/not-there.png"), &Size, Case.requested);
        EXPECT_EQ(Image.size(), Case.expected);
        EXPECT_EQ(Size, Case.expected);
        // The middle pixel, which exists even in the smallest target.
        EXPECT_EQ(Image.pixel(1, 1), qRgb(255, 0, 0));
    }
}

TEST(Optimized1PixelBorderImageTest, SourceWithoutInsideOrOfTargetSizeIsReturnedUnchanged)
{
    // Two columns are all border, with nothing between them to repeat, so the caller gets the 2 x
    // 5 source back and not the 10 x 10 it asked for.
    const QImage Small = positionSource(2, 5);
    EXPECT_EQ(zarno::shared::TOptimized1PixelBorderImageProvider::borderImage(Small, QSize(10, 10)), Small);
    const QImage Six = positionSource(6, 6);
    EXPECT_EQ(zarno::shared::TOptimized1PixelBorderImageProvider::borderImage(Six, QSize(6, 6)), Six);
}

TEST(ImageUrlsTest, Table)
{
    using namespace zarno::shared;
    // Several of these count from 1, with 0 meaning no icon: 0 gives an empty URL and 3 gives cell
    // 2. Others, such as the spell icons, use the number as it is, so the two kinds must not be
    // mixed up. Classification names are case-sensitive, and "dragon" falls back to cell 0. The
    // imbuement id 4000000000 is above the signed 32-bit maximum of 2147483647 and must stay
    // unsigned.
    const std::pair<QString, QString> Rows[] = {
        { summonFlagUrl(0), QString() },
        { summonFlagUrl(3), "image://creaturestateflags-summon/2" },
        { partyFlagUrl(1), "image://creaturestateflags-party/0" },
        { guildFlagUrl(255), "image://creaturestateflags-guild/254" },
        { imageStripUrl("vip-icons", 0), QString() },
        { playerStateFlagUrl(99), "image://playerstate-flags/99" },
        { playerStateFlagUrl(100), "image://playerstate-flags/28" },
        { spellIconUrl(5), "image://spell-icons-32x32/5" },
        { spellGroupIconUrl(0), QString() },
        { spellGroupIconUrl(2), "image://spellgroup-icons-20x20/1" },
        { passiveAbilityIconUrl(4), "image://passiveability-icons-32x32/4" },
        { gemVariantIconUrl(2, 1, 3), "image://icons-skillwheel-gemvariants/34" },
        { gemBasicModIconUrl(7), "image://icons-skillwheel-gem-basicmods/7" },
        { gemSupremeModIconUrl(8), "image://icons-skillwheel-gem-suprememods/8" },
        { imbuementIconUrl(4000000000u), "image://imbuement-icons/4000000000" },
        { friendBadgeIconUrl(1), "image://friendbadge-icons/0" },
        { monsterBonusEffectIconUrl(3), "image://monster-bonus-effects/3" },
        { monsterClassificationIconUrl("Dragon"), "image://monster-classifications/6" },
        { monsterClassificationIconUrl("Extra Dimensional"), "image://monster-classifications/21" },
        { monsterClassificationIconUrl("dragon"), "image://monster-classifications/0" },
        { skillIconUrl(2), "image://skills-icons/2" },
        { containerSlotGlowingBorderUrl(1), "image://containerslot-glowingborders/0" },
        { containerSlotColorEdgeUrl(3), "image://containerslot-coloredges/2" },
        { characterTradeCategoryIconUrl(5), "image://charactertrade-categories/5" },
    };
    for (const auto& Case : Rows) {
        EXPECT_EQ(Case.first, Case.second);
    }
}

TEST(RegisterImageProvidersTest, MissingStripsAreLoggedAndStillRegistered)
{
    // No graphics resource file here: every strip fails to load.
    testsupport::TLogCapture Log;
    QQmlEngine Engine;
    zarno::shared::registerImageProviders(Engine);
    for (const auto& Entry : zarno::shared::imageStripEntries()) {
        // A strip that failed to load still gets its provider, so the name in an image URL can be
        // resolved.
        EXPECT_NE(Engine.imageProvider(Entry.providerName), nullptr) << Entry.providerName.toStdString();
    }
    // Adding or removing a strip entry means changing this number too.
    EXPECT_EQ(zarno::shared::imageStripEntries().size(), 46u);
    EXPECT_NE(Engine.imageProvider("optimized1pixelborderimage"), nullptr);
    EXPECT_TRUE(Log.contains(QStringLiteral(":/images/spells/spell-icons-32x32.png")));
    // With the spell strip missing there are no cells to count.
    EXPECT_EQ(zarno::shared::spellIconCount(), 0);
}

} // namespace
