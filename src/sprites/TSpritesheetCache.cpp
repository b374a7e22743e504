/*
 * Keeps sheets in one container with two views: a list ordered from least to most recently used,
 * and a hash index by id. Lookups go through the hash and then reorder the list.
 */
#include "sprites/TSpritesheetCache.h"

namespace zarno::sprites {

TSpritesheetCache::TSpritesheetCache(quint32 Capacity)
    : m_Capacity(Capacity)
{
    m_Entries.get<1>().max_load_factor(1.0f);
}

TSpritesheetCache::~TSpritesheetCache() = default;

void TSpritesheetCache::insertSpritesheet(const TSpritesheetID& SpritesheetID, const TSpritesheetPointer& pSpritesheet)
{
    // The emptiness check keeps pop_front off an empty list when the capacity is 0.
    if (!m_Entries.empty() && m_Entries.size() >= m_Capacity) {
        m_Entries.pop_front();
    }
    m_Entries.push_back(TEntry { SpritesheetID, pSpritesheet });
}

TSpritesheetPointer TSpritesheetCache::findSpritesheet(const TSpritesheetID& SpritesheetID)
{
    auto& ByID = m_Entries.get<1>();
    const auto Found = ByID.find(SpritesheetID);
    if (Found == ByID.end()) {
        return nullptr;
    }
    // Moves the entry to the back, away from eviction. With capacity 2 and A, B stored, finding A
    // gives B, A, so inserting C drops B.
    m_Entries.relocate(m_Entries.end(), m_Entries.project<0>(Found));
    return Found->spritesheet;
}

} // namespace zarno::sprites
