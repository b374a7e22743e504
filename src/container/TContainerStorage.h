#pragma once

#include "container/TContainerID.h"

#include <QObject>

#include <memory>
#include <set>

namespace zarno::container {

class TInventoryContainer;

// Which container windows the server has opened, by container id.
class TContainerStorage : public QObject
{
    Q_OBJECT

public:
    // Ids run from 0 to this value.
    static constexpr quint8 HighestContainerId = 15;

    TContainerStorage();
    ~TContainerStorage() override;

    virtual void addContainer(quint8 ContainerId);
    virtual void removeContainer(quint8 ContainerId);
    virtual bool hasContainer(quint8 ContainerId) const;
    virtual void removeAllContainers();
    // The lowest id no open container uses; the highest id when all lower ones are in use.
    virtual quint8 freeContainerId() const;
    std::shared_ptr<TInventoryContainer> getInventoryContainer() const { return m_pInventoryContainer; }

Q_SIGNALS:
    void containersChanged();
    // The server opened a container into this id (also one that was open there before, which then shows anew).
    void containerUpdated(zarno::container::TContainerID ContainerID, bool IsNewContainer);
    void containerRemoved(zarno::container::TContainerID ContainerID);

private:
    std::set<quint8> m_OpenContainerIds;
    std::shared_ptr<TInventoryContainer> m_pInventoryContainer;
};

} // namespace zarno::container
