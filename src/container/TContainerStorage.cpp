#include "container/TContainerStorage.h"

#include "container/TInventoryContainer.h"

namespace zarno::container {

TContainerStorage::TContainerStorage()
    : m_pInventoryContainer(std::make_shared<TInventoryContainer>())
{
}

TContainerStorage::~TContainerStorage() = default;

void TContainerStorage::addContainer(quint8 ContainerId)
{
    if (m_OpenContainerIds.insert(ContainerId).second) {
        Q_EMIT containersChanged();
    }
}

void TContainerStorage::removeContainer(quint8 ContainerId)
{
    if (m_OpenContainerIds.erase(ContainerId) != 0) {
        Q_EMIT containersChanged();
    }
}

bool TContainerStorage::hasContainer(quint8 ContainerId) const
{
    return m_OpenContainerIds.count(ContainerId) != 0;
}

void TContainerStorage::removeAllContainers()
{
    if (!m_OpenContainerIds.empty()) {
        m_OpenContainerIds.clear();
        Q_EMIT containersChanged();
    }
}

quint8 TContainerStorage::freeContainerId() const
{
    for (quint8 ContainerId = 0; ContainerId < HighestContainerId; ++ContainerId) {
        if (m_OpenContainerIds.count(ContainerId) == 0) {
            return ContainerId;
        }
    }
    return HighestContainerId;
}

} // namespace zarno::container
