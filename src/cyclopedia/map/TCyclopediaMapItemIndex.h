#pragma once

#include "worldmap/TGenericWorldMapAreaData.h"
#include "worldmap/TWorldMapArea.h"

#include <memory>
#include <vector>

namespace zarno::cyclopedia {

// A spatial index of map items, found again by box and floor. All floors share one plane: a cuboid is keyed
// by its box shifted one field to the south-east per floor, with closed edges, so the key reaches one field
// beyond the cuboid's exclusive bottom-right corner; the floor is filtered when asked.
class TCyclopediaMapItemIndex
{
public:
    using TEntry = zarno::worldmap::TWorldMapAreaEntry;

    TCyclopediaMapItemIndex();
    TCyclopediaMapItemIndex(const TCyclopediaMapItemIndex& Other);
    TCyclopediaMapItemIndex(TCyclopediaMapItemIndex&& Other) noexcept;
    TCyclopediaMapItemIndex& operator=(const TCyclopediaMapItemIndex& Other);
    TCyclopediaMapItemIndex& operator=(TCyclopediaMapItemIndex&& Other) noexcept;
    ~TCyclopediaMapItemIndex();

    // An entry equal to one already present is added again.
    void insert(const zarno::worldmap::TWorldMapArea& Cuboid, const TEntry& Entry);
    // Every entry whose key meets the cuboid's key and whose top floor lies in [z, z + Floors) of the cuboid.
    std::vector<TEntry> query(const zarno::worldmap::TWorldMapArea& Cuboid, int Floors) const;
    std::vector<TEntry> all() const;
    void clear();
    std::size_t size() const;

private:
    class TTree;
    std::unique_ptr<TTree> m_pTree;
};

} // namespace zarno::cyclopedia
