/*
 * Checks the container storage: which calls change an open container, which signals they send and
 * in what order. The tests open small containers through openedContainer() and attach a
 * TStorageEvents log, which turns both signals of the storage into one list of texts. A log sees
 * just what happens after it is attached, so several tests prepare the storage first and create
 * the log later. Marker, filter and id tests read the state back through the storage itself.
 */
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <memory>
#include <vector>

using zarno::container::TContainer;
using zarno::container::TContainerID;
using zarno::container::TContainerStorage;

namespace {

// The object list stays empty; TotalObjectCount alone says how many objects the container holds
// over its pages. With a capacity of 20, a count of 4 and an index of 40 can be used without
// making any object.
std::shared_ptr<TContainer> openedContainer(TContainerID Id, quint32 TotalObjectCount = 0)
{
    TContainer::TProperties Properties;
    Properties.Id = Id;
    Properties.Capacity = 20;
    Properties.IsPaginated = true;
    Properties.TotalObjectCount = TotalObjectCount;
    return std::make_shared<TContainer>(Properties);
}

// Every signal of the storage in the order it came, as "updated <id> <new>" or "removed <id>".
class TStorageEvents
{
public:
    // The connected lambdas keep the address of this log, so it must not be copied or moved to
    // another place, and the storage must not signal after the log is gone. The tests declare the
    // log after the storage, which destroys it first.
    explicit TStorageEvents(TContainerStorage& Storage)
    {
        QObject::connect(&Storage, &TContainerStorage::containerUpdated, [this](TContainerID Id, bool IsNew) {
            events.push_back(QStringLiteral("updated %1 %2").arg(Id).arg(IsNew));
        });
        QObject::connect(&Storage, &TContainerStorage::containerRemoved,
            [this](TContainerID Id) { events.push_back(QStringLiteral("removed %1").arg(Id)); });
    }

    // Both signals write into one list, so their order relative to each other can be compared too.
    std::vector<QString> events;
};

} // namespace

TEST(ContainerStorage, ReopeningAnIdReplacesItAsANewContainer)
{
    TContainerStorage Storage;
    TStorageEvents Events(Storage);
    const auto pFirst = openedContainer(3);
    const auto pSecond = openedContainer(3);
    Storage.addOrReplaceContainer(pFirst);
    // Setting a marker on an open container tells of it as an update that is not new, the "updated
    // 3 0" between the two openings.
    Storage.setContainerTutorialMarker(5, 3, 2);
    Storage.addOrReplaceContainer(pSecond);
    EXPECT_EQ(Storage.container(3), pSecond);
    EXPECT_EQ(Storage.container(3)->tutorialMarker(2), 0) << "the new record starts without the old one's markers";
    EXPECT_EQ(Events.events, (std::vector<QString> { "updated 3 1", "updated 3 0", "updated 3 1" }));
}

TEST(ContainerStorage, ChangesReachOpenContainersOnlyAndTellOfThem)
{
    TContainerStorage Storage;
    Storage.addOrReplaceContainer(openedContainer(3, 4));
    // Attached after the container was opened, so the opening itself is not in the list.
    TStorageEvents Events(Storage);

    // None of these names an open container: nothing changes and nothing is told.
    Storage.replaceObjectInContainer(7, 0, nullptr);
    Storage.removeObjectFromContainer(7, 0, nullptr);
    Storage.insertObjectIntoContainer(7, 0, nullptr);
    Storage.setCurrentFilter(7, 2);
    Storage.setContainerTutorialMarker(9, 7, 0);
    Storage.removeContainer(7);
    EXPECT_TRUE(Events.events.empty());
    EXPECT_EQ(Storage.nextPageFirstIndex(7), 0u);
    EXPECT_EQ(Storage.currentFilter(7), 0u);

    // The total starts at 4 and goes to 5, back to 4 and to 5 again. Indexes 40 and 41 lie beyond
    // the 20 slots of a page and the objects are null, yet the total follows each call.
    Storage.insertObjectIntoContainer(3, 40, nullptr);
    Storage.removeObjectFromContainer(3, 40, nullptr);
    Storage.insertObjectIntoContainer(3, 41, nullptr);
    EXPECT_EQ(Storage.container(3)->totalObjectCount(), 5u);
    // The filter is read by the page request that follows; the view needs no signal for it.
    Storage.setCurrentFilter(3, 2);
    EXPECT_EQ(Storage.currentFilter(3), 2u);
    // One entry each for the insert, the remove and the second insert; none for the filter.
    EXPECT_EQ(Events.events, (std::vector<QString> { "updated 3 0", "updated 3 0", "updated 3 0" }));
}

TEST(ContainerStorage, FreeIdsRunFromZeroToThirtyOne)
{
    TContainerStorage Storage;
    EXPECT_EQ(Storage.freeContainerId(), 0);
    // Leaves a gap at 2, so the lowest free id has to be found and not just the one after the
    // highest.
    for (const TContainerID Id : { 0, 1, 3 }) {
        Storage.addOrReplaceContainer(openedContainer(Id));
    }
    EXPECT_EQ(Storage.freeContainerId(), 2);
    // Opens ids 0 to 31, replacing 0, 1 and 3. With all 32 in use the answer is 31, the top id, so
    // this value alone does not say that the id is free.
    for (TContainerID Id = 0; Id <= 31; ++Id) {
        Storage.addOrReplaceContainer(openedContainer(Id));
    }
    EXPECT_EQ(Storage.freeContainerId(), 31);
    Storage.removeContainer(16);
    EXPECT_EQ(Storage.freeContainerId(), 16);
}

TEST(ContainerStorage, RemovingAllTellsOfEachContainerLowestFirst)
{
    TContainerStorage Storage;
    // Opened out of order, so the expected order 0, 5, 12 can come only from sorting by id.
    for (const TContainerID Id : { 12, 0, 5 }) {
        Storage.addOrReplaceContainer(openedContainer(Id));
    }
    TStorageEvents Events(Storage);
    Storage.removeAllContainers();
    EXPECT_EQ(Events.events, (std::vector<QString> { "removed 0", "removed 5", "removed 12" }));
    EXPECT_TRUE(Storage.containers().empty());
    // Removing from an empty storage adds no event, so the count stays at 3.
    Storage.removeAllContainers();
    EXPECT_EQ(Events.events.size(), 3u);
}

TEST(ContainerStorage, MarkersOfContainersAndTheInventory)
{
    TContainerStorage Storage;
    Storage.addOrReplaceContainer(openedContainer(4));
    Storage.addOrReplaceContainer(openedContainer(1));
    // Slot 255 names the whole container and reads back from slot 0.
    Storage.setContainerTutorialMarker(21, 4, 255);
    Storage.setContainerTutorialMarker(22, 1, 3);
    EXPECT_EQ(Storage.container(4)->tutorialMarker(0), 21);
    // Only the write maps 255 to slot 0. Reading slot 255 finds no marker and gives 0.
    EXPECT_EQ(Storage.container(4)->tutorialMarker(255), 0);

    QSignalSpy InventoryChanged(Storage.inventory().get(), &zarno::container::TInventoryContainer::inventoryChanged);
    Storage.setInventoryTutorialMarker(23, 6);
    EXPECT_EQ(Storage.inventory()->tutorialMarker(6), 23);
    EXPECT_EQ(InventoryChanged.count(), 1);

    // Attached once the markers are set, so the list holds just the updates of the clearing.
    // Container 4 was opened before 1, but 1 is told first.
    TStorageEvents Events(Storage);
    Storage.clearContainerTutorialMarkers();
    EXPECT_EQ(Events.events, (std::vector<QString> { "updated 1 0", "updated 4 0" }));
    EXPECT_EQ(Storage.container(4)->tutorialMarker(0), 0);
    EXPECT_EQ(Storage.container(1)->tutorialMarker(3), 0);
    EXPECT_EQ(Storage.inventory()->tutorialMarker(6), 23) << "the inventory's markers are cleared apart";
}
