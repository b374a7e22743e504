/*
 * Checks the fixed tables of the skill wheel grid and the path rule that ties tiles together. The
 * grid tests read thresholds, perks and neighbours from the shared configuration. The path tests
 * put points straight into a wheel, valid or not, and then ask the wheel whether it accepts that
 * state, a change to it or a lower limit on spent points.
 */
#include "skillwheel/rules/TGridConfiguration.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <utility>
#include <vector>

namespace {

using skillwheel::TGridConfiguration;
using skillwheel::TSkillWheel;

const TGridConfiguration& grid()
{
    return TGridConfiguration::instance();
}

// Writes the points tile by tile without any rule being applied, which is what lets the tests
// build wheels that isValid must reject.
TSkillWheel wheelWith(const std::vector<std::pair<unsigned, int>>& Points, int Vocation = 0)
{
    TSkillWheel Wheel(Vocation);
    for (const auto& [Tile, Count] : Points) {
        Wheel.grid().setPoints(Tile, Count);
    }
    return Wheel;
}

TEST(SkillWheelGridTest, RevelationStagesFollowTheThresholds)
{
    // The pairs sit on both sides of the thresholds 250, 500 and 1000; values below zero and far
    // above the last threshold fall into the outermost stages.
    const std::vector<std::pair<int, int>> Cases{ { -5, 0 }, { 249, 0 }, { 250, 1 }, { 499, 1 }, { 500, 2 },
        { 999, 2 }, { 1000, 3 }, { 5000, 3 } };
    for (const auto& [Points, Stage] : Cases) {
        EXPECT_EQ(grid().getRevelationStage(Points), Stage) << Points;
    }
}

TEST(SkillWheelGridTest, TableLookupsAndTheirBounds)
{
    EXPECT_EQ(grid().getMaxPoints(35), 200);
    EXPECT_THROW(grid().getMaxPoints(36), std::out_of_range);
    EXPECT_EQ(grid().getMediumPerk(3, 2), 34);
    EXPECT_EQ(grid().getMediumPerk(3, 3), 34);
    EXPECT_EQ(grid().getMediumPerk(35, 1), 16);
    EXPECT_THROW(grid().getMediumPerk(0, 4), std::out_of_range);
    EXPECT_EQ(grid().getLargePerk(3, 3), 12);
    EXPECT_THROW(grid().getLargePerk(4, 0), std::out_of_range);
    EXPECT_EQ(grid().getSmallPerk(9, 0), skillwheel::ESmallPerkType::Capacity);
    int Total = 0;
    for (unsigned Tile = 0; Tile < 36; ++Tile) {
        Total += grid().getMaxPoints(Tile);
    }
    EXPECT_EQ(Total, 4000);
    // The throw itself is already required above; this block adds the check of the exact message.
    try {
        grid().getMaxPoints(36);
    } catch (const std::out_of_range& Error) {
        EXPECT_STREQ(Error.what(), "invalid array<T, N> subscript");
    }
}

TEST(SkillWheelGridTest, NeighboursAndSmallPerkEffects)
{
    // The vectors compare in order, so the sequence of neighbours matters too. Rows are six tiles
    // wide: 14 has 8 above, 15 to the right, 20 below and 13 to the left. Tile 7 also has the
    // diagonal neighbours 2 and 12.
    EXPECT_EQ(skillwheel::gridNeighbours[14], (std::vector<uint32_t>{ 8, 15, 20, 13 }));
    EXPECT_EQ(skillwheel::gridNeighbours[7], (std::vector<uint32_t>{ 1, 8, 13, 6, 2, 12 }));
    EXPECT_EQ(skillwheel::gridNeighbours[0], (std::vector<uint32_t>{ 1, 6 }));
    EXPECT_EQ(skillwheel::smallPerkHitPoints(0, 10), 30);
    EXPECT_EQ(skillwheel::smallPerkMana(2, 10), 60);
    EXPECT_EQ(skillwheel::smallPerkCapacity(1, 10), 40);
    EXPECT_EQ(skillwheel::smallPerkCapacity(4, 10), 0);
    EXPECT_EQ(grid().getTileOrder().front(), 14u);
    // The index is 4 + 27 + 8 = 39: past four leading entries and three blocks of nine, then the
    // ninth entry of the last block.
    EXPECT_EQ(grid().getQuarterTiles()[4 + 9 * 3 + 8], 35u);
}

TEST(SkillWheelPathRuleTest, ValidityTable)
{
    struct TCase
    {
        const char* name;
        std::vector<std::pair<unsigned, int>> points;
        bool valid;
    };
    // A tile with points must be a centre tile or touch a full tile. In the diagonal case 13 is
    // empty, yet 12 is valid because 7, its diagonal neighbour, is full and leads through 8 to 14.
    const std::vector<TCase> Cases{
        { "empty grid", {}, true },
        { "points on a centre tile", { { 14, 10 } }, true },
        { "isolated tile", { { 13, 10 } }, false },
        { "beside a full centre tile", { { 14, 50 }, { 13, 10 } }, true },
        { "beside a centre tile one short", { { 14, 49 }, { 13, 10 } }, false },
        { "chain 14-13-12", { { 14, 50 }, { 13, 75 }, { 12, 30 } }, true },
        { "chain broken by a partly filled tile", { { 14, 50 }, { 13, 74 }, { 12, 30 } }, false },
        { "diagonal chain 12-7-8-14", { { 14, 50 }, { 8, 75 }, { 7, 100 }, { 12, 1 } }, true },
        { "above the maximum", { { 14, 51 } }, false },
    };
    for (const auto& Case : Cases) {
        EXPECT_EQ(wheelWith(Case.points).isValid(), Case.valid) << Case.name;
    }
}

TEST(SkillWheelPathRuleTest, ChangingTilesKeepsTheRule)
{
    TSkillWheel Wheel = wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 30 } });
    const TSkillWheel Before = Wheel;
    EXPECT_FALSE(Wheel.canDecreaseTile(13));
    // One point less would leave 13 at 74 of 75, and tile 12 would lose its full neighbour. The
    // refused change must leave the wheel equal to its copy.
    EXPECT_FALSE(Wheel.changeTilePoints(13, -1));
    EXPECT_EQ(Wheel, Before);
    EXPECT_TRUE(Wheel.canDecreaseTile(12));
    EXPECT_FALSE(Wheel.canIncreaseTile(13)); // full
    EXPECT_FALSE(Wheel.canIncreaseTile(0)); // no full neighbour
    EXPECT_TRUE(Wheel.canIncreaseTile(15)); // centre tile

    TSkillWheel Fresh(0);
    EXPECT_FALSE(Fresh.changeTilePoints(13, 5));
    // Too large a change is clamped, not refused: 1000 becomes 50 here and -1000 empties tile 13
    // below. False means that nothing could change.
    EXPECT_TRUE(Fresh.changeTilePoints(14, 1000));
    EXPECT_EQ(Fresh.getTilePoints(14), 50);
    EXPECT_TRUE(Fresh.changeTilePoints(13, 1000));
    EXPECT_EQ(Fresh.getTilePoints(13), 75);
    EXPECT_FALSE(Fresh.changeTilePoints(13, 1));
    EXPECT_TRUE(Fresh.changeTilePoints(13, -1000));
    EXPECT_EQ(Fresh.getTilePoints(13), 0);
    // The wheel reports a bad tile with runtime_error, while the configuration throws
    // out_of_range, which is not derived from it.
    EXPECT_THROW(Fresh.changeTilePoints(36, 1), std::runtime_error);
}

TEST(SkillWheelPathRuleTest, LimitingSpentPoints)
{
    TSkillWheel Wheel = wheelWith({ { 14, 50 }, { 13, 30 } });
    EXPECT_FALSE(Wheel.limitSpentPoints(80));
    // 80 points must shrink to 40: tile 13 gives up its 30 first, since it depends on a full 14,
    // and then 14 loses 10.
    EXPECT_TRUE(Wheel.limitSpentPoints(40));
    EXPECT_EQ(Wheel.getTilePoints(13), 0);
    EXPECT_EQ(Wheel.getTilePoints(14), 40);
    EXPECT_TRUE(Wheel.isValid());

    TSkillWheel Chain = wheelWith({ { 14, 50 }, { 13, 75 }, { 12, 100 }, { 15, 20 } });
    // The chain holds 50 + 75 + 100 + 20 = 245 points, so 115 must go; which tiles lose them is
    // left open as long as the result is valid.
    EXPECT_TRUE(Chain.limitSpentPoints(130));
    EXPECT_EQ(Chain.getSpentPoints(), 130);
    EXPECT_TRUE(Chain.isValid());

    EXPECT_TRUE(Chain.limitSpentPoints(0));
    EXPECT_EQ(Chain.getSpentPoints(), 0);

    TSkillWheel Invalid = wheelWith({ { 13, 30 } });
    // A wheel that is already invalid is left as it is, even though its 30 points exceed the
    // limit.
    EXPECT_FALSE(Invalid.limitSpentPoints(10));
    EXPECT_EQ(Invalid.getTilePoints(13), 30);
}

} // namespace
