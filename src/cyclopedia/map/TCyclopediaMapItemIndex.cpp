/*
 * Wraps a Boost R-tree that finds map items by their place on the flattened map plane. insert and
 * query derive the key with the same function, so stored and requested boxes are comparable. The
 * exact cuboid is stored beside the key because the key no longer tells the floor. The tree sits
 * behind a pointer that is never null, and every method relies on that.
 */
#include "cyclopedia/map/TCyclopediaMapItemIndex.h"

#include <QPoint>
#include <QRect>

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <utility>

namespace zarno::cyclopedia {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;

using TItemIndexPoint = bg::model::point<int, 2, bg::cs::cartesian>;
using TItemIndexBox = bg::model::box<TItemIndexPoint>;
using TItemIndexValue = std::pair<TItemIndexBox,
    std::pair<QRect, std::pair<zarno::worldmap::TWorldMapArea, TCyclopediaMapItemIndex::TEntry>>>;

// (100, 200, 7) and (101, 201, 6) both start at (107, 207), so items drawn at the same spot share
// a key position. A single field at (100, 200, 7) gets the corners (107, 207) and (108, 208).
TItemIndexBox itemIndexKeyOf(const zarno::worldmap::TWorldMapArea& Cuboid)
{
    const auto& TopLeft = Cuboid.highestTopLeftCoordinate;
    const int MinX = TopLeft.x + TopLeft.z;
    const int MinY = TopLeft.y + TopLeft.z;
    return TItemIndexBox(TItemIndexPoint(MinX, MinY), TItemIndexPoint(MinX + Cuboid.extent.x, MinY + Cuboid.extent.y));
}

QRect itemIndexRectOf(const TItemIndexBox& Box)
{
    return QRect(QPoint(Box.min_corner().get<0>(), Box.min_corner().get<1>()),
        QPoint(Box.max_corner().get<0>(), Box.max_corner().get<1>()));
}

} // namespace

class TCyclopediaMapItemIndex::TTree
{
public:
    // A node holds at most 16 and at least 4 values and is split by Boost's quadratic algorithm.
    bgi::rtree<TItemIndexValue, bgi::quadratic<16, 4>> m_Tree;
};

TCyclopediaMapItemIndex::TCyclopediaMapItemIndex()
    : m_pTree(std::make_unique<TTree>())
{
}

TCyclopediaMapItemIndex::TCyclopediaMapItemIndex(const TCyclopediaMapItemIndex& Other)
    : m_pTree(std::make_unique<TTree>(*Other.m_pTree))
{
}

// The source gets a fresh empty tree instead of null, so it can still be used after the move.
TCyclopediaMapItemIndex::TCyclopediaMapItemIndex(TCyclopediaMapItemIndex&& Other) noexcept
    : m_pTree(std::exchange(Other.m_pTree, std::make_unique<TTree>()))
{
}

TCyclopediaMapItemIndex& TCyclopediaMapItemIndex::operator=(const TCyclopediaMapItemIndex& Other)
{
    if (this != &Other) {
        m_pTree = std::make_unique<TTree>(*Other.m_pTree);
    }
    return *this;
}

TCyclopediaMapItemIndex& TCyclopediaMapItemIndex::operator=(TCyclopediaMapItemIndex&& Other) noexcept
{
    if (this != &Other) {
        m_pTree = std::exchange(Other.m_pTree, std::make_unique<TTree>());
    }
    return *this;
}

TCyclopediaMapItemIndex::~TCyclopediaMapItemIndex() = default;

void TCyclopediaMapItemIndex::insert(const zarno::worldmap::TWorldMapArea& Cuboid, const TEntry& Entry)
{
    const TItemIndexBox Key = itemIndexKeyOf(Cuboid);
    m_pTree->m_Tree.insert(TItemIndexValue(Key, { itemIndexRectOf(Key), { Cuboid, Entry } }));
}

std::vector<TCyclopediaMapItemIndex::TEntry> TCyclopediaMapItemIndex::query(
    const zarno::worldmap::TWorldMapArea& Cuboid, int Floors) const
{
    const int FirstFloor = Cuboid.highestTopLeftCoordinate.z;
    // Computed in 64 bits so that a large floor count cannot overflow the sum.
    const qint64 EndFloor = qint64(FirstFloor) + Floors;
    std::vector<TEntry> Result;
    const auto onFloors = [FirstFloor, EndFloor](const TItemIndexValue& Value) {
        const int Floor = Value.second.second.first.highestTopLeftCoordinate.z;
        return Floor >= FirstFloor && Floor < EndFloor;
    };
    // intersects also accepts boxes that merely touch, so asking for one field also returns items
    // on its direct neighbours on the same floor. Callers that need the exact field have to
    // compare the entry's cuboid.
    for (auto It = m_pTree->m_Tree.qbegin(bgi::intersects(itemIndexKeyOf(Cuboid)) && bgi::satisfies(onFloors));
         It != m_pTree->m_Tree.qend(); ++It) {
        Result.push_back(It->second.second.second);
    }
    return Result;
}

std::vector<TCyclopediaMapItemIndex::TEntry> TCyclopediaMapItemIndex::all() const
{
    // The order is that of the tree, not the order of insertion.
    std::vector<TEntry> Result;
    Result.reserve(m_pTree->m_Tree.size());
    for (const TItemIndexValue& Value : m_pTree->m_Tree) {
        Result.push_back(Value.second.second.second);
    }
    return Result;
}

void TCyclopediaMapItemIndex::clear()
{
    m_pTree->m_Tree.clear();
}

std::size_t TCyclopediaMapItemIndex::size() const
{
    return m_pTree->m_Tree.size();
}

} // namespace zarno::cyclopedia
