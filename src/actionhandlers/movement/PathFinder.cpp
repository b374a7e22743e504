/*
 * Plans the first steps of a walk with an A* search that runs from the target back to the start.
 * findPath settles floor, range and neighbour cases first, then has TPathSearch fill a grid of
 * costs around the start, drain a heap of open fields and follow the parent links. Because the
 * search runs backwards, those links already lead from start to target and need no reversal. Grid
 * positions are offsets from the start, which is therefore always (0, 0).
 */
#include "actionhandlers/movement/PathFinder.h"

#include "actionhandlers/movement/TOffsetGrid.h"
#include "actionhandlers/movement/TPathCell.h"
#include "actionhandlers/movement/TPathHeap.h"
#include "minimap/TMinimapTileStorage.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace zarno::input {

namespace {

using zarno::creatures::ECreatureMoveDirection;
using zarno::minimap::TWaypointCostMap;
using zarno::worldmap::TWorldMapCoordinate;

constexpr int SearchRadius = 110;
constexpr int GridRadius = SearchRadius + 1; // one ring of blocked border cells around the searched fields
constexpr int GridSize = 2 * GridRadius + 1;
constexpr int ImpassableCost = 255;
constexpr int MaximumSteps = 10;
// Exclusive limits: a field 9 away in x or 7 away in y is no longer walked onto.
constexpr int ChunkLimitX = 9;
constexpr int ChunkLimitY = 7;

// Reads field costs row by row. The cost map finds a sector by a linear search; doing that for each of the
// 48,841 fields was slow, so the sector of the last 256-field block is kept until a field leaves it.
class TFieldCostReader
{
public:
    explicit TFieldCostReader(const TWaypointCostMap& Costs)
        : m_Costs(Costs)
    {
    }

    int costOf(qint32 X, qint32 Y, qint32 Z)
    {
        // Negative coordinates never reach the sector lookup; such fields count as passable at
        // cost 1.
        if (X < 0 || Y < 0)
            return 1;
        const TWorldMapCoordinate Field(X, Y, Z);
        const TWorldMapCoordinate Origin = TWaypointCostMap::sectorOrigin(Field);
        // The flag forces the first lookup, whatever m_BlockOrigin starts as. A sector that was
        // not found is remembered as null too, so it is not searched for again at each of its
        // fields.
        if (!m_HasBlock || Origin != m_BlockOrigin) {
            m_BlockOrigin = Origin;
            m_pSector = m_Costs.findSector(Origin);
            m_HasBlock = true;
        }
        return m_pSector ? m_pSector[TWaypointCostMap::indexInSector(Field)] : TWaypointCostMap::UnknownCost;
    }

private:
    const TWaypointCostMap& m_Costs;
    TWorldMapCoordinate m_BlockOrigin;
    const quint8* m_pSector = nullptr;
    bool m_HasBlock = false;
};

ECreatureMoveDirection directionOfStep(int Dx, int Dy)
{
    using namespace zarno::creatures;
    // y grows southwards. Callers pass a real step: (0, 0) would come out as west.
    if (Dy < 0)
        return Dx > 0 ? MOVE_DIRECTION_NORTH_EAST : Dx < 0 ? MOVE_DIRECTION_NORTH_WEST : MOVE_DIRECTION_NORTH;
    if (Dy > 0)
        return Dx > 0 ? MOVE_DIRECTION_SOUTH_EAST : Dx < 0 ? MOVE_DIRECTION_SOUTH_WEST : MOVE_DIRECTION_SOUTH;
    return Dx > 0 ? MOVE_DIRECTION_EAST : MOVE_DIRECTION_WEST;
}

// A step to a neighbouring field needs no search; a diagonal one only when diagonal steps are allowed.
bool answerSingleStep(int Dx, int Dy, bool Diagonal, std::vector<ECreatureMoveDirection>& Path)
{
    const int Distance = std::abs(Dx) + std::abs(Dy);
    // The diagonal test checks both axes because the sum alone would also accept (2, 0).
    if (Distance == 1 || (Diagonal && std::abs(Dx) == 1 && std::abs(Dy) == 1)) {
        Path.push_back(directionOfStep(Dx, Dy));
        return true;
    }
    return false;
}

// Serves one search: buildGrid, search and reachedStart run in that order, and buildPath only
// after reachedStart returned true.
class TPathSearch
{
public:
    TPathSearch(qint32 StartX, qint32 StartY, qint32 StartZ, int Dx, int Dy)
        : m_StartX(StartX)
        , m_StartY(StartY)
        , m_StartZ(StartZ)
        , m_Dx(Dx)
        , m_Dy(Dy)
        , m_Grid(-GridRadius, -GridRadius, GridSize, GridSize)
    {
    }

    void buildGrid(const zarno::minimap::TMinimapTileStorage& Source)
    {
        TFieldCostReader Costs(Source.getWaypointCostMap());
        m_MinCost = INT_MAX;
        for (int Y = -SearchRadius; Y <= SearchRadius; ++Y) {
            for (int X = -SearchRadius; X <= SearchRadius; ++X) {
                const int Cost = Costs.costOf(m_StartX + X, m_StartY + Y, m_StartZ);
                TPathCell& Cell = m_Grid.at(X, Y);
                Cell.x = X;
                Cell.y = Y;
                Cell.cost = Cost;
                Cell.blocked = Cost == ImpassableCost;
                m_MinCost = std::min(m_MinCost, Cost);
            }
        }
        // Has to follow the loop above, which would overwrite the obstacles. m_MinCost stays a
        // valid lower bound, since obstacles only raise costs.
        blockObstacles(Source);
        for (int X = -GridRadius; X <= GridRadius; ++X) {
            markBorder(X, -GridRadius);
            markBorder(X, GridRadius);
        }
        for (int Y = -SearchRadius; Y <= SearchRadius; ++Y) {
            markBorder(-GridRadius, Y);
            markBorder(GridRadius, Y);
        }
        TPathCell& Target = m_Grid.at(m_Dx, m_Dy);
        Target.g = 0;
        Target.h = Target.f = m_MinCost * (std::abs(m_Dx) + std::abs(m_Dy));
    }

    void search()
    {
        TPathCell& Target = m_Grid.at(m_Dx, m_Dy);
        // With m_MinCost 100 and a target at (3, 4) costing 120, the first key is 100 * 6 + 120 =
        // 720.
        m_Heap.push(m_MinCost * (std::abs(m_Dx) + std::abs(m_Dy) - 1) + Target.cost, &Target);
        while (!m_Heap.isEmpty())
            expandNext();
    }

    bool reachedStart() { return m_Grid.at(0, 0).g != INT_MAX; }

    qint32 buildPath(bool WalkOntoDestination, std::vector<ECreatureMoveDirection>& Path)
    {
        const TPathCell* pTarget = &m_Grid.at(m_Dx, m_Dy);
        const TPathCell* pNode = &m_Grid.at(0, 0);
        int PreviousX = 0;
        int PreviousY = 0;
        int Count = -1;
        for (;;) {
            // Stops before the step onto an impassable target; the null pNode makes the result
            // count as reached.
            if (!WalkOntoDestination && pNode == pTarget && pTarget->cost == ImpassableCost) {
                pNode = nullptr;
                break;
            }
            if (Count >= 0)
                Path.push_back(directionOfStep(pNode->x - PreviousX, pNode->y - PreviousY));
            PreviousX = pNode->x;
            PreviousY = pNode->y;
            ++Count;
            pNode = pNode->parent;
            // Count now equals the steps taken. If the tenth step lands on the target, its null
            // parent reports the end as reached; a remaining parent reports a cut.
            if (Count >= MaximumSteps || !pNode || std::abs(pNode->x) >= ChunkLimitX
                || std::abs(pNode->y) >= ChunkLimitY)
                break;
        }
        // Steps are appended to the caller's vector, so it must come in empty for this test to
        // hold.
        if (Path.empty())
            return PATHFINDING_NOTHING_TO_DO;
        return pNode ? PATHFINDING_CUT_AT_CHUNK_LIMIT : PATHFINDING_REACHED_END;
    }

private:
    void blockObstacles(const zarno::minimap::TMinimapTileStorage& Source)
    {
        const TWorldMapCoordinate Start(m_StartX, m_StartY, m_StartZ);
        const TWorldMapCoordinate Target(m_StartX + m_Dx, m_StartY + m_Dy, m_StartZ);
        for (const TWorldMapCoordinate& Obstacle : Source.getObstacles()) {
            // The start and the target keep their map cost even when an obstacle lies on them.
            if (Obstacle == Start || Obstacle == Target || Obstacle.z != m_StartZ)
                continue;
            const int X = Obstacle.x - m_StartX;
            const int Y = Obstacle.y - m_StartY;
            if (std::abs(X) < SearchRadius && std::abs(Y) < SearchRadius) {
                TPathCell& Cell = m_Grid.at(X, Y);
                Cell.cost = ImpassableCost;
                Cell.blocked = true;
            }
        }
    }

    void markBorder(int X, int Y)
    {
        TPathCell& Cell = m_Grid.at(X, Y);
        Cell.x = X;
        Cell.y = Y;
    }

    void expandNext()
    {
        TPathCell& P = *m_Heap.pop();
        const int G = P.g + P.cost;
        // Marks the cell as out of the heap, so relax can push it again if a cheaper way turns up.
        P.heapIndex = 0;
        // A neighbour would get at least G, so this cell cannot improve the route already found to
        // the start.
        if (G >= m_Grid.at(0, 0).g)
            return;
        for (int Dx = -1; Dx <= 1; ++Dx) {
            for (int Dy = -1; Dy <= 1; ++Dy) {
                // Only the upper sides are tested; on the lower sides the neighbour is a border
                // cell, which exists in the grid and is blocked.
                if ((Dx == 0 && Dy == 0) || P.x + Dx > SearchRadius || P.y + Dy > SearchRadius)
                    continue;
                // With g 200 and cost 100, a straight neighbour gets 300 and a diagonal one 500.
                relax(P, m_Grid.at(P.x + Dx, P.y + Dy), Dx != 0 && Dy != 0 ? G + 2 * P.cost : G);
            }
        }
    }

    // Steps are charged as the cost of the field entered: walking from Q onto P pays P's cost, three times over
    // for a diagonal step.
    void relax(TPathCell& P, TPathCell& Q, int New)
    {
        if (Q.g <= New)
            return;
        Q.g = New;
        Q.parent = &P;
        // The start and blocked cells keep g and parent but are never expanded. A start that is
        // itself impassable can thus still be reached.
        if ((Q.x == 0 && Q.y == 0) || Q.blocked)
            return;
        // Walking onto Q costs at least Q.cost, and the other fields up to the start at least
        // m_MinCost each. Diagonal steps cost triple, so counting them as two does not
        // overestimate.
        if (Q.h == INT_MAX)
            Q.h = m_MinCost * (std::abs(Q.x) + std::abs(Q.y) - 1) + Q.cost;
        Q.f = New + Q.h;
        if (Q.heapIndex != 0)
            m_Heap.decreaseKey(&Q, Q.f);
        else
            m_Heap.push(Q.f, &Q);
    }

    qint32 m_StartX;
    qint32 m_StartY;
    qint32 m_StartZ;
    int m_Dx;
    int m_Dy;
    int m_MinCost = INT_MAX;
    // The heap and the parent links point into these cells, so the grid must not be resized or
    // replaced during a search.
    TOffsetGrid<TPathCell> m_Grid;
    TPathHeap m_Heap;
};

} // namespace

qint32 findPath(qint32 StartX, qint32 StartY, qint32 StartZ, qint32 TargetX, qint32 TargetY, qint32 TargetZ,
    bool WalkOntoDestination, std::vector<ECreatureMoveDirection>& Path, bool Diagonal,
    const zarno::minimap::TMinimapTileStorage& Source)
{
    if (TargetZ < StartZ)
        return PATHFINDING_TARGET_ON_HIGHER_FLOOR;
    if (TargetZ > StartZ)
        return PATHFINDING_TARGET_ON_LOWER_FLOOR;
    // Widened to 64 bits because the difference of two 32-bit coordinates can overflow; after the
    // range check it fits an int.
    const qint64 Dx = qint64(TargetX) - StartX;
    const qint64 Dy = qint64(TargetY) - StartY;
    if (std::abs(Dx) > SearchRadius || std::abs(Dy) > SearchRadius)
        return PATHFINDING_TARGET_TOO_FAR;
    if (Dx == 0 && Dy == 0)
        return PATHFINDING_NOTHING_TO_DO;
    // Diagonal matters only here: a search may return diagonal steps either way.
    if (answerSingleStep(int(Dx), int(Dy), Diagonal, Path))
        return PATHFINDING_REACHED_END;

    TPathSearch Search(StartX, StartY, StartZ, int(Dx), int(Dy));
    Search.buildGrid(Source);
    Search.search();
    if (!Search.reachedStart())
        return PATHFINDING_NO_ROUTE;
    return Search.buildPath(WalkOntoDestination, Path);
}

bool isWithinPathFindingRange(const TWorldMapCoordinate& A, const TWorldMapCoordinate& B)
{
    return A.z == B.z && std::abs(qint64(A.x) - B.x) <= SearchRadius && std::abs(qint64(A.y) - B.y) <= SearchRadius;
}

} // namespace zarno::input
