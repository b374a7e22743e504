/*
 * Checks the spatial index that finds map items by cuboid and floor range. Items go in with a
 * cuboid as key, queries return the entries whose boxes touch the query on the floors asked for,
 * and both edges count as inside. The tests also cover equal entries, clearing and copying.
 */
#include "cyclopedia/map/TCyclopediaMapItemIndex.h"

#include <gtest/gtest.h>

#include <variant>

using zarno::cyclopedia::TCyclopediaMapItemIndex;
using zarno::worldmap::TWorldMapArea;

namespace {

// The cuboid is passed twice, as the search key and as the first half of the stored entry, so
// results can be compared with it.
void insertViewpointAt(TCyclopediaMapItemIndex& Index, const TWorldMapArea& Cuboid, bool Found)
{
    Index.insert(Cuboid, { Cuboid, zarno::worldmap::TViewpointMapAreaData { Found } });
}

} // namespace

TEST(CyclopediaMapItemIndexTest, QueriesFindItemsByClosedBoxesAndTheirTopFloor)
{
    struct TCase
    {
        const char* what;
        TWorldMapArea item;
        TWorldMapArea query;
        int floors;
        bool found;
    };
    // A query from x 90 with width 10 ends at 100: an item starting at 100 still touches it, one
    // at 101 does not. The empty cuboids follow the same rule with an edge at 30. An item over
    // floors 5 to 7 is found on floor 5 only, its top floor.
    const TCase Cases[] = {
        { "touching the query's exclusive right edge", { 100, 10, 7, 5, 5, 1 }, { 90, 10, 7, 10, 5, 1 }, 1, true },
        { "one field beyond that edge", { 101, 10, 7, 5, 5, 1 }, { 90, 10, 7, 10, 5, 1 }, 1, false },
        // Floor 6 is shifted one field to the north-west, so its key overlaps floor 7's at the same place.
        { "a floor-6 item asked on floor 7", { 51, 51, 6, 4, 4, 1 }, { 50, 50, 7, 4, 4, 1 }, 1, false },
        { "a floor-6 item asked from floor 6 over two floors", { 51, 51, 6, 4, 4, 1 }, { 51, 51, 6, 4, 4, 1 }, 2,
            true },
        { "an empty cuboid is a point", { 30, 30, 7, 0, 0, 0 }, { 25, 25, 7, 5, 5, 1 }, 1, true },
        { "an empty cuboid off the query", { 31, 30, 7, 0, 0, 0 }, { 25, 25, 7, 5, 5, 1 }, 1, false },
        { "a cuboid over three floors on its top floor", { 10, 10, 5, 3, 3, 3 }, { 10, 10, 5, 1, 1, 1 }, 1, true },
        { "the same cuboid on a lower floor", { 10, 10, 5, 3, 3, 3 }, { 9, 9, 6, 1, 1, 1 }, 1, false },
    };
    for (const TCase& Case : Cases) {
        TCyclopediaMapItemIndex Index;
        insertViewpointAt(Index, Case.item, true);
        EXPECT_EQ(Index.query(Case.query, Case.floors).size(), Case.found ? 1U : 0U) << Case.what;
    }
}

// The index does not merge equal entries: two on the same field are both counted and both
// returned, while the one at x 400 stays out of the query.
TEST(CyclopediaMapItemIndexTest, EqualEntriesAreKeptTwiceAndClearEmptiesTheIndex)
{
    TCyclopediaMapItemIndex Index;
    const TWorldMapArea Field(zarno::worldmap::TWorldMapCoordinate(40, 40, 7));
    insertViewpointAt(Index, Field, true);
    insertViewpointAt(Index, Field, true);
    insertViewpointAt(Index, TWorldMapArea(zarno::worldmap::TWorldMapCoordinate(400, 40, 7)), false);
    EXPECT_EQ(Index.size(), 3U);
    const auto Found = Index.query(Field, 1);
    ASSERT_EQ(Found.size(), 2U);
    EXPECT_EQ(Found.front().first, Field);
    EXPECT_TRUE(std::get<zarno::worldmap::TViewpointMapAreaData>(Found.front().second).m_Found);

    // Taken before the clearing, so the three entries left in the copy show that it does not share
    // its contents with the original.
    TCyclopediaMapItemIndex Copy = Index;
    Index.clear();
    EXPECT_EQ(Index.size(), 0U);
    EXPECT_TRUE(Index.all().empty());
    EXPECT_EQ(Copy.all().size(), 3U);
}
