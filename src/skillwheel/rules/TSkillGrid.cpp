/*
 * Stores tile points behind a bounds check and judges whether a whole grid obeys the wheel's
 * rules. Setting points checks the index but not the amount, so TSkillWheel changes a copy, asks
 * isValid and takes the copy over only when it passes.
 */
#include "skillwheel/rules/TSkillGrid.h"

#include "skillwheel/rules/TGridPathSolver.h"

#include <numeric>
#include <stdexcept>
#include <string>

namespace skillwheel {

unsigned ensureTileIndex(unsigned Index)
{
    if (Index >= TileCount) {
        throw std::runtime_error("Tile index " + std::to_string(Index) + " is out of bounds!");
    }
    return Index;
}

TSkillGrid::TSkillGrid(const TGridConfiguration& Configuration)
    : m_Configuration(&Configuration)
{
}

int32_t TSkillGrid::getPoints(unsigned Tile) const
{
    return m_Points[ensureTileIndex(Tile)];
}

void TSkillGrid::setPoints(unsigned Tile, int32_t Points)
{
    m_Points[ensureTileIndex(Tile)] = Points;
}

bool TSkillGrid::isFull(unsigned Tile) const
{
    return getPoints(Tile) == m_Configuration->getMaxPoints(Tile);
}

bool TSkillGrid::isValid() const
{
    for (unsigned Tile = 0; Tile < TileCount; ++Tile) {
        if (m_Points[Tile] > m_Configuration->getMaxPoints(Tile)) {
            return false;
        }
    }
    // The solver keeps a reference to this grid and lives only for this call. solve has to run
    // before hasState is asked.
    TGridPathSolver Solver(*this);
    Solver.solve();
    for (unsigned Tile = 0; Tile < TileCount; ++Tile) {
        if (Solver.hasState(Tile, TGridPathSolver::HasPoints) && !Solver.hasState(Tile, TGridPathSolver::Connected)) {
            return false;
        }
    }
    return true;
}

int TSkillGrid::getTotalPoints() const
{
    return std::accumulate(m_Points.begin(), m_Points.end(), 0);
}

} // namespace skillwheel
