#include "sprites/TSpritesheetCache.h"

namespace zarno::sprites {

TSpritesheetCache::TSpritesheetCache(quint32 Capacity)
    : m_Capacity(Capacity)
{
}

TSpritesheetCache::~TSpritesheetCache() = default;

} // namespace zarno::sprites
