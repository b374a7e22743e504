/*
 * Checks the inventory's slots and counts, and the storages that keep object counts by type and
 * tier, among them the stash and the depot search details. Most tests attach a QSignalSpy, repeat
 * a call with equal values and check whether the signal count moved. The inventory and the count
 * storage stay silent when nothing changes, while the detail list signals on each set. The objects
 * come from one shared factory, through three small helpers that differ in the kind of object they
 * make.
 */
#include "assetgen/TAppearancesFileBuilder.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectCountStorage.h"
#include "container/TStashStorage.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

using assetgen::TAppearancesFileBuilder;
using zarno::container::TInventoryContainer;
using zarno::container::TObjectCountKey;
using zarno::container::TObjectCountStorage;

namespace {

// The generated standard appearances; the factory outlives every object the tests make.
zarno::appearances::TAppearanceInstanceFactory& inventoryFactory()
{
    // A static local is built at the first call and then shared, so the appearances are loaded
    // once for the tests of this program that use it.
    static zarno::appearances::TAppearanceInstanceFactory Factory(TAppearancesFileBuilder::standard().load());
    return Factory;
}

// The count is a byte, so one stack holds at most 255 pieces, and a larger total needs several
// slots.
TInventoryContainer::TObject stackOf(quint8 Count)
{
    return inventoryFactory().createCumulativeObject(
        TAppearancesFileBuilder::CumulativeObject, Count, zarno::appearances::TAnimationInfo());
}

TInventoryContainer::TObject upgradeableOfTier(quint8 Tier)
{
    return inventoryFactory().createUpgradeableObject(
        TAppearancesFileBuilder::UpgradeableObject, Tier, zarno::appearances::TAnimationInfo());
}

TInventoryContainer::TObject plainObject()
{
    return inventoryFactory().createObject(TAppearancesFileBuilder::PlainObject, zarno::worldmap::TWorldMapCoordinate(),
        zarno::appearances::TAnimationInfo());
}

} // namespace

TEST(InventoryContainer, OnlySlotsOneToElevenTakeObjectsAndOnlyNewPointersAreTold)
{
    TInventoryContainer Inventory;
    QSignalSpy Changed(&Inventory, &TInventoryContainer::inventoryChanged);
    const auto pObject = plainObject();
    // Slots 0 and 12 lie just outside the range. The calls are ignored without a signal, and
    // reading those slots gives null.
    Inventory.setObject(0, pObject);
    Inventory.setObject(12, pObject);
    EXPECT_EQ(Changed.count(), 0);
    EXPECT_EQ(Inventory.object(0), nullptr);
    EXPECT_EQ(Inventory.object(12), nullptr);

    // The first call stores the pointer and signals. The second passes the same pointer, which is
    // compared by identity and changes nothing.
    Inventory.setObject(11, pObject);
    Inventory.setObject(11, pObject);
    EXPECT_EQ(Changed.count(), 1) << "the same pointer again is no change";
    Inventory.setObject(11, nullptr);
    // Slot 1 was never filled, so null replaces null and sends nothing. Of the four valid calls,
    // just the first one and the clearing of slot 11 count, which makes 2.
    Inventory.setObject(1, nullptr);
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(Inventory.object(11), nullptr);
}

TEST(InventoryContainer, CountsStacksByTheirPiecesAndEverythingElseByOne)
{
    TInventoryContainer Inventory;
    // 40 + 25 + 3 = 68. Slot 11 is counted along with the others, although isWearing() leaves it
    // out.
    Inventory.setObject(5, stackOf(40));
    Inventory.setObject(6, stackOf(25));
    Inventory.setObject(11, stackOf(3));
    Inventory.setObject(3, plainObject());
    Inventory.setObject(4, plainObject());
    EXPECT_EQ(Inventory.countOfType(TAppearancesFileBuilder::CumulativeObject), 68);
    EXPECT_EQ(Inventory.countOfType(TAppearancesFileBuilder::PlainObject), 2);
    EXPECT_EQ(Inventory.countOfType(TAppearancesFileBuilder::UpgradeableObject), 0);

    // Eleven full stacks do not fit a byte; the count stops at its top instead of wrapping.
    for (quint32 Slot = 1; Slot <= 11; ++Slot) {
        // The pieces add up to 11 * 100 = 1100, which a wrapping byte would turn into 76.
        Inventory.setObject(Slot, stackOf(100));
    }
    EXPECT_EQ(Inventory.countOfType(TAppearancesFileBuilder::CumulativeObject), 255);
}

TEST(InventoryContainer, WearingAskedWithAndWithoutTier)
{
    // HasTier says whether the question names a tier at all; Tier is handed over in either case,
    // so a row can show that the two are looked at separately.
    struct TCase
    {
        const char* pWhat;
        quint32 Slot;
        TInventoryContainer::TObject pObject;
        quint16 TypeId;
        bool HasTier;
        quint8 Tier;
        bool IsWearing;
    };
    // For a type with tiers, the question has to name the tier and the tier has to match: the
    // second row fails although the tier value 2 fits, because HasTier is false. The plain type
    // has no tiers and is found without one. The same plain object in slot 11 does not count as
    // worn.
    const TCase Cases[] = {
        { "a worn tier-2 object asked for tier 2", 2, upgradeableOfTier(2), TAppearancesFileBuilder::UpgradeableObject,
            true, 2, true },
        { "asked without a tier", 2, upgradeableOfTier(2), TAppearancesFileBuilder::UpgradeableObject, false, 2,
            false },
        { "asked for another tier", 2, upgradeableOfTier(2), TAppearancesFileBuilder::UpgradeableObject, true, 1,
            false },
        { "a type without classes ignores the tier", 8, plainObject(), TAppearancesFileBuilder::PlainObject, false, 0,
            true },
        { "the store inbox is not worn", 11, plainObject(), TAppearancesFileBuilder::PlainObject, false, 0, false },
        { "another type", 2, plainObject(), TAppearancesFileBuilder::CumulativeObject, false, 0, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        // A new inventory for each case, so an object in slot 2 or 8 cannot answer for a later
        // row.
        TInventoryContainer Inventory;
        Inventory.setObject(Case.Slot, Case.pObject);
        EXPECT_EQ(Inventory.isWearing(Case.TypeId, Case.HasTier, Case.Tier), Case.IsWearing);
    }
}

TEST(ObjectCountStorage, TellsOnlyOfRealChanges)
{
    TObjectCountStorage Storage;
    QSignalSpy Changed(&Storage, &TObjectCountStorage::objectCountsChanged);
    Storage.clearObjectCounts();
    EXPECT_EQ(Changed.count(), 0) << "clearing empty counts";

    const TObjectCountStorage::TObjectCounts Counts { { TObjectCountKey(3031, 0), 7 },
        { TObjectCountKey(3040, 3), 2 } };
    Storage.setObjectCounts(Counts);
    // A second map with equal contents is no change, so the spy stays at 1.
    Storage.setObjectCounts(Counts);
    EXPECT_EQ(Changed.count(), 1) << "the same counts twice";
    // Same keys and same size, with one value raised from 2 to 5. The comparison therefore has to
    // look at the counts and not just at the keys.
    auto OneCountOther = Counts;
    OneCountOther[TObjectCountKey(3040, 3)] = 5;
    Storage.setObjectCounts(OneCountOther);
    EXPECT_EQ(Changed.count(), 2);

    // Without a tier argument the lookup uses tier 0, which is where type 3031 was stored.
    EXPECT_EQ(Storage.objectCount(3031), 7);
    EXPECT_EQ(Storage.objectCount(3040), 0) << "stored only under tier 3";
    EXPECT_EQ(Storage.objectCount(3040, 3), 5);
    Storage.clearObjectCounts();
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_TRUE(Storage.objectCounts().empty());
}

TEST(StashStorage, FreeSlotsAreToldWhenTheyChangeAndTheTopMeansUnlimited)
{
    zarno::container::TStashStorage Stash;
    QSignalSpy SlotsChanged(&Stash, &zarno::container::TStashStorage::remainingDepotStashSlotsChanged);
    QSignalSpy CountsChanged(&Stash, &TObjectCountStorage::objectCountsChanged);
    // The first call changes the starting value and signals; the second brings the same 12 and
    // does not.
    Stash.setRemainingDepotStashSlots(12);
    Stash.setRemainingDepotStashSlots(12);
    EXPECT_EQ(SlotsChanged.count(), 1);
    EXPECT_FALSE(Stash.hasUnlimitedSize());
    // 0xFFFF is the value that hasUnlimitedSize() takes as no limit. It is still a change from 12,
    // so it sends the second slot signal.
    Stash.setRemainingDepotStashSlots(0xFFFF);
    EXPECT_TRUE(Stash.hasUnlimitedSize());
    // The stash is itself a count storage, but the two signals are apart: new counts raise
    // CountsChanged to 1 and leave SlotsChanged at 2.
    Stash.setObjectCounts({ { TObjectCountKey(3031, 0), 1 } });
    EXPECT_EQ(CountsChanged.count(), 1);
    EXPECT_EQ(SlotsChanged.count(), 2);
}

TEST(DepotSearchDetailListStorage, EverySetAndClearIsToldAndTheCountsFollow)
{
    zarno::container::TDepotSearchDetailListStorage Storage;
    QSignalSpy Changed(&Storage, &zarno::container::TDepotSearchDetailListStorage::detailListChanged);
    // The counts are kept in an inner count storage with its own signal, so a second spy is
    // attached there.
    QSignalSpy CountsChanged(Storage.objectCountStorage().get(), &TObjectCountStorage::objectCountsChanged);
    const TObjectCountStorage::TObjectCounts Stashed { { TObjectCountKey(3031, 0), 40 } };
    const auto pDepotObject = plainObject();
    // Two equal calls on purpose. The list signals both times, whereas the inner count storage
    // compares and signals once.
    Storage.setDetailList(3031, 2, { pDepotObject }, 5, {}, 0, Stashed);
    Storage.setDetailList(3031, 2, { pDepotObject }, 5, {}, 0, Stashed);
    EXPECT_EQ(Changed.count(), 2) << "the same detail list twice";
    EXPECT_EQ(CountsChanged.count(), 1);
    EXPECT_EQ(Storage.objectTypeId(), 3031);
    EXPECT_EQ(Storage.objectTier(), std::optional<quint8>(2));
    EXPECT_EQ(Storage.depotObjects().size(), 1u);
    // The count is the 5 that was passed in and not the size of the object list, which is 1 here.
    EXPECT_EQ(Storage.depotObjectCount(), 5u);
    EXPECT_EQ(Storage.numberOfCountedTypes(), 1u);

    // Clearing sends one more signal from each storage. The type goes back to 0, while the tier
    // loses its value altogether, so tier 0 and no tier stay distinct.
    Storage.clearDetailList();
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_EQ(CountsChanged.count(), 2);
    EXPECT_EQ(Storage.objectTypeId(), 0);
    EXPECT_FALSE(Storage.objectTier().has_value());
    EXPECT_TRUE(Storage.depotObjects().empty());
    EXPECT_TRUE(Storage.objectCounts().empty());
}
