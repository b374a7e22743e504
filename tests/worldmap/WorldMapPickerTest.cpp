/*
 * Tests how a point of the view is turned into a map field, and into the objects and the creature
 * found there. A small test world supplies the map storage, the render provider and the picker; a
 * test fills fields through it, converts a coordinate to a pixel and queries the picker there. The
 * scenes rest on one rule: a field one floor higher and one step further in x and y lies under the
 * same pixel.
 */
#include "TSmallWorld.h"

#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include <gtest/gtest.h>

using zarno::worldmap::TWorldMapCoordinate;

namespace {

// Starts without objects placed by the fixture itself; a test adds what it needs, so a pick before
// that finds nothing.
class WorldMapPicker : public ::testing::Test
{
protected:
    testsupport::TSmallWorld World;
    const TWorldMapCoordinate Player { 1000, 1000, 7 };
    // The floors above the player's field, under the same point of the view.
    const TWorldMapCoordinate Above1 { 1001, 1001, 6 };
    // Two floors up means two steps further in x and y, so this field shares its pixel with Player
    // and Above1.
    const TWorldMapCoordinate Above2 { 1002, 1002, 5 };
};

TEST_F(WorldMapPicker, CandidatesRunFromTheTopFloorOfTheVolumeDown)
{
    // One pixel stands for three fields here, and the order of the list decides which of them is
    // looked at first.
    const QPoint Pixel = testsupport::TSmallWorld::pixelOf(Player);
    EXPECT_EQ(World.pPicker->candidateCoordinates(Pixel.x(), Pixel.y()),
        (std::vector<TWorldMapCoordinate> { Above2, Above1, Player }));
}

TEST_F(WorldMapPicker, LooksThroughOpenAndIgnoredFloorsToTheFirstLookableGround)
{
    // Floor 5 has only a top object, floor 6 a ground that may not be looked at.
    World.item(Above2, [](auto& Type) { Type.top = true; });
    // A ground would normally end the search on this floor; ignoreLook makes the picker go on to
    // the floor below.
    World.item(Above1, [](auto& Type) {
        Type.hasBank = true;
        Type.ignoreLook = true;
    });
    const QPoint Pixel = testsupport::TSmallWorld::pixelOf(Player);
    // Nothing has been placed on the player's field yet, so the search runs through the three
    // floors without a hit.
    EXPECT_FALSE(World.pPicker->pick(Pixel.x(), Pixel.y()).found);

    World.ground(Player);
    const auto Result = World.pPicker->pick(Pixel.x(), Pixel.y());
    ASSERT_TRUE(Result.found);
    EXPECT_EQ(Result.coordinate, Player);
    EXPECT_EQ(Result.playerFloorCoordinate, Player);
    // Without a light map every field counts as lit.
    EXPECT_EQ(Result.lightness, 255);
}

TEST_F(WorldMapPicker, AFieldAboveThePlayerIsPickedWithThePlayersFloorUnderTheSamePoint)
{
    World.ground(Player);
    const auto pRoof = World.ground(Above1);
    // Only the player's field gets this value, so reading 17 later shows which of the two floors
    // the brightness came from.
    World.pRenderProvider->lightness[Player] = 17;
    const QPoint Pixel = testsupport::TSmallWorld::pixelOf(Player);
    const auto Result = World.pPicker->pick(Pixel.x(), Pixel.y());
    ASSERT_TRUE(Result.found);
    EXPECT_EQ(Result.coordinate, Above1);
    EXPECT_EQ(Result.playerFloorCoordinate, Player);
    // The brightness is the player's floor's, where the pointer really is for the player.
    EXPECT_EQ(Result.lightness, 17);
    // The look object belongs to the picked field on floor 6, unlike the lightness, which is taken
    // from floor 7.
    EXPECT_EQ(Result.lookObject.instance, pRoof);
}

TEST_F(WorldMapPicker, TheResultNamesTheObjectsOfTheFieldWithTheirStackPositions)
{
    World.ground(Player);
    // One object carries both flags, which makes it the field's corpse container in the result.
    const auto pChest = World.item(Player, [](auto& Type) {
        Type.container = true;
        Type.corpse = true;
    });
    const auto pCreature = World.creature(5, Player);
    const QPoint Pixel = testsupport::TSmallWorld::pixelOf(Player);
    const auto Result = World.pPicker->pick(Pixel.x(), Pixel.y());
    // The expected stack positions and walkability are read from the field itself, so the test
    // does not depend on how the field orders its objects.
    const auto pField = World.pStorage->field(Player);
    ASSERT_TRUE(Result.found);
    EXPECT_EQ(Result.corpseContainer.instance, pChest);
    EXPECT_EQ(Result.corpseContainer.stackPosition, pField->stackPositionOf(pChest));
    // A field holds a creature through its placeholder instance, so that is what the picker
    // returns and what has to be compared.
    EXPECT_EQ(Result.creature.instance, pCreature->getPlaceholderInstance());
    EXPECT_EQ(Result.creature.stackPosition, pField->stackPositionOf(pCreature->getPlaceholderInstance()));
    EXPECT_EQ(Result.walkability, pField->walkability());
}

TEST_F(WorldMapPicker, ACreatureIsFoundInsideTheSquareWhereItIsDrawn)
{
    World.ground(Player);
    const auto pCreature = World.creature(5, Player);
    // The square is measured from where the sprite is drawn, not from the field's corner. On floor
    // 7 the shift is 32 * 7 = 224 pixels on both axes.
    const auto Sprite = pCreature->getSpriteSubfieldPosition();
    // World pixels of the player's floor are shifted by 32 per floor.
    const QPoint Origin(Sprite.x + 32 * 7, Sprite.y + 32 * 7);
    const struct
    {
        const char* name;
        QPoint offset;
        bool found;
    } Cases[] = {
        { "top left corner", { 0, 0 }, true },
        { "bottom right corner", { 31, 31 }, true },
        { "right of the square", { 32, 0 }, false },
        { "below the square", { 0, 32 }, false },
    };
    // The square takes in offsets 0 to 31 on each axis; 32 is the first one outside.
    for (const auto& Case : Cases) {
        const auto pFound = World.pPicker->creatureInstanceAt(Origin + Case.offset);
        EXPECT_EQ(pFound == pCreature->getPlaceholderInstance(), Case.found) << Case.name;
    }
}

TEST_F(WorldMapPicker, OnlyCreaturesOfThePlayersFloorAreFound)
{
    World.ground(Above1);
    World.creature(6, Above1);
    // This pixel also belongs to the player's field on floor 7, which holds no creature; the one
    // on floor 6 must not be returned in its place.
    const QPoint Pixel = testsupport::TSmallWorld::pixelOf(Above1);
    EXPECT_EQ(World.pPicker->creatureInstanceAt(Pixel), nullptr);
}

} // namespace
