#include "sprites/SpriteGeometry.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>

using zarno::sprites::TSpritesheetMetadata;
using zarno::sprites::TSpritesheetsMetadataManager;

namespace {

TSpritesheetMetadata sheet(const QString& ID, quint32 First, quint32 Last, int SpriteType = 0)
{
    TSpritesheetMetadata Metadata;
    Metadata.spritesheetID = ID;
    Metadata.firstSpriteID = First;
    Metadata.lastSpriteID = Last;
    Metadata.spriteType = SpriteType;
    return Metadata;
}

class SpritesheetMetadataTest : public ::testing::Test
{
protected:
    TSpritesheetsMetadataManager m_Manager;
};

} // namespace

TEST_F(SpritesheetMetadataTest, EmptyManagerKnowsNoSheet)
{
    EXPECT_TRUE(m_Manager.spritesheetIDs().empty());
    EXPECT_EQ(m_Manager.spritesheetIDForSpriteID(0), "invalid_spritesheet_id");
    const TSpritesheetMetadata Invalid = m_Manager.spritesheetMetadataForSpriteID(std::numeric_limits<quint32>::max());
    EXPECT_EQ(Invalid.spritesheetID, "invalid_spritesheet_id");
    EXPECT_EQ(Invalid.firstSpriteID, std::numeric_limits<quint32>::max());
    EXPECT_EQ(Invalid.lastSpriteID, std::numeric_limits<quint32>::max());
    EXPECT_EQ(Invalid.spriteType, 0);
}

TEST_F(SpritesheetMetadataTest, LookupsFindTheFirstSheetEndingAtOrAfterTheSprite)
{
    m_Manager.storeSpritesheetMetadata(sheet("c.bmp", 201, 300));
    m_Manager.storeSpritesheetMetadata(sheet("a.bmp", 1, 100));
    const std::vector<QString> Ordered { "a.bmp", "c.bmp" };
    EXPECT_EQ(m_Manager.spritesheetIDs(), Ordered);

    struct Case
    {
        quint32 SpriteID;
        const char* Expected;
    };
    // In this order: 150 lies in the gap and gives the sheet above it; 250 is then answered by the cache of
    // the same sheet; 0 and 100 go back to the first sheet; 301 is above every sheet.
    const Case Cases[] = {
        { 150, "c.bmp" },
        { 250, "c.bmp" },
        { 0, "a.bmp" },
        { 100, "a.bmp" },
        { 301, "invalid_spritesheet_id" },
        { 201, "c.bmp" },
        { std::numeric_limits<quint32>::max(), "invalid_spritesheet_id" },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(m_Manager.spritesheetIDForSpriteID(Row.SpriteID), Row.Expected) << Row.SpriteID;
    }
}

TEST_F(SpritesheetMetadataTest, SheetStoredTwiceIsRefusedAndTheFirstStays)
{
    m_Manager.storeSpritesheetMetadata(sheet("a.bmp", 1, 100));
    try {
        m_Manager.storeSpritesheetMetadata(sheet("a.bmp", 500, 600));
        FAIL() << "stored twice";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "Spritesheet already stored");
    }
    EXPECT_EQ(m_Manager.spritesheetIDs().size(), 1u);
    EXPECT_EQ(m_Manager.spritesheetIDForSpriteID(550), "invalid_spritesheet_id");
    EXPECT_EQ(m_Manager.spritesheetMetadataForSpriteID(50).lastSpriteID, 100u);
}

TEST_F(SpritesheetMetadataTest, EqualFirstSpriteIdsKeepTheirStoreOrder)
{
    m_Manager.storeSpritesheetMetadata(sheet("z.bmp", 10, 20));
    m_Manager.storeSpritesheetMetadata(sheet("b.bmp", 10, 20));
    m_Manager.storeSpritesheetMetadata(sheet("a.bmp", 5, 9));
    const std::vector<QString> Ordered { "a.bmp", "z.bmp", "b.bmp" };
    EXPECT_EQ(m_Manager.spritesheetIDs(), Ordered);
    EXPECT_FALSE(m_Manager.hasAdditionalSpritesheets());
}

TEST(SpriteGeometry, SpritesFillTheSheetRowByRow)
{
    struct Case
    {
        int SpriteType;
        quint32 Offset;
        QRect Expected;
    };
    const Case Cases[] = {
        { 0, 0, QRect(0, 0, 32, 32) },
        { 0, 12, QRect(0, 32, 32, 32) },
        { 0, 143, QRect(352, 352, 32, 32) },
        { 1, 13, QRect(32, 64, 32, 64) },
        { 2, 7, QRect(64, 32, 64, 32) },
        { 3, 35, QRect(320, 320, 64, 64) },
        { 4, 1, QRect() },
        { -1, 1, QRect() },
        // Past the last place of the sheet.
        { 0, 144, QRect() },
        { 3, 36, QRect() },
    };
    for (const Case& Row : Cases) {
        EXPECT_EQ(zarno::sprites::spriteRectInSpritesheet(sheet("s", 1000, 2000, Row.SpriteType), 1000 + Row.Offset),
            Row.Expected)
            << Row.SpriteType << " " << Row.Offset;
    }
    // A sprite in the gap below the sheet that a lookup answers with.
    EXPECT_EQ(zarno::sprites::spriteRectInSpritesheet(sheet("s", 1000, 2000, 0), 999), QRect());
}
