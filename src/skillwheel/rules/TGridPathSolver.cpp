/*
 * Finds which tiles with points are linked to the centre through full tiles. solve first marks the
 * tiles that are not full, then runs a depth-first search from every tile and marks the tiles of a
 * successful path as Connected. Those marks last across starts, so later searches can stop at a
 * connected tile, while the visited marks are cleared for each start. Results are read through
 * hasState after solve.
 */
#include "skillwheel/rules/TGridPathSolver.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace skillwheel {

TGridPathSolver::TGridPathSolver(const TSkillGrid& Grid)
    : m_Grid(Grid)
{
}

bool TGridPathSolver::hasState(int Tile, uint32_t Flag) const
{
    if (Tile < 0 || Tile >= static_cast<int>(m_TileCount)) {
        return false;
    }
    return (m_TileState[Tile] & Flag) != 0;
}

bool TGridPathSolver::isVisited(int Tile) const
{
    if (Tile < 0 || Tile >= static_cast<int>(m_TileCount)) {
        return false;
    }
    return (m_Visited[Tile] & Visited) != 0;
}

void TGridPathSolver::solve()
{
    m_TileState.fill(0);
    const TGridConfiguration& Configuration = m_Grid.configuration();
    for (unsigned Tile = 0; Tile < m_TileCount; ++Tile) {
        // This must be done for all tiles before the first search, because the search reads the
        // flag of neighbours that have not been a start yet.
        if (m_Grid.getPoints(ensureTileIndex(Tile)) != Configuration.getMaxPoints(Tile)) {
            m_TileState[Tile] |= NotFull;
        }
    }
    const auto& QuarterTiles = Configuration.getQuarterTiles();
    for (uint32_t Start = 0; Start < m_TileCount; ++Start) {
        m_Visited.fill(0);
        TPathData PathData;
        PathData.path = { Start };
        std::copy_n(QuarterTiles.begin(), 4, PathData.centreTiles.begin());
        solveGridPath(PathData);
        if (PathData.found) {
            for (const uint32_t Tile : PathData.path) {
                m_TileState[Tile] |= Connected;
            }
        }
    }
}

// The last tile of the path is the one being examined. Setting finished stops all callers up the
// recursion, and found tells whether the path reached its goal.
void TGridPathSolver::solveGridPath(TPathData& PathData)
{
    if (PathData.path.empty()) {
        throw std::runtime_error("Invalid grid path solver call with empty pathData");
    }
    const uint32_t Tile = PathData.path.back();
    if (isVisited(static_cast<int>(Tile))) {
        throw std::runtime_error(
            "Invalid recursive grid path solver call for an already visited tile: " + std::to_string(Tile));
    }
    if (PathData.finished) {
        throw std::runtime_error("Invalid recursive grid path solver call for an already finished path.");
    }
    if (m_Grid.getPoints(ensureTileIndex(Tile)) >= 1) {
        m_TileState[Tile] |= HasPoints;
    }
    m_Visited[Tile] |= Visited;

    if (!hasState(static_cast<int>(Tile), HasPoints)) {
        if (PathData.path.size() == 1) {
            PathData.finished = true;
        }
        return;
    }
    const bool IsCentre
        = std::find(PathData.centreTiles.begin(), PathData.centreTiles.end(), Tile) != PathData.centreTiles.end();
    // A centre tile needs only one point to count as connected when it is the start.
    if (IsCentre || hasState(static_cast<int>(Tile), Connected)) {
        PathData.finished = true;
        PathData.found = true;
        return;
    }
    for (const uint32_t Neighbour : gridNeighbours[Tile]) {
        const int Index = static_cast<int>(Neighbour);
        // Only full tiles pass the connection on, so this check comes before the Connected one: a
        // connected but partly filled neighbour does not help. Tile 8 with 10 of 75 points is
        // connected if tile 14 has all its 50.
        if (hasState(Index, NotFull)) {
            continue;
        }
        // The neighbour is already marked, so it need not be added to the path.
        if (hasState(Index, Connected)) {
            PathData.finished = true;
            PathData.found = true;
            return;
        }
        if (isVisited(Index)) {
            continue;
        }
        PathData.path.push_back(Neighbour);
        solveGridPath(PathData);
        if (PathData.finished) {
            return;
        }
    }
    // At a dead end the start tile ends the search without success. A later tile removes itself,
    // so the caller can try its next neighbour from the right path.
    if (PathData.path.size() == 1) {
        PathData.finished = true;
    } else {
        PathData.path.pop_back();
    }
}

} // namespace skillwheel
