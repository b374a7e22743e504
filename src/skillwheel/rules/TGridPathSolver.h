#pragma once

#include "skillwheel/rules/TSkillGrid.h"

#include <array>
#include <cstdint>
#include <vector>

namespace skillwheel {

// Decides for every tile whether it is connected to the centre: a tile with points is connected when it is a
// centre tile or a chain of full tiles leads from one of its neighbours to a full centre tile. Short-lived, over
// one grid.
class TGridPathSolver
{
public:
    enum ETileState : uint32_t { NotFull = 2, Connected = 4, HasPoints = 8 };
    enum EVisitState : uint32_t { Visited = 1 };

    struct TPathData
    {
        bool finished = false;
        bool found = false;
        std::vector<uint32_t> path;
        std::array<uint32_t, 4> centreTiles{};
    };

    explicit TGridPathSolver(const TSkillGrid& Grid);

    void solve();
    void solveGridPath(TPathData& PathData);
    bool hasState(int Tile, uint32_t Flag) const;

private:
    bool isVisited(int Tile) const;

    const TSkillGrid& m_Grid;
    std::array<uint32_t, TileCount> m_TileState{};
    std::array<uint32_t, TileCount> m_Visited{};
    uint32_t m_TileCount = TileCount;
};

} // namespace skillwheel
