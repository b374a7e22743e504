/*
 * Checks which floors of the world map are drawn around the player, and how a predicted frame time
 * is computed. Floor 0 is the highest, and a floor that covers the player or a neighbouring field
 * hides itself and everything above it. The fixture holds a storage, a viewport and the provider
 * built from both; a test sets the stored volume, places objects and then asks for the first
 * visible floor. The provider's update turns that floor into a volume cut from the viewport's. The
 * predictor test at the end uses just a manual clock.
 */
#include "support/TManualClock.h"
#include "worldmap/TTestAppearanceTypes.h"

#include "creatures/TCreatureMovementSpeedCalculator.h"
#include "protocol/types/MapAreas.h"
#include "worldmap/TNextFrameTimestampPredictor.h"
#include "worldmap/TRenderVolumeProvider.h"
#include "worldmap/TWorldMapField.h"
#include "worldmap/TWorldMapStorage.h"
#include "worldmap/TWorldMapViewport.h"

#include <gtest/gtest.h>

using zarno::renderer::TRenderVolumeProvider;
using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;

namespace {

class RenderVolumeProvider : public ::testing::Test
{
protected:
    void useCentre(const TWorldMapCoordinate& At) { pStorage->setStoredVolume(zarno::worldmap::mapAreaAround(At)); }

    // ASSERT leaves only this helper, not the test that called it. The tests therefore wrap their
    // calls in ASSERT_NO_FATAL_FAILURE to stop as well.
    void put(const TWorldMapCoordinate& At, const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject)
    {
        const auto pField = pStorage->getOrCreateField(At);
        ASSERT_NE(pField, nullptr);
        pField->addAppearanceInstance(pObject);
    }

    // It has a bank as a ground does, but with dontHide set, so it separates being a ground from
    // hiding what lies above.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> groundWithoutHiding()
    {
        return Types.object(3, [](auto& Type) {
            Type.hasBank = true;
            Type.dontHide = true;
        });
    }

    int firstVisibleFloor(const TWorldMapCoordinate& Player) const
    {
        // The storage is passed on each call, so the storage examined is the current pStorage even
        // after a test has replaced it.
        return Provider.firstVisibleFloor(*pStorage, Player);
    }

    testsupport::TTestAppearanceTypes Types;
    std::shared_ptr<zarno::worldmap::TWorldMapStorage> pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
        std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
        std::make_shared<testsupport::TManualClock>());
    std::shared_ptr<zarno::worldmap::TWorldMapViewport> pViewport
        = std::make_shared<zarno::worldmap::TWorldMapViewport>();
    // Declared last because members are initialised in order of declaration, and it needs the
    // viewport and the storage already built.
    TRenderVolumeProvider Provider { pViewport, pStorage };
};

} // namespace

TEST_F(RenderVolumeProvider, AGroundOnTheDiagonalAboveHidesTheFloorsAboveUnlessItMayNotHide)
{
    const TWorldMapCoordinate Player(1000, 1000, 7);
    useCentre(Player);
    EXPECT_EQ(firstVisibleFloor(Player), 0);

    // One floor up and one field further in x and y falls on the same place on the screen as the
    // player's field.
    ASSERT_NO_FATAL_FAILURE(put(TWorldMapCoordinate(1001, 1001, 6), groundWithoutHiding()));
    EXPECT_EQ(firstVisibleFloor(Player), 0);
    // This replaces the content of the same field, so the two results differ by the kind of ground
    // alone. Floor 6 now covers, which makes 7 the first visible floor.
    pStorage->getOrCreateField(TWorldMapCoordinate(1001, 1001, 6))->setAppearanceInstances({ Types.ground(1) });
    EXPECT_EQ(firstVisibleFloor(Player), 7);
}

TEST_F(RenderVolumeProvider, CoversStraightAboveAndOnTheDiagonalOfTheNeighbours)
{
    struct Case
    {
        const char* what;
        TWorldMapCoordinate player;
        TWorldMapCoordinate cover;
        bool bottomOnly;
        int expected;
    };
    // A cover on floor z gives z + 1, so covers on floors 6, 5 and 8 give 7, 6 and 9; no cover
    // gives 0 for a player on floor 7. The west neighbour is (999, 1000), and its diagonal one
    // floor up is (1000, 1001, 6). The corner neighbour (999, 1001) leads to (1000, 1002, 6),
    // which is not examined.
    const Case Cases[] = {
        { "ground straight above", { 1000, 1000, 7 }, { 1000, 1000, 6 }, false, 7 },
        { "a bottom straight above does not cover", { 1000, 1000, 7 }, { 1000, 1000, 6 }, true, 0 },
        { "a bottom on the diagonal covers", { 1000, 1000, 7 }, { 1001, 1001, 6 }, true, 7 },
        { "the west neighbour's diagonal", { 1000, 1000, 7 }, { 1000, 1001, 6 }, false, 7 },
        { "a corner neighbour's diagonal does not count", { 1000, 1000, 7 }, { 1000, 1002, 6 }, false, 0 },
        { "ground two floors straight above", { 1000, 1000, 7 }, { 1000, 1000, 5 }, false, 6 },
        { "two floors up", { 1000, 1000, 7 }, { 1002, 1002, 5 }, false, 6 },
        { "underground two floors above", { 1000, 1000, 10 }, { 1002, 1002, 8 }, false, 9 },
    };
    for (const Case& Each : Cases) {
        // A new storage for each row keeps the cover of one case from affecting the next.
        pStorage = std::make_shared<zarno::worldmap::TWorldMapStorage>(
            std::make_shared<zarno::creatures::TCreatureMovementSpeedCalculator>(),
            std::make_shared<testsupport::TManualClock>());
        useCentre(Each.player);
        ASSERT_NO_FATAL_FAILURE(put(Each.cover, Each.bottomOnly ? Types.bottom(2) : Types.ground(1)));
        EXPECT_EQ(firstVisibleFloor(Each.player), Each.expected) << Each.what;
    }
}

TEST_F(RenderVolumeProvider, UndergroundTheViewReachesTwoFloorsUpAndNotAboveTheFirstBelowTheSurface)
{
    struct Case
    {
        qint32 floor;
        int expected;
    };
    // Nothing is placed here, so the limit alone decides: the larger of 8 and floor - 2. Floor 9
    // gives 8 rather than 7, and floor 13 gives 11.
    for (const Case& Each : { Case { 8, 8 }, Case { 9, 8 }, Case { 10, 8 }, Case { 13, 11 }, Case { 15, 13 } }) {
        const TWorldMapCoordinate Player(1000, 1000, Each.floor);
        useCentre(Player);
        EXPECT_EQ(firstVisibleFloor(Player), Each.expected) << Each.floor;
    }
}

TEST_F(RenderVolumeProvider, APlayerFieldThatBlocksTheSightIsNotExamined)
{
    const TWorldMapCoordinate Player(1000, 1000, 7);
    useCentre(Player);
    // With the sight blocked on the player's own field, the ground straight above it no longer
    // counts as a cover.
    ASSERT_NO_FATAL_FAILURE(put(Player, Types.object(4, [](auto& Type) { Type.unsight = true; })));
    ASSERT_NO_FATAL_FAILURE(put(TWorldMapCoordinate(1000, 1000, 6), Types.ground(1)));
    EXPECT_EQ(firstVisibleFloor(Player), 0);
    // The east neighbour is still examined.
    ASSERT_NO_FATAL_FAILURE(put(TWorldMapCoordinate(1002, 1001, 6), Types.ground(1)));
    EXPECT_EQ(firstVisibleFloor(Player), 7);
}

TEST_F(RenderVolumeProvider, UpdateCutsTheViewportVolumeToTheVisibleFloorsOnTheSameScreenArea)
{
    const TWorldMapCoordinate Player(1000, 1000, 7);
    useCentre(Player);
    pViewport->setCenterCoordinate(Player);
    // The cover on floor 5 makes 6 the first visible floor, leaving floors 6 and 7 to draw.
    ASSERT_NO_FATAL_FAILURE(put(TWorldMapCoordinate(1002, 1002, 5), Types.ground(1)));
    const TWorldMapCuboid Viewed = pViewport->volume();
    // The viewport itself reaches up to floor 0, so the smaller volume below must come from the
    // provider.
    ASSERT_EQ(Viewed.highestTopLeftCoordinate.z, 0);

    Provider.update();
    const TWorldMapCuboid Volume = Provider.volume();
    const TWorldMapCoordinate& Corner = Viewed.highestTopLeftCoordinate;
    // The corner moves by 7 - 6 = 1 field in x and y, one for each floor between the player's and
    // the highest visible one, which keeps the screen area. The extent in x and y stays, and the
    // depth of 2 covers floors 6 and 7.
    EXPECT_EQ(Volume, TWorldMapCuboid(Corner.x - 6 + 7, Corner.y - 6 + 7, 6, Viewed.extent.x, Viewed.extent.y, 2));
    EXPECT_EQ(Provider.playerArea(), pViewport->playerArea());
    EXPECT_EQ(Provider.playerFloor(), 7);

    Provider.setVolume(TWorldMapCuboid(1, 2, 3, 4, 5, 6));
    EXPECT_EQ(Provider.volume(), TWorldMapCuboid(1, 2, 3, 4, 5, 6));
}

TEST(NextFrameTimestampPredictor, AddsTheExpectedDelayAndTruncatesToMilliseconds)
{
    const auto pClock = std::make_shared<testsupport::TManualClock>();
    // 5000999000 ns are 5000.999 ms, which truncates to 5000.
    pClock->nanoseconds = 5000999000;
    zarno::worldmap::TNextFrameTimestampPredictor Predictor(pClock);
    EXPECT_EQ(Predictor.predictNextFrameTimestamp(), 5000);
    // The delay is in microseconds: 5000.999 + 16.667 = 5017.666 ms gives 5017. Truncating before
    // the addition would give 5016, so the fraction has to be kept until the end.
    Predictor.setExpectedDelay(16667);
    EXPECT_EQ(Predictor.predictNextFrameTimestamp(), 5017);
}
