/*
 * Runs the path search on small maps drawn as text and compares its result code and its steps with
 * the expected ones. The drawing supplies the start, the target and the fields in between, and
 * findPath fills a vector of directions that is then compared as text or walked step by step on
 * the same drawing. Positive codes come with a path, zero and negative ones with an empty path.
 * The last two tests look at the two containers with shifted indices, their growth and the
 * messages of their exceptions.
 */
#include "actionhandlers/movement/PathFinder.h"
#include "TAsciiMapTileStorage.h"
#include "actionhandlers/handlers/TMyException.h"
#include "actionhandlers/movement/TOffsetArray.h"
#include "actionhandlers/movement/TOffsetGrid.h"
#include "shared/geometry/StepDirections.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using zarno::creatures::ECreatureMoveDirection;
using zarno::worldmap::TWorldMapCoordinate;

// The path as compass abbreviations, e.g. "E E S".
std::string pathText(const std::vector<ECreatureMoveDirection>& Path)
{
    // Indexed by the numeric value of the direction, so the order has to stay the same as in the
    // enum: clockwise from north, with east as 2. An empty path gives an empty text.
    static const char* const Names[] = { "N", "NE", "E", "SE", "S", "SW", "W", "NW" };
    std::string Text;
    for (const ECreatureMoveDirection Direction : Path)
        Text += std::string(Text.empty() ? "" : " ") + Names[Direction];
    return Text;
}

// Maps sit across the sector border at x = 1024, so that every search reads two sectors.
const TWorldMapCoordinate MapOrigin(1016, 2000, 7);

struct TPathCase
{
    const char* name;
    QStringList rows;
    bool walkOntoDestination;
    // The cases show these codes: 1 for a complete route, 2 for a route cut short, 0 for standing
    // on the target, -1 and -2 for a target on a higher or lower floor, -3 for one too far away
    // and -4 when no way is found.
    qint32 result;
    const char* path;
};

TEST(PathFinder, RoutesOverAsciiMaps)
{
    // A drawing starts at MapOrigin with its top left character, so column 8 is x = 1024. In the
    // case across the border, S in column 1 stands on x = 1017 and T in column 8 on x = 1024, the
    // first field of the next sector.
    const TPathCase Cases[] = {
        { "a neighbour is one step, even through a wall", { "SX" }, false, 1, "E" },
        { "without diagonal single steps a diagonal neighbour is searched for", { "S.", "#T" }, false, 1, "E S" },
        { "12 east along a corridor is cut after 8 steps", { "###############", "#S...........T#", "###############" },
            false, 2, "E E E E E E E E" },
        { "an impassable target ends the route beside it", { "#####", "#S.X#", "#####" }, false, 1, "E" },
        { "walking onto an impassable target", { "#####", "#S.X#", "#####" }, true, 1, "E E" },
        { "a walled-off target", { ".......", ".S.###.", "...#T#.", "...###." }, false, -4, "" },
        { "a walled-off target across the sector border",
            { "...........", ".S.....###.", ".......#T#.", ".......###." }, false, -4, "" },
        { "an obstacle closes the only way", { "#######", "#S.o.T#", "#######" }, false, -4, "" },
    };
    for (const TPathCase& Case : Cases) {
        TAsciiMapTileStorage Map(MapOrigin, Case.rows);
        std::vector<ECreatureMoveDirection> Path;
        // The false before the map switches off the single diagonal step to a neighbour, which is
        // why the case with S and T on a diagonal yields "E S".
        const qint32 Result = zarno::input::findPath(Map.start().x, Map.start().y, Map.start().z, Map.target().x,
            Map.target().y, Map.target().z, Case.walkOntoDestination, Path, false, Map);
        EXPECT_EQ(Result, Case.result) << Case.name;
        EXPECT_EQ(pathText(Path), Case.path) << Case.name;
    }
}

// Walks the path on the map and checks that it stays off walls and unknown fields and ends on the target.
void expectWalkableRouteToTarget(const TAsciiMapTileStorage& Map, const std::vector<ECreatureMoveDirection>& Path)
{
    // Follows the steps instead of comparing a text, because several routes can be equally cheap
    // and the search may return any of them.
    TWorldMapCoordinate Field = Map.start();
    for (const ECreatureMoveDirection Direction : Path) {
        Field = Field.translated(zarno::worldmap::stepExtentOf(Direction));
        EXPECT_NE(Map.charAt(Field), QLatin1Char('#')) << pathText(Path);
        EXPECT_NE(Map.charAt(Field), QLatin1Char('?')) << pathText(Path);
    }
    EXPECT_EQ(Field, Map.target()) << pathText(Path);
}

TEST(PathFinder, AWallIsWalkedAroundOnACheapestRoute)
{
    TAsciiMapTileStorage Map(MapOrigin, { "#######", "#S.#..#", "#..#.T#", "#.....#", "#######" });
    std::vector<ECreatureMoveDirection> Path;
    EXPECT_EQ(zarno::input::findPath(Map.start().x, Map.start().y, Map.start().z, Map.target().x, Map.target().y,
                  Map.target().z, false, Path, false, Map),
        1);
    expectWalkableRouteToTarget(Map, Path);
    // Two down, four east and one up make seven. A diagonal would replace two straight steps, so a
    // smaller number would reveal one.
    EXPECT_EQ(Path.size(), 7u) << "seven straight steps cost less than any route with a diagonal step";
}

TEST(PathFinder, ObstaclesBlockExceptAtStartAndTarget)
{
    TAsciiMapTileStorage Map(MapOrigin, { "#####", "#S.T#", "#####" });
    // Obstacles on both ends must not close the route: the player stands on the one field, and the
    // other is where the walk is meant to end.
    Map.addObstacle(Map.start());
    Map.addObstacle(Map.target());
    std::vector<ECreatureMoveDirection> Path;
    EXPECT_EQ(zarno::input::findPath(Map.start().x, Map.start().y, Map.start().z, Map.target().x, Map.target().y,
                  Map.target().z, false, Path, false, Map),
        1);
    EXPECT_EQ(pathText(Path), "E E");
}

TEST(PathFinder, UnknownFieldsArePassableButLoseToAKnownRoute)
{
    // Straight through the unknown fields would be 6 steps; the known detour above costs far less.
    const QStringList Rows = { "#########", "#.......#", "#S?????T#", "#########" };
    // The detour is one up, six east and one down, eight steps against six. The helper rejects a
    // '?' on the way, so the shorter line through the unknown fields would fail.
    TAsciiMapTileStorage Map(MapOrigin, Rows);
    std::vector<ECreatureMoveDirection> Path;
    ASSERT_EQ(zarno::input::findPath(Map.start().x, Map.start().y, Map.start().z, Map.target().x, Map.target().y,
                  Map.target().z, false, Path, false, Map),
        1);
    expectWalkableRouteToTarget(Map, Path);

    // Without a known way the unknown fields are walked.
    TAsciiMapTileStorage Unknown(MapOrigin, { "#######", "#S???T#", "#######" });
    // The vector still holds the route of the first map. Clearing it makes sure that the text
    // below comes from the second search.
    Path.clear();
    EXPECT_EQ(zarno::input::findPath(Unknown.start().x, Unknown.start().y, Unknown.start().z, Unknown.target().x,
                  Unknown.target().y, Unknown.target().z, false, Path, false, Unknown),
        1);
    EXPECT_EQ(pathText(Path), "E E E E");
}

TEST(PathFinder, TargetsOutOfReachAreRefusedBeforeSearching)
{
    // No map at all: every field is unknown and passable.
    const TAsciiMapTileStorage Nothing(MapOrigin, {});
    const TWorldMapCoordinate Start(1000, 1000, 7);
    struct Case
    {
        const char* name;
        TWorldMapCoordinate target;
        bool diagonal;
        qint32 result;
        const char* path;
    };
    // The limit of 110 fields is inclusive and counts for each axis: x = 1110 is searched, x =
    // 1111 is refused. A smaller z is a higher floor and a smaller y lies further north. The cut
    // routes differ in length, eight steps east but six north, so callers cannot count on a fixed
    // number.
    const Case Cases[] = {
        { "a higher floor", { 1001, 1000, 6 }, false, -1, "" },
        { "a lower floor", { 1001, 1000, 8 }, false, -2, "" },
        { "111 east", { 1111, 1000, 7 }, false, -3, "" },
        { "111 north", { 1000, 889, 7 }, false, -3, "" },
        { "110 east is searched", { 1110, 1000, 7 }, false, 2, "E E E E E E E E" },
        { "110 north is searched", { 1000, 890, 7 }, false, 2, "N N N N N N" },
        { "the start itself", { 1000, 1000, 7 }, false, 0, "" },
        { "a diagonal neighbour when diagonals are asked for", { 999, 999, 7 }, true, 1, "NW" },
    };
    for (const Case& C : Cases) {
        std::vector<ECreatureMoveDirection> Path;
        EXPECT_EQ(zarno::input::findPath(
                      Start.x, Start.y, Start.z, C.target.x, C.target.y, C.target.z, false, Path, C.diagonal, Nothing),
            C.result)
            << C.name;
        EXPECT_EQ(pathText(Path), C.path) << C.name;
    }
    // Both axes are at their limit together, 110 west and 110 south, so the range is a square and
    // not a circle. The last check shows that another floor is out of range even at the same x and
    // y.
    EXPECT_TRUE(zarno::input::isWithinPathFindingRange(Start, TWorldMapCoordinate(890, 1110, 7)));
    EXPECT_FALSE(zarno::input::isWithinPathFindingRange(Start, TWorldMapCoordinate(1111, 1000, 7)));
    EXPECT_FALSE(zarno::input::isWithinPathFindingRange(Start, TWorldMapCoordinate(889, 1000, 7)));
    EXPECT_FALSE(zarno::input::isWithinPathFindingRange(Start, TWorldMapCoordinate(1000, 1000, 8)));
}

TEST(PathFinder, ContainerFailuresNameThePlaceAndTheValues)
{
    // The grid covers -111 to 111 on both axes, 223 values each. Index 112 becomes 112 + 111 =
    // 223, one past the last slot 222, while -5 becomes 106 and is fine. The message has to show
    // the indices both before and after this shift.
    zarno::input::TOffsetGrid<int> Grid(-111, -111, 223, 223);
    try {
        Grid.at(112, -5);
        FAIL() << "read outside the grid";
    } catch (const zarno::input::TMyException& Error) {
        // A search backwards from position 0 can match only at the very start, so this asks
        // whether the message begins with the file name.
        EXPECT_EQ(Error.message().rfind("TOffsetGrid.h ", 0), 0u) << Error.message();
        EXPECT_NE(Error.message().find(": index out of range (original x: 112, original y: -5, x: 223, y: 106, "
                                       "xmin: -111, ymin: -111, dx: 223, dy: 223)"),
            std::string::npos)
            << Error.message();
        EXPECT_EQ(Error.message().substr(0, Error.location().size()), Error.location());
    }

    // Indices 1 to 800 exist. Index 801 makes the array grow by -900, and 800 - 900 = -100 breaks
    // the condition quoted in the message.
    zarno::input::TOffsetArray<int> Array(1, 800, -900);
    EXPECT_NO_THROW(Array.at(800));
    try {
        Array.at(801);
        FAIL() << "grew by a negative size";
    } catch (const zarno::input::TMyException& Error) {
        EXPECT_NE(Error.message().find(": assertion failed (space = 800) (extend = -900), reason:\nspace+extend>=0"),
            std::string::npos)
            << Error.message();
    }
}

TEST(PathFinder, OffsetArrayGrowsOnTheSideOfTheIndex)
{
    // Starts at index 1 with four slots and gives new slots the value -1. The reads below come
    // after growth on both sides, so they show that stored values keep their index when the array
    // is enlarged.
    zarno::input::TOffsetArray<int> Array(1, 4, 4, true, -1);
    Array.at(2) = 7;
    Array.at(-3) = 5; // before the base: grows at the front
    Array.at(20) = 9; // beyond the end: grows at the back
    EXPECT_EQ(Array.at(2), 7);
    EXPECT_EQ(Array.at(-3), 5);
    EXPECT_EQ(Array.at(20), 9);
    EXPECT_EQ(Array.at(10), -1) << "a slot that came into use has the default value";
    // The base has moved down at least to the lowest index used. How far beyond it goes is left
    // open.
    EXPECT_LE(Array.base(), -3);
}

} // namespace
