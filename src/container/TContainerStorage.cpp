#include "container/TContainerStorage.h"

#include "container/TInventoryContainer.h"

namespace zarno::container {

TContainerStorage::TContainerStorage()
    : m_pInventoryContainer(std::make_shared<TInventoryContainer>())
{
    qRegisterMetaType<TContainerID>("zarno::container::TContainerID");
}

TContainerStorage::~TContainerStorage() = default;

void TContainerStorage::addContainer(quint8 ContainerId)
{
    const bool IsNew = m_OpenContainerIds.insert(ContainerId).second;
    if (IsNew) {
        Q_EMIT containersChanged();
    }
    Q_EMIT containerUpdated(ContainerId, true);
}

void TContainerStorage::removeContainer(quint8 ContainerId)
{
    if (m_OpenContainerIds.erase(ContainerId) != 0) {
        Q_EMIT containersChanged();
        Q_EMIT containerRemoved(ContainerId);
    }
}

bool TContainerStorage::hasContainer(quint8 ContainerId) const
{
    return m_OpenContainerIds.count(ContainerId) != 0;
}

void TContainerStorage::removeAllContainers()
{
    if (m_OpenContainerIds.empty()) {
        return;
    }
    const std::set<quint8> Removed = std::move(m_OpenContainerIds);
    m_OpenContainerIds.clear();
    Q_EMIT containersChanged();
    for (const quint8 ContainerId : Removed) {
        Q_EMIT containerRemoved(ContainerId);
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
