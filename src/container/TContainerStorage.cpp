/*
 * Keeps the open containers in a map by id, beside one inventory created with the storage, and
 * forwards each operation to the container it addresses. A change to the objects or markers of a
 * container looks up the id, alters the container through its shared pointer and then emits
 * containerUpdated, so a listener that reads back finds the finished change. The signal's flag is
 * true when a container was put into the map and false for a change within one. Inventory markers,
 * the filter and the two availability flags change without a signal.
 */
#include "container/TContainerStorage.h"

#include "container/TContainer.h"
#include "container/TInventoryContainer.h"

namespace zarno::container {

namespace {

// The slot number by which a marker names the whole container.
constexpr quint32 WholeContainerMarkerSlot = 255;

} // namespace

TContainerStorage::TContainerStorage()
    : m_pInventory(std::make_shared<TInventoryContainer>())
{
    // Registered under the qualified name that the signal declarations use, which Qt needs to
    // carry an argument of that type through a queued connection.
    qRegisterMetaType<TContainerID>("zarno::container::TContainerID");
}

TContainerStorage::~TContainerStorage() = default;

const TContainerStorage::TContainers& TContainerStorage::containers() const
{
    // This is the live map, not a copy: a caller that may cause containers to close while it
    // iterates has to copy the map first.
    return m_Containers;
}

std::shared_ptr<TInventoryContainer> TContainerStorage::inventory() const
{
    return m_pInventory;
}

void TContainerStorage::addOrReplaceContainer(const std::shared_ptr<TContainer>& pContainer)
{
    // Null never enters the map, which is why clearContainerTutorialMarkers can use the entries
    // without a check.
    if (!pContainer) {
        return;
    }
    const TContainerID ContainerId = pContainer->id();
    // A container already open under this id is dropped from the map without containerRemoved; the
    // update signal with its true flag is the only notice of the replacement.
    m_Containers[ContainerId] = pContainer;
    Q_EMIT containerUpdated(ContainerId, true);
}

std::shared_ptr<TContainer> TContainerStorage::container(TContainerID ContainerId) const
{
    const auto Found = m_Containers.find(ContainerId);
    return Found != m_Containers.end() ? Found->second : nullptr;
}

void TContainerStorage::removeContainer(TContainerID ContainerId)
{
    // erase returns how many entries went, so an id that is not open raises no signal. The entry
    // is gone before the signal, and a listener that looks the id up gets null.
    if (m_Containers.erase(ContainerId) != 0) {
        Q_EMIT containerRemoved(ContainerId);
    }
}

void TContainerStorage::removeAllContainers()
{
    // Starts again at begin() each round instead of advancing an iterator, because a listener may
    // change the map during the signal. Containers added meanwhile are removed as well, since the
    // loop ends only on an empty map.
    while (!m_Containers.empty()) {
        removeContainer(m_Containers.begin()->first);
    }
}

void TContainerStorage::replaceObjectInContainer(TContainerID ContainerId, quint32 Index, const TObject& pObject)
{
    if (const auto pContainer = container(ContainerId)) {
        pContainer->replaceObject(Index, pObject);
        Q_EMIT containerUpdated(ContainerId, false);
    }
}

void TContainerStorage::removeObjectFromContainer(TContainerID ContainerId, quint32 Index, const TObject& pObject)
{
    if (const auto pContainer = container(ContainerId)) {
        // The removal has to come first to free the place that the appended object takes. With a
        // rope, a torch and a shovel on a full page, removing the rope and passing a key leaves
        // torch, shovel, key.
        pContainer->removeObject(Index);
        if (pObject) {
            pContainer->appendObject(pObject);
        }
        Q_EMIT containerUpdated(ContainerId, false);
    }
}

void TContainerStorage::insertObjectIntoContainer(TContainerID ContainerId, quint32 Index, const TObject& pObject)
{
    if (const auto pContainer = container(ContainerId)) {
        if (pObject) {
            pContainer->insertObject(Index, pObject);
        } else {
            pContainer->incrementTotalObjectCount();
        }
        Q_EMIT containerUpdated(ContainerId, false);
    }
}

quint32 TContainerStorage::nextPageFirstIndex(TContainerID ContainerId) const
{
    const auto pContainer = container(ContainerId);
    return pContainer ? pContainer->nextPageFirstIndex() : 0;
}

quint32 TContainerStorage::previousPageFirstIndex(TContainerID ContainerId) const
{
    const auto pContainer = container(ContainerId);
    return pContainer ? pContainer->previousPageFirstIndex() : 0;
}

quint32 TContainerStorage::pageSlotOf(TContainerID ContainerId, quint32 Index) const
{
    const auto pContainer = container(ContainerId);
    return pContainer ? pContainer->pageSlotOf(Index) : 0;
}

TContainerID TContainerStorage::freeContainerId() const
{
    // The loop leaves out the highest id because that is the answer in both remaining cases: it
    // alone is free, or all 32 are in use. The result does not tell these apart, and adding a
    // container under it would replace one that is open. With 0, 1 and 3 open the result is 2.
    for (TContainerID ContainerId = 0; ContainerId < HighestContainerId; ++ContainerId) {
        if (m_Containers.count(ContainerId) == 0) {
            return ContainerId;
        }
    }
    return HighestContainerId;
}

quint32 TContainerStorage::currentFilter(TContainerID ContainerId) const
{
    const auto pContainer = container(ContainerId);
    return pContainer ? pContainer->currentFilter() : 0;
}

void TContainerStorage::setCurrentFilter(TContainerID ContainerId, quint32 Filter)
{
    if (const auto pContainer = container(ContainerId)) {
        pContainer->setCurrentFilter(Filter);
    }
}

void TContainerStorage::setInventoryTutorialMarker(zarno::tutorial::TTutorialMarkerID Marker, quint32 Slot)
{
    m_pInventory->setTutorialMarker(Marker, Slot);
}

void TContainerStorage::setContainerTutorialMarker(
    zarno::tutorial::TTutorialMarkerID Marker, TContainerID ContainerId, quint32 Slot)
{
    if (const auto pContainer = container(ContainerId)) {
        // 255 becomes 0 and 7 stays 7, so 0 and 255 address the same marker. The inventory setter
        // passes its slot on without this mapping.
        pContainer->setTutorialMarker(Marker, Slot == WholeContainerMarkerSlot ? 0 : Slot);
        Q_EMIT containerUpdated(ContainerId, false);
    }
}

void TContainerStorage::clearContainerTutorialMarkers()
{
    // A copy: a listener may close a container meanwhile.
    const TContainers Containers = m_Containers;
    // The copy also shares ownership, so a container that a listener removes stays alive until its
    // turn. It is still cleared and signalled, so listeners have to cope with an id that is no
    // longer open.
    for (const auto& [ContainerId, pContainer] : Containers) {
        pContainer->clearTutorialMarkers();
        Q_EMIT containerUpdated(ContainerId, false);
    }
}

bool TContainerStorage::isSupplyStashAvailable() const
{
    return m_SupplyStashAvailable;
}

void TContainerStorage::setSupplyStashAvailable(bool Available)
{
    // removeAllContainers leaves this flag and the market's alone; both keep their value until
    // they are set again.
    m_SupplyStashAvailable = Available;
}

bool TContainerStorage::isMarketAvailable() const
{
    return m_MarketAvailable;
}

void TContainerStorage::setMarketAvailable(bool Available)
{
    m_MarketAvailable = Available;
}

} // namespace zarno::container
