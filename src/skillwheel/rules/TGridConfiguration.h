#pragma once

#include "skillwheel/rules/PerkTypes.h"

#include <array>
#include <cstdint>
#include <vector>

namespace skillwheel {

// Vocations as the rules number them: 0 Knight, 1 Paladin, 2 Sorcerer, 3 Druid.
constexpr int VocationCount = 4;
constexpr unsigned TileCount = 36;
constexpr unsigned QuarterCount = 4;

// The constant 36-tile grid: tile maxima, perks per vocation, quarters, revelation stages, order and neighbours.
// Tile index = row * 6 + column; the library keeps one instance (instance()) that every wheel refers to.
class TGridConfiguration
{
public:
    static const TGridConfiguration& instance();

    virtual ~TGridConfiguration() = default;
    virtual int32_t getMaxPoints(unsigned Tile) const;
    virtual ESmallPerkType getSmallPerk(unsigned Tile, unsigned Vocation) const;
    virtual int32_t getMediumPerk(unsigned Tile, unsigned Vocation) const;
    virtual int32_t getLargePerk(unsigned Quarter, unsigned Vocation) const;
    virtual int32_t getRevelationStage(int32_t Points) const;
    // The four centre tiles, then the nine tiles of each quarter from the centre corner outwards.
    virtual const std::array<uint32_t, 40>& getQuarterTiles() const;
    // Ring by ring from the centre, each ring clockwise from the top-left quarter.
    virtual const std::array<uint32_t, 36>& getTileOrder() const;
};

// Per tile, the order in which the path solver tries its neighbours: straight ones first, then diagonal links.
extern const std::array<std::vector<uint32_t>, TileCount> gridNeighbours;

// Effect of N points on tiles of a small perk for a vocation; other vocations give 0.
int32_t smallPerkHitPoints(int Vocation, int32_t Points);
int32_t smallPerkMana(int Vocation, int32_t Points);
int32_t smallPerkCapacity(int Vocation, int32_t Points);

// Index checks that throw std::out_of_range "invalid array<T, N> subscript", the message of every table lookup.
void checkTableIndex(std::size_t Index, std::size_t Size);

} // namespace skillwheel
