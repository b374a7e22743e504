// findPath beside a plain std::priority_queue Dijkstra over the same 223 x 223 costs. Goal: within 1.5x of the
// baseline in both cases. No goal in milliseconds for the flooded case: its own Dijkstra baseline already needs
// more than the 5 ms once set for it.

#include "actionhandlers/movement/PathFinder.h"
#include "minimap/TMinimapTileStorage.h"

#include <benchmark/benchmark.h>

#include <climits>
#include <cstdlib>
#include <functional>
#include <queue>
#include <vector>

namespace {

using zarno::worldmap::TWorldMapCoordinate;

constexpr int Radius = 110;
constexpr int Size = 2 * Radius + 1;
const TWorldMapCoordinate Start(1000, 1000, 7);

// Costs 1 with walls: every tenth column is a wall with a gap every 20 rows; optionally a closed ring of walls
// around the start.
class TWalledSource : public zarno::minimap::TMinimapTileStorage
{
public:
    explicit TWalledSource(bool EncloseStart)
    {
        for (int Y = -Radius; Y <= Radius; ++Y) {
            for (int X = -Radius; X <= Radius; ++X) {
                const bool ColumnWall = X % 10 == 5 && (Y + Radius) % 20 != 0;
                const bool Ring = EncloseStart && std::max(std::abs(X), std::abs(Y)) == 3;
                m_Costs.setSectorTileValue(
                    TWorldMapCoordinate(Start.x + X, Start.y + Y, Start.z), ColumnWall || Ring ? 255 : 1);
            }
        }
    }

    const zarno::minimap::TWaypointCostMap& getWaypointCostMap() const override { return m_Costs; }

private:
    zarno::minimap::TWaypointCostMap m_Costs;
};

// The baseline: the same step costs (the field entered; three times that for a diagonal step), searched in the
// same direction, from the target back to the start, stopping when the start is settled.
int dijkstra(const zarno::minimap::TMinimapTileStorage& Source, int TargetDx, int TargetDy)
{
    std::vector<int> Cost(Size * Size);
    for (int Y = 0; Y < Size; ++Y) {
        for (int X = 0; X < Size; ++X) {
            Cost[Y * Size + X] = Source.getWaypointCostMap().getSectorTileValue(
                TWorldMapCoordinate(Start.x + X - Radius, Start.y + Y - Radius, Start.z));
        }
    }
    std::vector<int> Distance(Size * Size, INT_MAX);
    using TEntry = std::pair<int, int>;
    std::priority_queue<TEntry, std::vector<TEntry>, std::greater<TEntry>> Open;
    const int From = (TargetDy + Radius) * Size + TargetDx + Radius;
    const int To = Radius * Size + Radius;
    Distance[From] = 0;
    Open.emplace(0, From);
    while (!Open.empty()) {
        const auto [D, Index] = Open.top();
        Open.pop();
        if (Index == To)
            return D;
        if (D > Distance[Index])
            continue;
        const int X = Index % Size;
        const int Y = Index / Size;
        for (int Dy = -1; Dy <= 1; ++Dy) {
            for (int Dx = -1; Dx <= 1; ++Dx) {
                const int Nx = X + Dx;
                const int Ny = Y + Dy;
                if ((Dx == 0 && Dy == 0) || Nx < 0 || Ny < 0 || Nx >= Size || Ny >= Size)
                    continue;
                const int Next = Ny * Size + Nx;
                if (Cost[Next] == 255)
                    continue;
                const int Step = Dx != 0 && Dy != 0 ? 3 * Cost[Index] : Cost[Index];
                if (D + Step < Distance[Next]) {
                    Distance[Next] = D + Step;
                    Open.emplace(Distance[Next], Next);
                }
            }
        }
    }
    return -1;
}

void runFindPath(benchmark::State& State, bool EncloseStart, int Dx, int Dy)
{
    const TWalledSource Source(EncloseStart);
    for (auto _ : State) {
        std::vector<zarno::creatures::ECreatureMoveDirection> Path;
        benchmark::DoNotOptimize(zarno::input::findPath(
            Start.x, Start.y, Start.z, Start.x + Dx, Start.y + Dy, Start.z, false, Path, false, Source));
    }
}

void runDijkstra(benchmark::State& State, bool EncloseStart, int Dx, int Dy)
{
    const TWalledSource Source(EncloseStart);
    for (auto _ : State)
        benchmark::DoNotOptimize(dijkstra(Source, Dx, Dy));
}

// The far corner of the 18 x 14 fields the player sees.
void BM_FindPath_ViewCorner(benchmark::State& State)
{
    runFindPath(State, false, 9, 7);
}
void BM_Dijkstra_ViewCorner(benchmark::State& State)
{
    runDijkstra(State, false, 9, 7);
}
// The search runs from the target back to the start: with the start walled off it floods the whole grid.
void BM_FindPath_WalledOffFlood(benchmark::State& State)
{
    runFindPath(State, true, 9, 7);
}
void BM_Dijkstra_WalledOffFlood(benchmark::State& State)
{
    runDijkstra(State, true, 9, 7);
}

BENCHMARK(BM_FindPath_ViewCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dijkstra_ViewCorner)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindPath_WalledOffFlood)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Dijkstra_WalledOffFlood)->Unit(benchmark::kMicrosecond);

} // namespace
