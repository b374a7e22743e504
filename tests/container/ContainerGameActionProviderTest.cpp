/*
 * Checks which actions a TContainerGameActionProvider offers for inventory slots, container slots,
 * depot search entries and object types, and in which order. A TProviderWorld owns the storages
 * and hands the same shared pointers to the provider it builds, so a test can change a storage
 * afterwards and the next query reflects it. Most expectations reduce the returned actions to
 * their type numbers and compare positions or whole lists. Where the type is not enough, the
 * action is cast to its concrete class to read its slot, amount or source.
 */
#include "TContainerTestWorld.h"

#include "container/TContainerGameActionProvider.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TStashStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "gameactions/actions/objects/TGameActionLook.h"
#include "gameactions/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "actionhandlers/handlers/TGenericObjectGameActionProvider.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

#include <gtest/gtest.h>

using containertest::TContainerTestWorld;
using zarno::container::TContainerGameActionProvider;

namespace {

// Keeps order and duplicates, so callers can check positions, compare whole lists, or notice an
// action that is offered twice.
std::vector<int> typesOf(const TContainerGameActionProvider::TActions& Actions)
{
    std::vector<int> Types;
    for (const auto& pAction : Actions) {
        Types.push_back(pAction->type());
    }
    return Types;
}

bool hasType(const TContainerGameActionProvider::TActions& Actions, int Type)
{
    const auto Types = typesOf(Actions);
    return std::find(Types.begin(), Types.end(), Type) != Types.end();
}

// A generic provider that offers two looks, the first at inventory slot 1.
class TTwoLooks : public zarno::input::TGenericObjectGameActionProvider
{
public:
    // The override below touches none of the base's dependencies, so all five can be null here.
    TTwoLooks()
        : TGenericObjectGameActionProvider(nullptr, nullptr, nullptr, nullptr, nullptr)
    {
    }
    void addObjectActions(TActions& Actions, const std::shared_ptr<zarno::appearances::TAppearanceInstance>&,
        const std::shared_ptr<zarno::input::IGameActionContext>&, bool, bool) const override
    {
        // Both actions have the same type and differ only in their slot, so the slot tells
        // afterwards which of the two was kept.
        for (const int Slot : { 1, 2 }) {
            Actions.push_back(std::make_shared<zarno::input::TGameActionLook>(
                std::make_shared<zarno::input::TLocationInventoryGameActionContext>(Slot), nullptr));
        }
    }
};

struct TProviderWorld
{
    std::shared_ptr<zarno::container::TContainerStorage> pStorage
        = std::make_shared<zarno::container::TContainerStorage>();
    std::shared_ptr<zarno::container::TDepotSearchDetailListStorage> pDepotSearch
        = std::make_shared<zarno::container::TDepotSearchDetailListStorage>();
    std::shared_ptr<zarno::container::TStashStorage> pStash = std::make_shared<zarno::container::TStashStorage>();
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pLootList
        = std::make_shared<zarno::quickloot::TQuickLootBlackWhitelistStorage>();
    // Initialisers run in declaration order, so pLootList must stay declared above this member;
    // otherwise the generic provider would be given a pointer that is not yet set.
    std::shared_ptr<zarno::input::TGenericObjectGameActionProvider> pGeneric
        = std::make_shared<zarno::input::TGenericObjectGameActionProvider>(
            nullptr, nullptr, nullptr, nullptr, pLootList);

    // The argument decides only whether the container provider itself gets a list. With the
    // default it gets none, while pGeneric still holds pLootList. A test that wants another
    // generic provider must assign pGeneric before calling this.
    TContainerGameActionProvider provider(
        std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pList = nullptr) const
    {
        return TContainerGameActionProvider(
            pStorage, pDepotSearch, pStash, pList, pGeneric, TContainerTestWorld::appearances());
    }
};

} // namespace

TEST(ContainerGameActionProvider, AnEmptyOrUnknownPlaceOffersNothing)
{
    TProviderWorld World;
    const auto Provider = World.provider(World.pLootList);
    EXPECT_TRUE(Provider.inventorySlotActions(4).empty());
    EXPECT_TRUE(Provider.containerSlotActions(5, 0).empty()) << "no such container";
    // The container has a single object at index 0, so index 3 below is an existing container with
    // nothing at that place, unlike the missing container before it.
    World.pStorage->addOrReplaceContainer(TContainerTestWorld::container(5, { TContainerTestWorld::object(100) }));
    EXPECT_TRUE(Provider.containerSlotActions(5, 3).empty()) << "an empty index";
    EXPECT_TRUE(Provider.depotSearchItemActions(true, 0).empty());
}

TEST(ContainerGameActionProvider, InventoryAndContainerSlotsStartWithTheirFixedActions)
{
    TProviderWorld World;
    const auto Provider = World.provider(World.pLootList);
    // The slot is filled after the provider was built; the query still has to find the object
    // through the shared storage.
    World.pStorage->inventory()->setObject(6, TContainerTestWorld::object(100));
    const auto Inventory = typesOf(Provider.inventorySlotActions(6));
    // Stops the test here if the list is empty, because front() on an empty vector is undefined.
    ASSERT_FALSE(Inventory.empty());
    EXPECT_EQ(Inventory.front(), 2) << "the context menu first";
    EXPECT_EQ(Inventory.at(1), 9) << "then look, the first kind of the order";

    // Index 0 holds a movable object and index 1 an unmovable one, in a container whose last
    // argument gives it a parent. Only the first may start with type 29.
    World.pStorage->addOrReplaceContainer(TContainerTestWorld::container(
        5, { TContainerTestWorld::object(100), TContainerTestWorld::object(TContainerTestWorld::Statue) }, true));
    const auto Movable = typesOf(Provider.containerSlotActions(5, 0));
    ASSERT_GE(Movable.size(), 3U);
    EXPECT_EQ(Movable.at(0), 29) << "move up";
    EXPECT_EQ(Movable.at(1), 2);
    EXPECT_EQ(Movable.at(2), 9);
    EXPECT_EQ(typesOf(Provider.containerSlotActions(5, 1)).front(), 2) << "an unmovable object is not moved up";

    // The same id 5 replaces the container, now without a parent. The same kind of object at index
    // 0 therefore starts with 2 instead of 29.
    World.pStorage->addOrReplaceContainer(TContainerTestWorld::container(5, { TContainerTestWorld::object(100) }));
    EXPECT_EQ(typesOf(Provider.containerSlotActions(5, 0)).front(), 2) << "no parent";
}

TEST(ContainerGameActionProvider, OfTwoActionsOfOneKindOnlyTheFirstSurvives)
{
    TProviderWorld World;
    World.pGeneric = std::make_shared<TTwoLooks>();
    World.pStorage->inventory()->setObject(6, TContainerTestWorld::object(100));
    const auto Actions = World.provider().inventorySlotActions(6);
    // The generic provider adds two looks, yet only two actions come back: the context menu at 0
    // and one look at 1.
    ASSERT_EQ(Actions.size(), 2U);
    const auto pLook = std::dynamic_pointer_cast<zarno::input::TGameActionLook>(Actions.at(1));
    ASSERT_TRUE(pLook);
    const auto* pSlot
        = dynamic_cast<const zarno::input::TLocationInventoryGameActionContext*>(pLook->locationContext().get());
    ASSERT_NE(pSlot, nullptr);
    // Slot 1 belongs to the look that was added first; 2 here would mean that the later one had
    // replaced it.
    EXPECT_EQ(pSlot->inventorySlot(), 1);
}

TEST(ContainerGameActionProvider, DepotSearchEntriesEndWithOpenParentAndTheContextMenu)
{
    TProviderWorld World;
    World.pDepotSearch->setDetailList(100, std::nullopt, { TContainerTestWorld::object(100) }, 1, {}, 0, {});
    const auto Types = typesOf(World.provider().depotSearchItemActions(false, 0));
    // Three entries make the front, the last but one and the back different positions. With fewer
    // than two, the unsigned size() - 2 would wrap around.
    ASSERT_GE(Types.size(), 3U);
    EXPECT_EQ(Types.front(), zarno::input::GAMEACTION_Look);
    EXPECT_EQ(Types.at(Types.size() - 2), zarno::input::GAMEACTION_OpenParentContainer);
    // Unlike in slots, where the context menu leads, here it closes the list.
    EXPECT_EQ(Types.back(), zarno::input::GAMEACTION_ContextMenu);
}

TEST(ContainerGameActionProvider, StashTypesOfferRetrievalOnlyWhenCountedAndTheListAndMarketOnlyWhereTheyApply)
{
    TProviderWorld World;
    const auto Provider = World.provider(World.pLootList);
    const auto Ring = quint16(TContainerTestWorld::Ring);

    EXPECT_FALSE(hasType(Provider.stashTypeActions(Ring, 0), 269)) << "counted 0 in both sources";
    // The type now has an entry, but its count is 0, which must be treated like no entry at all.
    World.pDepotSearch->setDetailList(100, std::nullopt, {}, 0, {}, 0, { { { Ring, 0 }, 0 } });
    EXPECT_FALSE(hasType(Provider.stashTypeActions(Ring, 0), 269)) << "a count of 0 is no count";
    World.pDepotSearch->setDetailList(100, std::nullopt, {}, 0, {}, 0, { { { Ring, 0 }, 7 } });
    const auto Actions = Provider.stashTypeActions(Ring, 1);
    // Comparing the whole list also catches an extra action or a changed order, which hasType
    // would miss.
    EXPECT_EQ(typesOf(Actions),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_StashOpenRetrieveDialog,
            zarno::input::GAMEACTION_AddToBlackWhitelist }));
    const auto pDialog = std::dynamic_pointer_cast<zarno::input::TGameActionStashOpenRetrieveDialog>(Actions.at(1));
    ASSERT_TRUE(pDialog);
    // With nothing counted in the stash, the 7 comes from the depot search; the 1 passed to
    // stashTypeActions comes back as the retrieve source.
    EXPECT_EQ(pDialog->retrieveAction()->amount(), 7U);
    EXPECT_EQ(pDialog->retrieveAction()->retrieveSource(), 1);
    // Both sources now count the ring, 3 in the stash and 7 in the depot search. The expected 3
    // rules out the sum 10 as well as the larger count.
    World.pStash->setObjectCounts({ { { Ring, 0 }, 3 } });
    EXPECT_EQ(std::dynamic_pointer_cast<zarno::input::TGameActionStashOpenRetrieveDialog>(
                  Provider.stashTypeActions(Ring, 0).at(1))
                  ->retrieveAction()
                  ->amount(),
        3U)
        << "the stash's own count comes first";

    World.pLootList->add(Ring);
    EXPECT_TRUE(hasType(Provider.objectTypeActions(Ring), 256));
    // Both counts from above are still set, so it is the plain object type query that leaves
    // retrieval out, not a missing count.
    EXPECT_FALSE(hasType(Provider.objectTypeActions(Ring), 269));
    EXPECT_EQ(typesOf(Provider.objectTypeActions(TContainerTestWorld::MonsterCorpse)),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu }))
        << "a corpse is never listed";
    EXPECT_FALSE(hasType(World.provider().objectTypeActions(Ring), 255)) << "without a quick-loot list";
    EXPECT_EQ(typesOf(Provider.objectTypeActions(TContainerTestWorld::CyclopediaObject)),
        (std::vector<int> { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_OpenCyclopedia,
            zarno::input::GAMEACTION_AddToBlackWhitelist }));

    EXPECT_FALSE(hasType(Provider.objectTypeActions(TContainerTestWorld::MarketObject), 271))
        << "the market is not available";
    // The same provider and type are asked before and after this switch, so the flag alone
    // accounts for the difference.
    World.pStorage->setMarketAvailable(true);
    EXPECT_TRUE(hasType(Provider.objectTypeActions(TContainerTestWorld::MarketObject), 271));
}
