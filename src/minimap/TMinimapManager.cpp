#include "minimap/TMinimapManager.h"

namespace zarno::minimap {

TMinimapManager::TMinimapManager(
    std::shared_ptr<zarno::cyclopedia::TCyclopediaMapStaticDataStorage> pCyclopediaMapStaticDataStorage)
    : m_pCyclopediaMapStaticDataStorage(std::move(pCyclopediaMapStaticDataStorage))
{
    // The QML context property's value converts to the manager through this row.
    qRegisterMetaType<TMinimapManager*>("zarno::minimap::TMinimapManager*");
}

TMinimapManager::~TMinimapManager() = default;

} // namespace zarno::minimap
