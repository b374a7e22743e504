/*
 * Advances the instances of the registered storages to a given time and signals each storage in
 * which something changed. Storages are held weakly, so registering one does not keep it alive.
 */
#include "appearances/instances/TAppearanceInstanceGenericStoragesManager.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "appearances/instances/TAppearanceInstanceGenericStorage.h"

namespace zarno::appearances {

TAppearanceInstanceGenericStoragesManager::TAppearanceInstanceGenericStoragesManager(
    std::shared_ptr<TAppearanceInstanceFactory> pFactory, QObject* pParent)
    : QObject(pParent)
    , m_pFactory(std::move(pFactory))
{
    qRegisterMetaType<TAppearanceInstanceGenericStoragesManager*>(
        "zarno::appearances::TAppearanceInstanceGenericStoragesManager*");
}

TAppearanceInstanceGenericStoragesManager::~TAppearanceInstanceGenericStoragesManager() = default;

void TAppearanceInstanceGenericStoragesManager::addStorage(
    const std::shared_ptr<TAppearanceInstanceGenericStorage>& pStorage)
{
    m_Storages.push_back(pStorage);
}

void TAppearanceInstanceGenericStoragesManager::updateAppearanceInstances(const ::shared::TMilliseconds& Timestamp)
{
    for (auto Entry = m_Storages.begin(); Entry != m_Storages.end();) {
        // The locked pointer keeps the storage alive through this pass, even if a signal handler
        // releases the last other owner.
        const std::shared_ptr<TAppearanceInstanceGenericStorage> pStorage = Entry->lock();
        if (!pStorage) {
            // erase() returns the next entry, so the iterator must not be advanced again here.
            Entry = m_Storages.erase(Entry);
            continue;
        }
        ++Entry;
        if (!pStorage->animated) {
            continue;
        }
        bool Changed = false;
        for (const auto& Instance : pStorage->appearanceInstances()) {
            // Every instance advances, also after one reported a change.
            Changed = Instance.second->update(Timestamp) || Changed;
        }
        if (Changed) {
            // Emitted once per storage, after the loop over its instances, so a handler may add or
            // remove instances without disturbing that loop.
            Q_EMIT pStorage->appearancesUpdated();
        }
    }
}

} // namespace zarno::appearances
