/*
 * Keeps instances alive in a map keyed by their identifier, so adding and removing need no search;
 * null pointers are ignored.
 */
#include "appearances/instances/TAppearanceInstanceGenericStorage.h"

#include "appearances/instances/TAppearanceInstance.h"

namespace zarno::appearances {

TAppearanceInstanceGenericStorage::TAppearanceInstanceGenericStorage(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory)
    : m_pFactory(std::move(pFactory))
{
}

TAppearanceInstanceGenericStorage::~TAppearanceInstanceGenericStorage() = default;

void TAppearanceInstanceGenericStorage::addAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    if (pInstance) {
        m_Instances[pInstance->uniqueId()] = pInstance;
    }
}

void TAppearanceInstanceGenericStorage::removeAppearanceInstance(const std::shared_ptr<TAppearanceInstance>& pInstance)
{
    if (pInstance) {
        // Erases by identifier, not by pointer: a copy, which shares its source's identifier, also
        // removes the source's entry. An unknown identifier changes nothing.
        m_Instances.erase(pInstance->uniqueId());
    }
}

void TAppearanceInstanceGenericStorage::removeAllAppearanceInstances()
{
    m_Instances.clear();
}

} // namespace zarno::appearances
