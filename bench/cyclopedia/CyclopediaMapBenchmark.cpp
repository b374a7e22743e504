/*
 * Times two parts of the cyclopedia map: box queries on the item index and the rebuilding of a
 * large map's frame. The index, a bare R-tree and a linear scan hold the same 50,000 boxes and
 * answer the same sequence of queries, so their times compare directly. For the frame,
 * TLargeMapBench loads built map data into a render-info storage and sets a draw command provider
 * on top of it. One benchmark rebuilds the draw commands after a camera change, and the other runs
 * only the storage's queries.
 */
#include "assetgen/TStaticMapBuilder.h"
#include "cyclopedia/map/TCyclopediaMapItemIndex.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "cyclopedia/map/TMinimapRenderInfoStorage.h"
#include "cyclopedia/map/TMinimapRendererScenegraphDrawCommandProvider.h"
#include "renderer/TWorldMapCamera.h"

#include <benchmark/benchmark.h>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <random>
#include <vector>

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using zarno::worldmap::TWorldMapArea;

constexpr int ItemCount = 50000;
constexpr int WorldSide = 4000;
// A query covers 200 × 200 of 4000 × 4000 fields, a 400th of the world, so it finds roughly 125 of
// the 50,000 boxes and a few more that overlap its border.
constexpr int QuerySide = 200;

// Items of 1 to 8 fields on the surface floor, scattered over the world; the same boxes for every contender.
const std::vector<TWorldMapArea>& benchmarkItems()
{
    // Built on the first call and kept for the whole run, so each contender gets the same boxes.
    // Callers fetch them before their timed loop, which keeps the generation out of the figures.
    static const std::vector<TWorldMapArea> Items = [] {
        // The fixed seed makes runs of one build repeatable.
        std::mt19937 Random(77);
        std::uniform_int_distribution<int> Place(0, WorldSide);
        std::uniform_int_distribution<int> Size(1, 8);
        std::vector<TWorldMapArea> Boxes;
        Boxes.reserve(ItemCount);
        for (int Item = 0; Item < ItemCount; ++Item) {
            // The compiler chooses the order in which these arguments draw from Random, so another
            // compiler may produce other boxes. Within one run the contenders still share one
            // list.
            Boxes.emplace_back(Place(Random), Place(Random), 7, Size(Random), Size(Random), 1);
        }
        return Boxes;
    }();
    return Items;
}

// The query boxes walk over the world, so that every run asks other regions.
TWorldMapArea benchmarkQuery(int Step)
{
    // The remainder by 3800 keeps the whole query inside the world, since 3799 + 200 = 3999. Step
    // 1 gives x = 373 and y = 2611; step 11 wraps to x = 303 and y = 2121. As 373 and 3800 share
    // no factor, 3800 different offsets pass before one repeats.
    const int Offset = (Step * 373) % (WorldSide - QuerySide);
    return TWorldMapArea(Offset, (Offset * 7) % (WorldSide - QuerySide), 7, QuerySide, QuerySide, 1);
}

void BM_ItemIndexQuery(benchmark::State& State)
{
    zarno::cyclopedia::TCyclopediaMapItemIndex Index;
    for (const TWorldMapArea& Box : benchmarkItems()) {
        // The box is both the key and part of the stored value. The two baselines store the same
        // pair, so copying results costs them alike.
        Index.insert(Box, { Box, zarno::worldmap::TActiveRaidMapAreaData {} });
    }
    int Step = 0;
    for (auto _ : State) {
        benchmark::DoNotOptimize(Index.query(benchmarkQuery(Step++), 1));
    }
}
BENCHMARK(BM_ItemIndexQuery);

// The baseline: the same boxes, keyed the same way, in a bare R-tree of the same node sizes.
void BM_RawRtreeQuery(benchmark::State& State)
{
    using TPoint = bg::model::point<int, 2, bg::cs::cartesian>;
    using TBox = bg::model::box<TPoint>;
    using TValue = std::pair<TBox, std::pair<TWorldMapArea, zarno::worldmap::TGenericWorldMapAreaData>>;
    // Turns an area into a flat box by adding its floor to x and y. An area at (100, 200, 7) of 5
    // × 3 fields becomes (107, 207) to (112, 210). Stored boxes and queries must go through the
    // same shift, or they would no longer line up.
    const auto keyOf = [](const TWorldMapArea& Box) {
        const auto& TopLeft = Box.highestTopLeftCoordinate;
        return TBox(TPoint(TopLeft.x + TopLeft.z, TopLeft.y + TopLeft.z),
            TPoint(TopLeft.x + TopLeft.z + Box.extent.x, TopLeft.y + TopLeft.z + Box.extent.y));
    };
    bgi::rtree<TValue, bgi::quadratic<16, 4>> Tree;
    for (const TWorldMapArea& Box : benchmarkItems()) {
        Tree.insert(TValue(keyOf(Box), { Box, zarno::worldmap::TActiveRaidMapAreaData {} }));
    }
    int Step = 0;
    for (auto _ : State) {
        const TWorldMapArea Query = benchmarkQuery(Step++);
        std::vector<std::pair<TWorldMapArea, zarno::worldmap::TGenericWorldMapAreaData>> Found;
        // The hits are copied into a new vector, so the baseline pays for handing over a result as
        // well as for walking the tree.
        for (auto It = Tree.qbegin(bgi::intersects(keyOf(Query))); It != Tree.qend(); ++It) {
            Found.push_back(It->second);
        }
        benchmark::DoNotOptimize(Found);
    }
}
BENCHMARK(BM_RawRtreeQuery);

// The lower mark for any index: each query tests all 50,000 boxes.
void BM_LinearScan(benchmark::State& State)
{
    std::vector<std::pair<TWorldMapArea, zarno::worldmap::TGenericWorldMapAreaData>> Items;
    for (const TWorldMapArea& Box : benchmarkItems()) {
        Items.emplace_back(Box, zarno::worldmap::TActiveRaidMapAreaData {});
    }
    int Step = 0;
    for (auto _ : State) {
        const TWorldMapArea Query = benchmarkQuery(Step++);
        const auto& From = Query.highestTopLeftCoordinate;
        std::vector<std::pair<TWorldMapArea, zarno::worldmap::TGenericWorldMapAreaData>> Found;
        for (const auto& Item : Items) {
            const auto& At = Item.first.highestTopLeftCoordinate;
            // The comparisons include equality, as the R-tree's intersects does, so boxes that
            // only touch count as hits: an item at x = 90 of width 10 matches a query starting at
            // 100. The floor is not compared and the shift by floor is left out, which changes
            // nothing while items and queries all lie on floor 7.
            if (At.x + Item.first.extent.x >= From.x && From.x + Query.extent.x >= At.x
                && At.y + Item.first.extent.y >= From.y && From.y + Query.extent.y >= At.y) {
                Found.push_back(Item);
            }
        }
        benchmark::DoNotOptimize(Found);
    }
}
BENCHMARK(BM_LinearScan);

// A large map over a world with pictures, a grid of own tiles, labels and NPCs, looking at a 40 × 30-field view.
class TLargeMapBench
{
public:
    TLargeMapBench()
    {
        assetgen::TStaticMapBuilder Builder;
        Builder.corners({ 0, 0, 7 }, { 2048, 2048, 7 });
        for (quint32 Area = 1; Area <= 200; ++Area) {
            // Scatters the areas without a random generator: area 1 lies at (97, 61), area 21 at
            // (37, 1281). Positions stay below 2000, so a 40 × 40 picture ends before the map's
            // corner at 2048.
            const quint32 X = (Area * 97) % 2000;
            const quint32 Y = (Area * 61) % 2000;
            // Main areas take the ids 1 to 200 and their subareas 1001 to 1200, so the two ranges
            // can't collide. Pictures and NPCs refer to the subarea.
            Builder.area(Area, QStringLiteral("Area %1").arg(Area), 1, { Area + 1000 })
                .area(Area + 1000, QStringLiteral("Subarea %1").arg(Area), 2)
                .file(0, { X, Y, 7 }, QStringLiteral("shape-%1.png").arg(Area), 40, 40, Area + 1000)
                .npc(QStringLiteral("Keeper %1").arg(Area), { X + 3, Y + 3, 7 }, Area + 1000);
        }
        for (quint32 X = 0; X < 2048; X += 256) {
            for (quint32 Y = 0; Y < 2048; Y += 256) {
                // An 8 × 8 grid at three scales gives 192 tiles. The scale is part of the name,
                // which keeps the names distinct.
                for (const double Scale : { 0.25, 0.5, 1.0 }) {
                    Builder.file(1, { X, Y, 7 }, QStringLiteral("sat-%1-%2-%3.png").arg(X).arg(Y).arg(Scale), 256, 256,
                        0, Scale);
                }
            }
        }
        m_pStorage->m_pCyclopediaMapStaticData = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
        m_pStorage->m_pCyclopediaMapStaticData->loadMapData(Builder.bytes());
        m_pStorage->setCyclopediaMapStorage(std::make_shared<zarno::cyclopedia::TCyclopediaMapStorage>());
        m_pStorage->m_pCamera->setGeometry(1280, 960);
        // The camera takes subfields, 32 to a field. With 1280 × 960 set above, the view starts at
        // field (900, 900) and spans 40 × 30 fields.
        m_pStorage->m_pCamera->setTopLeft(zarno::worldmap::TWorldMapSubfieldCoordinate(900 * 32, 900 * 32, 7));
        // These ids must be among the subareas made by the loop above.
        m_pStorage->setHighlightedSubareas({ 1001, 1002, 1003 });
        m_Provider.m_ShowZones = true;
        m_Provider.m_LevelSeparator = 0.3F;
    }

    std::shared_ptr<zarno::minimap::TMinimapRenderInfoStorage> m_pStorage
        = std::make_shared<zarno::minimap::TMinimapRenderInfoStorage>();
    // Has to follow m_pStorage, which its initialiser passes on. Both exist before the constructor
    // body fills them.
    zarno::minimap::TMinimapRendererScenegraphDrawCommandProvider m_Provider { m_pStorage };
};

// A frame after a camera move: every cache is stale, the tree is rebuilt as a whole.
void BM_LargeMapFrameRebuild(benchmark::State& State)
{
    TLargeMapBench Map;
    for (auto _ : State) {
        // Calls the change handler without moving the camera, so each round does the same work on
        // the same view. Without the call, later rounds could be answered from caches.
        Map.m_pStorage->onCameraViewportChanged();
        Map.m_Provider.updateSpriteDrawCommands();
        benchmark::DoNotOptimize(Map.m_Provider.drawCommand());
    }
}
BENCHMARK(BM_LargeMapFrameRebuild);

// The baseline: the render-info queries of the same frame alone.
void BM_LargeMapRenderInfoQueries(benchmark::State& State)
{
    TLargeMapBench Map;
    for (auto _ : State) {
        // The same handler call as in the rebuild, so the gap between the two benchmarks is the
        // work done on top of these queries.
        Map.m_pStorage->onCameraViewportChanged();
        benchmark::DoNotOptimize(Map.m_pStorage->getTileRenderInfos(1));
        benchmark::DoNotOptimize(Map.m_pStorage->getZoneRenderInfos());
        benchmark::DoNotOptimize(Map.m_pStorage->getIconRenderInfos());
    }
}
BENCHMARK(BM_LargeMapRenderInfoQueries);

} // namespace
