/*
 * Stores the container types per object category and the main-backpack fallback, and signals
 * updates. The map setter compares first and stays silent for equal content, while the flag setter
 * emits on each call.
 */
#include "quickloot/TManagedContainerStorage.h"

namespace zarno::quickloot {

TManagedContainerStorage::TManagedContainerStorage(QObject* pParent)
    : QObject(pParent)
{
}

TManagedContainerStorage::~TManagedContainerStorage() = default;

void TManagedContainerStorage::setManagedContainers(const TManagedContainers& ManagedContainers)
{
    if (ManagedContainers == m_ManagedContainers)
        return;
    // Stored before the signal, so a handler that calls managedContainers gets the new map.
    m_ManagedContainers = ManagedContainers;
    Q_EMIT managedContainersUpdated();
}

TManagedContainerStorage::TManagedContainers TManagedContainerStorage::managedContainers() const
{
    // Returns a copy, so the caller's map doesn't follow later changes.
    return m_ManagedContainers;
}

void TManagedContainerStorage::setUseMainBackpackAsFallback(bool UseMainBackpackAsFallback)
{
    m_UseMainBackpackAsFallback = UseMainBackpackAsFallback;
    Q_EMIT useMainBackpackAsFallbackChanged();
}

bool TManagedContainerStorage::useMainBackpackAsFallback() const
{
    return m_UseMainBackpackAsFallback;
}

} // namespace zarno::quickloot
