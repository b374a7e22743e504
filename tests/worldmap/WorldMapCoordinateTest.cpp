/*
 * Pins down the value types for map positions and the numbering of step directions. Coordinates
 * are checked for ordering, translation, comparison with extents and their text form, which the
 * error messages for invalid steps use again. The step tests cover both directions of the mapping
 * and its different answers to bad input, and the last test fixes the finer grid of 32 units per
 * field.
 */
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "worldmap/StepDirections.h"

#include <QDebug>
#include <QString>

#include <gtest/gtest.h>

#include <map>
#include <sstream>
#include <stdexcept>

namespace {

using zarno::worldmap::TWorldMapCoordinate;
using zarno::worldmap::TWorldMapExtent;

TEST(WorldMapCoordinate, OrdersByXThenYThenFloorOnSignedValues)
{
    struct Case
    {
        const char* name;
        TWorldMapCoordinate smaller;
        TWorldMapCoordinate larger;
    };
    // In the first two cases the later components point the other way, so comparing in a wrong
    // order fails. In the last, an unsigned comparison would make −1 the largest value.
    const Case Cases[] = {
        { "y decides before the floor", { 3, 5, 7 }, { 3, 6, 0 } },
        { "x decides before y", { 3, 5, 7 }, { 4, 0, 0 } },
        { "the floor decides last", { 3, 5, 6 }, { 3, 5, 7 } },
        { "negative x is smaller", { -1, 0, 0 }, { 0, 0, 0 } },
    };
    for (const Case& C : Cases) {
        EXPECT_TRUE(C.smaller < C.larger) << C.name;
        EXPECT_FALSE(C.larger < C.smaller) << C.name;
        EXPECT_NE(C.smaller, C.larger) << C.name;
    }
    // A coordinate must not be smaller than itself, or std::map could not recognise equal keys.
    EXPECT_FALSE(TWorldMapCoordinate(1, 2, 3) < TWorldMapCoordinate(1, 2, 3));

    // Used as a map key, the order keeps distinct fields apart.
    std::map<TWorldMapCoordinate, int> Fields;
    Fields[{ 1, 2, 3 }] = 1;
    Fields[{ 2, 1, 3 }] = 2;
    // Overwrites the first entry instead of adding a third. Field (1, 2, 3) comes first because x
    // decides, so begin() holds 3.
    Fields[{ 1, 2, 3 }] = 3;
    EXPECT_EQ(Fields.size(), 2u);
    EXPECT_EQ(Fields.begin()->second, 3);
}

TEST(WorldMapCoordinate, TranslatesAndComparesWithAnExtent)
{
    const TWorldMapCoordinate Moved = TWorldMapCoordinate(10, 20, 7).translated(TWorldMapExtent(-3, 4, 1));
    EXPECT_EQ(Moved, TWorldMapCoordinate(7, 24, 8));
    EXPECT_TRUE(TWorldMapCoordinate(1, -1, 0) == TWorldMapExtent(1, -1, 0));
    EXPECT_EQ(TWorldMapCoordinate(), TWorldMapCoordinate(0, 0, 0));
}

TEST(WorldMapCoordinate, WritesXYZWithCommasToBothStreams)
{
    std::ostringstream Standard;
    Standard << TWorldMapCoordinate(-4, 12, 7);
    EXPECT_EQ(Standard.str(), "-4,12,7");

    QString Text;
    // By default QDebug puts blanks between values; nospace() keeps them out of the exact
    // comparison.
    QDebug(&Text).nospace() << TWorldMapCoordinate(-4, 12, 7);
    EXPECT_EQ(Text, QStringLiteral("-4,12,7"));
}

TEST(WorldMapCoordinate, StepDirectionsMapBothWays)
{
    // The position in this table is the direction number. As y grows southwards, the numbers run
    // clockwise from 0 for north over 2 for east and 4 for south to 7 for north-west.
    const TWorldMapExtent Steps[] = { { 0, -1, 0 }, { 1, -1, 0 }, { 1, 0, 0 }, { 1, 1, 0 }, { 0, 1, 0 }, { -1, 1, 0 },
        { -1, 0, 0 }, { -1, -1, 0 } };
    for (int Direction = 0; Direction < 8; ++Direction) {
        EXPECT_EQ(zarno::worldmap::stepDirectionOf(Steps[Direction]), Direction);
        EXPECT_EQ(zarno::worldmap::stepExtentOf(Direction), Steps[Direction]);
    }
    EXPECT_EQ(zarno::worldmap::stepDirectionOf(TWorldMapCoordinate(1, 1, 0)), 3);
    // Numbers outside 0 to 7 give a step of zero, whereas the opposite mapping throws for a step
    // it does not know.
    EXPECT_EQ(zarno::worldmap::stepExtentOf(8), TWorldMapExtent(0, 0, 0));
    EXPECT_EQ(zarno::worldmap::stepExtentOf(-1), TWorldMapExtent(0, 0, 0));
}

TEST(WorldMapCoordinate, StepDirectionOfAnythingButAUnitStepThrows)
{
    struct Case
    {
        TWorldMapCoordinate delta;
        const char* message;
    };
    // One case per reason: no movement, too far in x, a change of floor beside a valid step, and
    // too far in y.
    const Case Cases[] = {
        { { 0, 0, 0 }, "0,0,0 cannot be mapped to a single step!" },
        { { 2, 0, 0 }, "2,0,0 cannot be mapped to a single step!" },
        { { 1, 0, 1 }, "1,0,1 cannot be mapped to a single step!" },
        { { 0, -2, 0 }, "0,-2,0 cannot be mapped to a single step!" },
    };
    for (const Case& C : Cases) {
        try {
            zarno::worldmap::stepDirectionOf(C.delta);
            // Reached only if nothing was thrown. An exception of another type is not caught here
            // and fails the test too.
            ADD_FAILURE() << C.message;
        } catch (const std::invalid_argument& Error) {
            EXPECT_STREQ(Error.what(), C.message);
        }
    }
}

TEST(WorldMapSubfieldCoordinate, FieldCentreAndCorner)
{
    using zarno::worldmap::TWorldMapSubfieldCoordinate;
    // A field is 32 subfields wide and its centre lies 16 in: 10 × 32 + 16 = 336 and 20 × 32 + 16
    // = 656. The floor is carried along and does not shift x or y.
    const TWorldMapSubfieldCoordinate Centre(TWorldMapCoordinate(10, 20, 7));
    EXPECT_EQ(Centre, TWorldMapSubfieldCoordinate(336, 656, 7));
    EXPECT_EQ(Centre.subfieldX(), 336);
    EXPECT_EQ(Centre.subfieldY(), 656);
    EXPECT_EQ(TWorldMapSubfieldCoordinate::topLeftOfField(TWorldMapCoordinate(10, 20, 7)),
        TWorldMapSubfieldCoordinate(320, 640, 7));
    // Negative fields keep their sign: −1 × 32 = −32.
    EXPECT_EQ(TWorldMapSubfieldCoordinate::topLeftOfField(TWorldMapCoordinate(-1, 0, 7)),
        TWorldMapSubfieldCoordinate(-32, 0, 7));
}

} // namespace
