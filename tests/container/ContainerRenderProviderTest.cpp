/*
 * Checks how a TContainerRenderProvider turns stored inventory and container state into records a
 * view can show. Each test builds its own TRenderWorld, writes to the shared storage or the client
 * options, then asks the provider for a record and compares its fields. The provider is built
 * before those writes, so a passing test also shows that it reads the current state at the time of
 * the request. Inventory slots are looked up by a number that starts at 1, open containers by
 * their id.
 */
#include "TContainerTestWorld.h"

#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/TContainerRenderProvider.h"
#include "container/TInventoryContainer.h"

#include <gtest/gtest.h>

using assetgen::TAppearancesFileBuilder;
using containertest::TContainerTestWorld;
using zarno::appearances::EObjectCategory;
using zarno::container::TContainerRenderProvider;

namespace {

// The order of the members matters: they are initialised from top to bottom and Provider takes
// both pointers, so it has to stay last.
struct TRenderWorld
{
    std::shared_ptr<zarno::config::TClientOptions> pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::container::TContainerStorage> pStorage
        = std::make_shared<zarno::container::TContainerStorage>();
    TContainerRenderProvider Provider { pStorage, pOptions };

    // Returns the record by value, so a test can keep it after the map it was looked up in is
    // gone.
    zarno::container::TContainerSlotInformation slot(quint32 Slot) const
    {
        return Provider.inventorySlotRenderInfos().at(Slot);
    }
};

} // namespace

TEST(ContainerRenderProvider, EveryInventorySlotHasARecordAndAnEmptyOneShowsNothing)
{
    TRenderWorld World;
    const auto Slots = World.Provider.inventorySlotRenderInfos();
    // An assertion and not an expectation, because the lookups below need a filled map. Eleven
    // records exist although nothing was put into the inventory.
    ASSERT_EQ(Slots.size(), 11U);
    EXPECT_EQ(Slots.begin()->first, 1U);
    const auto& Empty = Slots.at(4);
    EXPECT_EQ(Empty.SlotId, 4);
    EXPECT_TRUE(Empty.Text.isEmpty());
    EXPECT_EQ(Empty.pObject, nullptr);
    EXPECT_FALSE(Empty.HasObject);
    EXPECT_TRUE(Empty.AcceptsDrop);
    EXPECT_TRUE(Empty.IsUpdatable);
    EXPECT_TRUE(Empty.ManagedContainerTooltip.isEmpty());
}

TEST(ContainerRenderProvider, TheSlotTextFollowsTheObject)
{
    struct TRow
    {
        const char* Name;
        std::shared_ptr<zarno::appearances::TAppearanceInstance> pObject;
        bool ShowExpire;
        QString ExpectedText;
    };
    auto& Factory = TContainerTestWorld::factory();
    const zarno::appearances::TAnimationInfo Animation;
    // Makes a new object at each call. The row with the option on therefore compares the slot's
    // object with a second one of the same 90000, which works because equal remaining times give
    // equal texts.
    const auto Expiring = [&](bool Stopped) {
        return Factory.createExpireObject(TAppearancesFileBuilder::ExpireObject, 90000, false, Stopped, Animation);
    };
    // A stack shows its count from 2 upwards, and a container count is shortened to whole
    // thousands, so 12345 reads "12k".
    const std::vector<TRow> Rows {
        { "a stack of 1", TContainerTestWorld::stack(1), true, "" },
        { "a stack of 2", TContainerTestWorld::stack(2), true, "2" },
        { "an expiring object with the option off", Expiring(false), false, "" },
        { "an expiring object with the option on", Expiring(false), true, Expiring(false)->remainingTimeText(false) },
        { "a container with a count",
            Factory.createContainerObject(TContainerTestWorld::Backpack, {}, {}, true, 12345, false, Animation), true,
            "12k" },
    };
    // A fresh world for each row keeps the option and the object of slot 3 from reaching the next
    // row.
    for (const auto& Row : Rows) {
        TRenderWorld World;
        World.pOptions->setBoolOption(zarno::config::showExpireInInventory, Row.ShowExpire);
        World.pStorage->inventory()->setObject(3, Row.pObject);
        const auto Slot = World.slot(3);
        EXPECT_EQ(Slot.Text, Row.ExpectedText) << Row.Name;
        EXPECT_TRUE(Slot.HasObject) << Row.Name;
        EXPECT_EQ(Slot.pObject, Row.pObject) << Row.Name;
    }
    // Without this the row with the option on would also pass if both texts were empty.
    EXPECT_FALSE(Expiring(false)->remainingTimeText(false).isEmpty()) << "the fixture shows a time at all";
}

TEST(ContainerRenderProvider, AManagedContainerNamesItsCategoriesInItsTooltip)
{
    TRenderWorld World;
    auto& Factory = TContainerTestWorld::factory();
    // Just the first category set is filled here. The blank line "<br><br>" stands between two
    // sets, so it must be missing.
    World.pStorage->inventory()->setObject(3,
        Factory.createContainerObject(TContainerTestWorld::Backpack, { EObjectCategory(1), EObjectCategory(2) }, {},
            false, 0, false, zarno::appearances::TAnimationInfo()));
    // The marker comes first and the slot second: marker 5 on slot 3.
    World.pStorage->inventory()->setTutorialMarker(5, 3);
    const auto Slot = World.slot(3);
    EXPECT_TRUE(Slot.ManagedContainerTooltip.startsWith(qtTrId("loot_categories_tooltip_caption")));
    EXPECT_FALSE(Slot.ManagedContainerTooltip.contains("<br><br>"));
    EXPECT_EQ(Slot.TutorialMarkerId, 5);

    // Puts another object into the same slot, now with both sets filled, so the tooltip has to be
    // made anew and gains the second caption.
    World.pStorage->inventory()->setObject(3,
        Factory.createContainerObject(TContainerTestWorld::Backpack, { EObjectCategory(1) }, { EObjectCategory(3) },
            false, 0, false, zarno::appearances::TAnimationInfo()));
    EXPECT_TRUE(
        World.slot(3).ManagedContainerTooltip.contains("<br><br>" + qtTrId("obtain_categories_tooltip_caption")));
}

TEST(ContainerRenderProvider, AnOpenContainerGivesItsPagingItsObjectsAndItsMarkers)
{
    TRenderWorld World;
    // Two objects in a container with a capacity of 4 give four slots, two of them filled.
    World.pStorage->addOrReplaceContainer(
        TContainerTestWorld::container(7, { TContainerTestWorld::object(100), TContainerTestWorld::stack(3) }, true));
    // Marker 42, container 7, slot 2. Container slots count from 0, so the marker lands third in
    // the list { 0, 0, 42, 0 }.
    World.pStorage->setContainerTutorialMarker(42, 7, 2);

    const auto Info = World.Provider.containerRenderInfo(7, true);
    // The container was named "mossy satchel"; the caption capitalises each word.
    EXPECT_EQ(Info.Caption, "Mossy Satchel");
    EXPECT_EQ(Info.NumberOfSlots, 4U);
    EXPECT_EQ(Info.NumberOfFilledSlots, 2U);
    EXPECT_TRUE(Info.HasParent);
    EXPECT_TRUE(Info.IsUpdatable);
    EXPECT_TRUE(Info.IsNewContainer);
    EXPECT_EQ(Info.Objects.size(), 2U);
    ASSERT_TRUE(Info.pContainerObject);
    EXPECT_EQ(Info.pContainerObject->appearanceType().id, TContainerTestWorld::Backpack);
    EXPECT_EQ(Info.TutorialMarkers, (QList<qint32> { 0, 0, 42, 0 }));

    // Marker 0 stands for no marker. Once the last one is gone the list is empty and not four
    // zeros.
    World.pStorage->setContainerTutorialMarker(0, 7, 2);
    EXPECT_TRUE(World.Provider.containerRenderInfo(7, false).TutorialMarkers.isEmpty()) << "no marker, no list";
}

TEST(ContainerRenderProvider, AClosedContainerIsNotFound)
{
    TRenderWorld World;
    // No container 9 was opened. The record still comes back, with a caption that says so and no
    // slots, and the flag for a new container is passed through as given.
    const auto Info = World.Provider.containerRenderInfo(9, true);
    EXPECT_EQ(Info.Caption, qtTrId("container_not_found"));
    EXPECT_EQ(Info.NumberOfSlots, 0U);
    EXPECT_FALSE(Info.IsUpdatable);
    EXPECT_TRUE(Info.IsNewContainer);
    EXPECT_EQ(Info.pContainerObject, nullptr);
}
