#pragma once

#include "container/TContainerID.h"
#include "gameactions/tutorial/TTutorialMarkerID.h"

#include <QObject>

#include <map>
#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::container {

class TContainer;
class TInventoryContainer;

// Every container window the server has opened, by id, the inventory, and whether the supply stash and the market
// can be reached. An operation addressed to an id that is not open does nothing and answers 0, false or empty.
class TContainerStorage : public QObject
{
    Q_OBJECT

public:
    using TContainers = std::map<TContainerID, std::shared_ptr<TContainer>>;
    using TObject = std::shared_ptr<zarno::appearances::TAppearanceInstance>;

    // Ids run from 0 to this value.
    static constexpr TContainerID HighestContainerId = 31;

    TContainerStorage();
    ~TContainerStorage() override;

    virtual const TContainers& containers() const;
    virtual std::shared_ptr<TInventoryContainer> inventory() const;
    // Also a container that replaces an open one of its id counts as new.
    virtual void addOrReplaceContainer(const std::shared_ptr<TContainer>& pContainer);
    virtual std::shared_ptr<TContainer> container(TContainerID ContainerId) const;
    virtual void removeContainer(TContainerID ContainerId);
    // Lowest id first, each with its own containerRemoved.
    virtual void removeAllContainers();
    virtual void replaceObjectInContainer(TContainerID ContainerId, quint32 Index, const TObject& pObject);
    // pObject, when given, is the object that moves up into the page's last slot.
    virtual void removeObjectFromContainer(TContainerID ContainerId, quint32 Index, const TObject& pObject);
    // Without an object only the total grows: the new one lies on another page.
    virtual void insertObjectIntoContainer(TContainerID ContainerId, quint32 Index, const TObject& pObject);
    virtual quint32 nextPageFirstIndex(TContainerID ContainerId) const;
    virtual quint32 previousPageFirstIndex(TContainerID ContainerId) const;
    virtual quint32 pageSlotOf(TContainerID ContainerId, quint32 Index) const;
    // The lowest id no open container uses; the highest id when all are in use.
    virtual TContainerID freeContainerId() const;
    virtual quint32 currentFilter(TContainerID ContainerId) const;
    // Tells nobody: the page request that follows brings the filtered page.
    virtual void setCurrentFilter(TContainerID ContainerId, quint32 Filter);
    virtual void setInventoryTutorialMarker(zarno::tutorial::TTutorialMarkerID Marker, quint32 Slot);
    // Slot 255 names the whole container and is kept as slot 0.
    virtual void setContainerTutorialMarker(
        zarno::tutorial::TTutorialMarkerID Marker, TContainerID ContainerId, quint32 Slot);
    virtual void clearContainerTutorialMarkers();
    virtual bool isSupplyStashAvailable() const;
    virtual void setSupplyStashAvailable(bool Available);
    virtual bool isMarketAvailable() const;
    virtual void setMarketAvailable(bool Available);

Q_SIGNALS:
    void containerUpdated(zarno::container::TContainerID ContainerID, bool IsNewContainer);
    void containerRemoved(zarno::container::TContainerID ContainerID);

private:
    std::shared_ptr<TInventoryContainer> m_pInventory;
    TContainers m_Containers;
    bool m_SupplyStashAvailable = false;
    bool m_MarketAvailable = false;
};

} // namespace zarno::container
