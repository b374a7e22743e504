// Writing a full view of the world map (18 x 14 fields on 8 floors, 2,016 fields) into the minimap's tile storage,
// beside writing the same colour and cost bytes straight into two Indexed8 images. Goal: the storage costs at most
// 3x the baseline. Every round writes new values, so that no write is skipped as unchanged.

#include "minimap/TMinimapTileStorage.h"

#include <benchmark/benchmark.h>

#include <QColor>
#include <QImage>

#include <vector>

namespace {

using zarno::worldmap::TWorldMapCoordinate;

constexpr int ViewWidth = 18;
constexpr int ViewHeight = 14;
constexpr int ViewFloors = 8;
// Inside one tile, as most views are.
constexpr int ViewLeft = 32100;
constexpr int ViewTop = 32050;

struct TFieldWrite
{
    TWorldMapCoordinate coordinate;
    QColor color;
    quint8 colorIndex;
    quint8 cost;
};

// The view's fields with colours on the web-safe cube and costs, shifted by the round.
std::vector<TFieldWrite> fullView(int Round)
{
    std::vector<TFieldWrite> Fields;
    Fields.reserve(ViewWidth * ViewHeight * ViewFloors);
    for (int Floor = 0; Floor < ViewFloors; ++Floor) {
        for (int Column = 0; Column < ViewWidth; ++Column) {
            for (int Row = 0; Row < ViewHeight; ++Row) {
                const int Red = (Column + Round) % 6;
                const int Green = (Row + Round) % 6;
                const int Blue = (Floor + Round) % 6;
                Fields.push_back({ TWorldMapCoordinate(ViewLeft + Column, ViewTop + Row, Floor),
                    QColor(Red * 51, Green * 51, Blue * 51), static_cast<quint8>(Red * 36 + Green * 6 + Blue),
                    static_cast<quint8>(90 + (Column + Row + Round) % 100) });
            }
        }
    }
    return Fields;
}

void BM_TileStorageWritesAFullView(benchmark::State& State)
{
    zarno::minimap::TMinimapTileStorage Storage;
    const std::vector<TFieldWrite> Views[2] = { fullView(0), fullView(1) };
    int Round = 0;
    for (auto _ : State) {
        for (const TFieldWrite& Field : Views[Round++ % 2]) {
            Storage.setFieldData(Field.coordinate, Field.color, Field.cost, false, false);
        }
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * ViewWidth * ViewHeight * ViewFloors);
}
BENCHMARK(BM_TileStorageWritesAFullView);

// The same bytes into one colour and one cost image per floor, through their scan lines.
void BM_BaselineTwoIndexed8Images(benchmark::State& State)
{
    std::vector<QImage> Colours;
    std::vector<QImage> Costs;
    for (int Floor = 0; Floor < ViewFloors; ++Floor) {
        Colours.emplace_back(256, 256, QImage::Format_Indexed8);
        Costs.emplace_back(256, 256, QImage::Format_Indexed8);
        Colours.back().fill(0);
        Costs.back().fill(254);
    }
    const std::vector<TFieldWrite> Views[2] = { fullView(0), fullView(1) };
    int Round = 0;
    for (auto _ : State) {
        for (const TFieldWrite& Field : Views[Round++ % 2]) {
            const int X = Field.coordinate.x % 256;
            const int Y = Field.coordinate.y % 256;
            Colours[Field.coordinate.z].scanLine(Y)[X] = Field.colorIndex;
            Costs[Field.coordinate.z].scanLine(Y)[X] = Field.cost;
        }
        benchmark::ClobberMemory();
    }
    State.SetItemsProcessed(State.iterations() * ViewWidth * ViewHeight * ViewFloors);
}
BENCHMARK(BM_BaselineTwoIndexed8Images);

} // namespace
