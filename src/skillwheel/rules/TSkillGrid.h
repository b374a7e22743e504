#pragma once

#include "skillwheel/rules/TGridConfiguration.h"

#include <array>
#include <cstdint>

namespace skillwheel {

// The points of the 36 tiles. A plain value: copies share the one grid configuration.
class TSkillGrid
{
public:
    explicit TSkillGrid(const TGridConfiguration& Configuration = TGridConfiguration::instance());

    const TGridConfiguration& configuration() const { return *m_Configuration; }
    int32_t getPoints(unsigned Tile) const;
    void setPoints(unsigned Tile, int32_t Points);
    const std::array<int32_t, TileCount>& points() const { return m_Points; }

    // No tile above its maximum, and every tile with points connected to the centre through full tiles.
    bool isValid() const;
    int getTotalPoints() const;
    bool isFull(unsigned Tile) const;

    bool operator==(const TSkillGrid& Other) const { return m_Points == Other.m_Points; }
    bool operator!=(const TSkillGrid& Other) const { return !(*this == Other); }

private:
    const TGridConfiguration* m_Configuration;
    std::array<int32_t, TileCount> m_Points{};
};

// Throws std::runtime_error "Tile index <n> is out of bounds!" for an index above 35.
unsigned ensureTileIndex(unsigned Index);

} // namespace skillwheel
