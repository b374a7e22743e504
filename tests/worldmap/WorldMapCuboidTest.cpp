/*
 * Checks the box type for map regions and the functions that compute which fields around a player
 * are known. The recurring rule is the shear: a region moves one field up and left for each floor
 * further down, so that its floors line up when drawn. The first tests fix the box operations; the
 * map area tests then use projectedToFloor to check that the computed areas line up with the
 * player's own field.
 */
#include "protocol/types/MapAreas.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <gtest/gtest.h>

namespace {

using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapCuboid;
using zarno::worldmap::TWorldMapExtent;

TEST(WorldMapCuboid, OneFieldCuboidAndValidity)
{
    const TWorldMapCuboid Field(TWorldMapCoordinate(100, 200, 7));
    // The lower corner is exclusive: position plus extent, one past the last field on each axis.
    EXPECT_EQ(Field.lowestBottomRightCoordinate, TWorldMapCoordinate(101, 201, 8));
    EXPECT_EQ(Field.extent, TWorldMapExtent(1, 1, 1));
    EXPECT_TRUE(Field.isValid());

    struct Case
    {
        const char* name;
        TWorldMapCuboid cuboid;
        bool valid;
    };
    // A valid box needs a corner without negative parts and an extent above zero on all three
    // axes. The second case is invalid although it reaches into positive x.
    const Case Cases[] = {
        { "default", TWorldMapCuboid(), false },
        { "negative x at the corner", TWorldMapCuboid(-5, 0, 0, 10, 10, 1), false },
        { "corner at the origin", TWorldMapCuboid(0, 0, 0, 1, 1, 1), true },
        { "zero depth", TWorldMapCuboid(5, 5, 7, 3, 3, 0), false },
        { "negative width", TWorldMapCuboid(5, 5, 7, -3, 3, 1), false },
        { "big", TWorldMapCuboid(0, 0, 0, 65536, 65536, 16), true },
    };
    for (const Case& C : Cases)
        EXPECT_EQ(C.cuboid.isValid(), C.valid) << C.name;
}

TEST(WorldMapCuboid, Intersections)
{
    // Covers x and y from 10 to 19 on floor 7.
    const TWorldMapCuboid Base(10, 10, 7, 10, 10, 1);
    struct Case
    {
        const char* name;
        TWorldMapCuboid other;
        TWorldMapCuboid expected;
    };
    // The overlap takes the larger start and the smaller end on each axis: x from 15 to 20
    // (exclusive) gives width 5, and floors 6 to 8 shrink to 7. Boxes that touch keep their place
    // with width 0, while boxes with a gap give the default box.
    const Case Cases[] = {
        { "overlap", TWorldMapCuboid(15, 12, 6, 10, 2, 3), TWorldMapCuboid(15, 12, 7, 5, 2, 1) },
        { "contained", TWorldMapCuboid(11, 11, 7, 2, 2, 1), TWorldMapCuboid(11, 11, 7, 2, 2, 1) },
        { "touching along a side", TWorldMapCuboid(20, 10, 7, 5, 10, 1), TWorldMapCuboid(20, 10, 7, 0, 10, 1) },
        { "apart", TWorldMapCuboid(30, 10, 7, 5, 5, 1), TWorldMapCuboid() },
        { "other floor", TWorldMapCuboid(10, 10, 9, 10, 10, 1), TWorldMapCuboid() },
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(Base.intersected(C.other), C.expected) << C.name;
        // The result must not depend on which box is asked.
        EXPECT_EQ(C.other.intersected(Base), C.expected) << C.name << " (swapped)";
    }
    EXPECT_FALSE(Base.intersected(TWorldMapCuboid(20, 10, 7, 5, 10, 1)).isValid());
}

TEST(WorldMapCuboid, FloorsProjectionAndCentre)
{
    // Four floors, 5 to 8, with the corner given for floor 5.
    const TWorldMapCuboid Area(100, 200, 5, 18, 14, 4);
    // The arguments are the first floor and the number of floors. Restricting cuts without
    // shearing, so x and y stay the same.
    EXPECT_EQ(Area.restrictedToFloors(7, 2), TWorldMapCuboid(100, 200, 7, 18, 14, 2));
    EXPECT_EQ(Area.restrictedToFloors(0, 3), TWorldMapCuboid()) << "floors 0 to 2 miss floors 5 to 8";
    // Two floors down from 5 moves the corner by −2 to (98, 198); floor 3 below is two floors up
    // and moves it by +2. The target floor need not belong to the box.
    EXPECT_EQ(Area.projectedToFloor(7), TWorldMapCuboid(98, 198, 7, 18, 14, 1));
    EXPECT_EQ(Area.projectedToFloor(3), TWorldMapCuboid(102, 202, 3, 18, 14, 1));
    // 100 + 18 / 2 = 109 and 200 + 14 / 2 = 207, on the box's first floor; odd sizes round down,
    // so width 3 gives 1.
    EXPECT_EQ(Area.center(), TWorldMapCoordinate(109, 207, 5));
    EXPECT_EQ(TWorldMapCuboid(0, 0, 7, 3, 3, 1).center(), TWorldMapCoordinate(1, 1, 7));
}

TEST(WorldMapCuboid, EnumeratesColumnFirstSkyToGroundWithShearing)
{
    // Four columns of three rows make 12 fields per floor. Index 23 is field 11 of the second
    // floor: column 11 / 3 = 3, row 11 % 3 = 2, less one for the shear, which gives (52, 61, 7).
    const TWorldMapCuboid Area(50, 60, 6, 4, 3, 2);
    const auto At = [&Area](qint32 Index) {
        return Area.calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(Index);
    };
    EXPECT_EQ(At(0), TWorldMapCoordinate(50, 60, 6)) << "the top-left field";
    EXPECT_EQ(At(1), TWorldMapCoordinate(50, 61, 6)) << "one row further south";
    EXPECT_EQ(At(3), TWorldMapCoordinate(51, 60, 6)) << "the next column";
    EXPECT_EQ(At(11), TWorldMapCoordinate(53, 62, 6)) << "the last field of the highest floor";
    EXPECT_EQ(At(12), TWorldMapCoordinate(49, 59, 7)) << "the next floor, sheared up and left";
    EXPECT_EQ(At(23), TWorldMapCoordinate(52, 61, 7));
    EXPECT_EQ(TWorldMapCuboid().calculateWorldMapCoordinateForIndexByColumnFirstAndSkyToGroundIncludingShearing(5),
        TWorldMapCoordinate(0, 0, 0))
        << "an empty cuboid does not divide by zero";
}

TEST(MapAreas, AreaAroundThePlayerPerFloor)
{
    struct Case
    {
        TWorldMapCoordinate position;
        TWorldMapCuboid area;
    };
    // From floor 7 upwards the area holds floors 0 to 7; below, it holds two floors either way,
    // cut off at floor 15. The corner is x − 8 and y − 6 plus the floors between player and top:
    // for floor 8 seen from 6 that is 1000 − 8 + 2 = 994 and 1000 − 6 + 2 = 996.
    const Case Cases[] = {
        { { 1000, 1000, 7 }, TWorldMapCuboid(999, 1001, 0, 18, 14, 8) },
        { { 1000, 1000, 5 }, TWorldMapCuboid(997, 999, 0, 18, 14, 8) },
        { { 1000, 1000, 8 }, TWorldMapCuboid(994, 996, 6, 18, 14, 5) },
        { { 1000, 1000, 13 }, TWorldMapCuboid(994, 996, 11, 18, 14, 5) },
        { { 1000, 1000, 14 }, TWorldMapCuboid(994, 996, 12, 18, 14, 4) },
        { { 1000, 1000, 15 }, TWorldMapCuboid(994, 996, 13, 18, 14, 3) },
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(zarno::worldmap::mapAreaAround(C.position), C.area) << C.position;
        // On the player's own floor the area spans x - 8 to x + 9 and y - 6 to y + 7.
        const TWorldMapCuboid OwnFloor = C.area.projectedToFloor(C.position.z);
        EXPECT_EQ(OwnFloor.highestTopLeftCoordinate, C.position.translated(TWorldMapExtent(-8, -6, 0)));
    }
}

TEST(MapAreas, StripsOfTheArea)
{
    using namespace zarno::worldmap;
    // Each strip is one field wide and as deep as the full area (999, 1001, 0, 18, 14, 8). The far
    // edges start at 999 + 17 = 1016 and 1001 + 13 = 1014.
    const TWorldMapCoordinate Surface(1000, 1000, 7);
    EXPECT_EQ(leftColumnArea(Surface), TWorldMapCuboid(999, 1001, 0, 1, 14, 8));
    EXPECT_EQ(rightColumnArea(Surface), TWorldMapCuboid(1016, 1001, 0, 1, 14, 8));
    EXPECT_EQ(topRowArea(Surface), TWorldMapCuboid(999, 1001, 0, 18, 1, 8));
    EXPECT_EQ(bottomRowArea(Surface), TWorldMapCuboid(999, 1014, 0, 18, 1, 8));
}

TEST(MapAreas, FloorsThatComeIntoViewAfterAFloorChange)
{
    using namespace zarno::worldmap;
    struct Case
    {
        const char* name;
        TWorldMapCuboid actual;
        TWorldMapCuboid expected;
    };
    // The position is the one after the move. Climbing from 8 to 7 adds only floors 0 to 5,
    // because 6 and 7 were in view already; going from 7 to 8 adds 8 to 10 for the same reason.
    // Where nothing is new the extent is zero but the corner is still computed, so the comparison
    // covers it too.
    const Case Cases[] = {
        { "up to 10: new floor 8", topFloorArea({ 1000, 1000, 10 }), TWorldMapCuboid(994, 996, 8, 18, 14, 1) },
        { "up to 8: new floor 6", topFloorArea({ 1000, 1000, 8 }), TWorldMapCuboid(994, 996, 6, 18, 14, 1) },
        { "up to 7: floors 0 to 5", topFloorArea({ 1000, 1000, 7 }), TWorldMapCuboid(999, 1001, 0, 18, 14, 6) },
        { "up to 6: nothing", topFloorArea({ 1000, 1000, 6 }), TWorldMapCuboid(998, 1000, 0, 0, 0, 0) },
        { "down to 8: floors 8 to 10", bottomFloorArea({ 1000, 1000, 8 }), TWorldMapCuboid(992, 994, 8, 18, 14, 3) },
        { "down to 9: new floor 11", bottomFloorArea({ 1000, 1000, 9 }), TWorldMapCuboid(990, 992, 11, 18, 14, 1) },
        { "down to 13: new floor 15", bottomFloorArea({ 1000, 1000, 13 }), TWorldMapCuboid(990, 992, 15, 18, 14, 1) },
        { "down to 14: nothing", bottomFloorArea({ 1000, 1000, 14 }), TWorldMapCuboid(991, 993, 15, 0, 0, 0) },
        { "down to 7: nothing", bottomFloorArea({ 1000, 1000, 7 }), TWorldMapCuboid(992, 994, 7, 0, 0, 0) },
    };
    for (const Case& C : Cases) {
        EXPECT_EQ(C.actual, C.expected) << C.name;
    }
    // The new lowest floor seen from floor 9 is sheared in line with the player's own field.
    const TWorldMapCuboid NewFloor = bottomFloorArea({ 1000, 1000, 9 });
    // Two floors back up move the corner from (990, 992) to (992, 994), which is the player's x −
    // 8 and y − 6.
    EXPECT_EQ(NewFloor.projectedToFloor(9).highestTopLeftCoordinate, TWorldMapCoordinate(992, 994, 9));
}

} // namespace
