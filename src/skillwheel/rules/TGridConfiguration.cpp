/*
 * Supplies the fixed data of the 6 by 6 wheel grid and the small perk arithmetic. The accessors
 * check their indexes with checkTableIndex and then read constant tables, so they need no set-up.
 * The neighbour lists are the exception, as they are computed at start-up from the grid geometry
 * plus a list of diagonal links. The path solver combines these lists with the tile maxima and the
 * centre tiles to find which tiles are connected.
 */
#include "skillwheel/rules/TGridConfiguration.h"

#include <stdexcept>

namespace skillwheel {

namespace {

struct TTileRow
{
    int32_t maxPoints;
    ESmallPerkType smallPerk;
    std::array<int32_t, VocationCount> mediumPerk;
};

using P = ESmallPerkType;

// Rows follow the tile index and the four medium perks follow the vocation number. Tile 14, in row
// 2 and column 2, takes 50 points and carries perk 37 for every vocation.
constexpr std::array<TTileRow, TileCount> TileTable{ {
    { 200, P::HealthAndMana, { 8, 17, 35, 28 } },
    { 150, P::Mitigation, { 5, 5, 5, 5 } },
    { 100, P::HitPoints, { 37, 37, 37, 37 } },
    { 100, P::Mana, { 7, 15, 34, 34 } },
    { 150, P::HitPoints, { 38, 38, 38, 38 } },
    { 200, P::HealthAndMana, { 12, 22, 27, 31 } },
    { 150, P::Mitigation, { 37, 37, 37, 37 } },
    { 100, P::HitPoints, { 13, 21, 36, 32 } },
    { 75, P::Mana, { 6, 6, 6, 6 } },
    { 75, P::Capacity, { 38, 38, 38, 38 } },
    { 100, P::Mana, { 14, 20, 26, 33 } },
    { 150, P::HitPoints, { 5, 5, 5, 5 } },
    { 100, P::HitPoints, { 11, 19, 25, 30 } },
    { 75, P::Mana, { 7, 15, 34, 34 } },
    { 50, P::Capacity, { 37, 37, 37, 37 } },
    { 50, P::Mitigation, { 10, 18, 24, 29 } },
    { 75, P::Capacity, { 6, 6, 6, 6 } },
    { 100, P::Mana, { 38, 38, 38, 38 } },
    { 100, P::Mitigation, { 39, 39, 39, 39 } },
    { 75, P::HitPoints, { 5, 5, 5, 5 } },
    { 50, P::Mana, { 12, 22, 27, 31 } },
    { 50, P::HitPoints, { 40, 40, 40, 40 } },
    { 75, P::Mitigation, { 7, 15, 34, 34 } },
    { 100, P::Capacity, { 13, 21, 36, 32 } },
    { 150, P::Capacity, { 6, 6, 6, 6 } },
    { 100, P::Mitigation, { 14, 20, 26, 33 } },
    { 75, P::HitPoints, { 39, 39, 39, 39 } },
    { 75, P::Mitigation, { 5, 5, 5, 5 } },
    { 100, P::Capacity, { 11, 19, 25, 30 } },
    { 150, P::Mana, { 40, 40, 40, 40 } },
    { 200, P::HealthAndMana, { 10, 18, 24, 29 } },
    { 150, P::Capacity, { 39, 39, 39, 39 } },
    { 100, P::Mitigation, { 7, 15, 34, 34 } },
    { 100, P::Capacity, { 40, 40, 40, 40 } },
    { 150, P::Mana, { 6, 6, 6, 6 } },
    { 200, P::HealthAndMana, { 9, 16, 23, 35 } },
} };

// Rows are quarters, columns vocations. Quarter 0 has perk 0 throughout; the others count up in
// threes except in the last column, where quarters 1 and 2 hold 11 and 10, not 10 and 11.
constexpr std::array<std::array<int32_t, VocationCount>, QuarterCount> LargePerkTable{ {
    { 0, 0, 0, 0 },
    { 1, 4, 7, 11 },
    { 2, 5, 8, 10 },
    { 3, 6, 9, 12 },
} };

// The nine tiles of quarter q start at position 4 + 9 * q, so quarter 2 starts at 22 with tile 20.
// The centre tiles appear twice, which makes 40 entries for 36 tiles. The path solver copies the
// first four as its goals.
constexpr std::array<uint32_t, 40> QuarterTiles{ 14, 15, 20, 21, //
    14, 13, 12, 8, 7, 6, 2, 1, 0, //
    15, 16, 17, 9, 10, 11, 3, 4, 5, //
    20, 19, 18, 26, 25, 24, 32, 31, 30, //
    21, 22, 23, 27, 28, 29, 33, 34, 35 };

// Holds each tile once, in rings of 4, 8, 12, 8 and 4.
constexpr std::array<uint32_t, 36> TileOrder{ 14, 15, 21, 20, //
    13, 8, 9, 16, 22, 27, 26, 19, //
    12, 7, 2, 3, 10, 17, 23, 28, 33, 32, 25, 18, //
    6, 1, 4, 11, 29, 34, 31, 24, //
    0, 5, 35, 30 };

// Adds the neighbours above, right, below and left, leaving out those beyond the edge, then the
// diagonals. Tile 7 gets 1, 8, 13, 6 and then 2, 12. The solver searches depth first in this
// order, so changing it can change which path is found.
std::array<std::vector<uint32_t>, TileCount> buildGridNeighbours()
{
    std::array<std::vector<uint32_t>, TileCount> Result;
    for (uint32_t Tile = 0; Tile < TileCount; ++Tile) {
        const uint32_t Row = Tile / 6;
        const uint32_t Column = Tile % 6;
        if (Row > 0) {
            Result[Tile].push_back(Tile - 6);
        }
        if (Column < 5) {
            Result[Tile].push_back(Tile + 1);
        }
        if (Row < 5) {
            Result[Tile].push_back(Tile + 6);
        }
        if (Column > 0) {
            Result[Tile].push_back(Tile - 1);
        }
    }
    // The diagonal links chain the tiles of one ring inside each quarter.
    constexpr std::array<std::pair<uint32_t, uint32_t>, 32> Diagonals{ { { 1, 6 }, { 2, 7 }, { 3, 10 }, { 4, 11 },
        { 6, 1 }, { 7, 2 }, { 7, 12 }, { 8, 13 }, { 9, 16 }, { 10, 3 }, { 10, 17 }, { 11, 4 }, { 12, 7 }, { 13, 8 },
        { 16, 9 }, { 17, 10 }, { 18, 25 }, { 19, 26 }, { 22, 27 }, { 23, 28 }, { 24, 31 }, { 25, 18 }, { 25, 32 },
        { 26, 19 }, { 27, 22 }, { 28, 23 }, { 28, 33 }, { 29, 34 }, { 31, 24 }, { 32, 25 }, { 33, 28 },
        { 34, 29 } } };
    // A pair adds a link in one direction only, so each link is listed twice, as in 1 to 6 and 6
    // to 1.
    for (const auto& [From, To] : Diagonals) {
        Result[From].push_back(To);
    }
    return Result;
}

} // namespace

const std::array<std::vector<uint32_t>, TileCount> gridNeighbours = buildGridNeighbours();

// Index equal to Size is already out of range. Negative values converted to an unsigned type
// arrive here as large numbers and are rejected as well.
void checkTableIndex(std::size_t Index, std::size_t Size)
{
    if (Index >= Size) {
        throw std::out_of_range("invalid array<T, N> subscript");
    }
}

// The local static is created on the first call, so this also works from initializers of other
// globals.
const TGridConfiguration& TGridConfiguration::instance()
{
    static const TGridConfiguration Instance;
    return Instance;
}

int32_t TGridConfiguration::getMaxPoints(unsigned Tile) const
{
    checkTableIndex(Tile, TileCount);
    return TileTable[Tile].maxPoints;
}

ESmallPerkType TGridConfiguration::getSmallPerk(unsigned Tile, unsigned Vocation) const
{
    checkTableIndex(Tile, TileCount);
    // The small perk does not depend on the vocation, yet an invalid one still throws, as in
    // getMediumPerk.
    checkTableIndex(Vocation, VocationCount);
    return TileTable[Tile].smallPerk;
}

int32_t TGridConfiguration::getMediumPerk(unsigned Tile, unsigned Vocation) const
{
    checkTableIndex(Tile, TileCount);
    checkTableIndex(Vocation, VocationCount);
    return TileTable[Tile].mediumPerk[Vocation];
}

int32_t TGridConfiguration::getLargePerk(unsigned Quarter, unsigned Vocation) const
{
    checkTableIndex(Quarter, QuarterCount);
    checkTableIndex(Vocation, VocationCount);
    return LargePerkTable[Quarter][Vocation];
}

// The thresholds rise, so the last one reached wins: 499 points give stage 1, 500 give 2, and 1000
// or more give 3. Negative points reach none and stay at stage 0.
int32_t TGridConfiguration::getRevelationStage(int32_t Points) const
{
    constexpr std::array<int32_t, 4> Thresholds{ 0, 250, 500, 1000 };
    int32_t Stage = 0;
    for (int32_t Candidate = 0; Candidate < 4; ++Candidate) {
        if (Thresholds[Candidate] <= Points) {
            Stage = Candidate;
        }
    }
    return Stage;
}

const std::array<uint32_t, 40>& TGridConfiguration::getQuarterTiles() const
{
    return QuarterTiles;
}

const std::array<uint32_t, 36>& TGridConfiguration::getTileOrder() const
{
    return TileOrder;
}

namespace {

// An unknown vocation gives 0 here instead of the exception the table accessors throw.
int32_t smallPerkEffect(int Vocation, int32_t Points, const std::array<int32_t, VocationCount>& Factors)
{
    if (Vocation < 0 || Vocation >= VocationCount) {
        return 0;
    }
    return Factors[Vocation] * Points;
}

} // namespace

int32_t smallPerkHitPoints(int Vocation, int32_t Points)
{
    // Factors per point in vocation order: 50 points give vocation 0 a total of 150 hit points and
    // vocation 3 a total of 50.
    return smallPerkEffect(Vocation, Points, { 3, 2, 1, 1 });
}

int32_t smallPerkMana(int Vocation, int32_t Points)
{
    return smallPerkEffect(Vocation, Points, { 1, 3, 6, 6 });
}

int32_t smallPerkCapacity(int Vocation, int32_t Points)
{
    return smallPerkEffect(Vocation, Points, { 5, 4, 2, 2 });
}

} // namespace skillwheel
