#include "minimap/TMinimapManager.h"

namespace zarno::minimap {

TMinimapManager::TMinimapManager(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
    : m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
}

TMinimapManager::~TMinimapManager() = default;

} // namespace zarno::minimap
