/*
 * Builds the list of actions offered for an object in an inventory slot, a container slot or a
 * depot-search result, and for a bare object type. For real objects a generic provider first
 * collects actions into a pool, from which a fixed order list selects, and the entries that depend
 * on the place are added around them. A bare type has no object to ask about, so its list is put
 * together here from the catalogue, the stored counts, the quick-loot list and the market state.
 * Each call reads the storages afresh and changes none of them.
 */
#include "container/TContainerGameActionProvider.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectCountKey.h"
#include "container/TStashStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/GameActionSelection.h"
#include "gameactions/actions/chat/TGameActionToggleBlackWhitelistStatus.h"
#include "gameactions/actions/client/TGameActionContextMenu.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/objects/TGameActionMarketBrowse.h"
#include "gameactions/actions/objects/TGameActionMoveUp.h"
#include "gameactions/actions/objects/TGameActionOpenParentContainer.h"
#include "gameactions/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/IObjectGameActionProvider.h"
#include "quickloot/TQuickLootBlackWhitelistStorage.h"

namespace zarno::container {

namespace {

// The kinds a container slot and a depot-search entry offer, in their order.
const std::vector<int> ContainerSlotOrder { input::GAMEACTION_Look, input::GAMEACTION_InspectObject,
    input::GAMEACTION_OpenCyclopedia, input::GAMEACTION_Use, input::GAMEACTION_UseWith, input::GAMEACTION_Open,
    input::GAMEACTION_OpenInNewWindow, input::GAMEACTION_Wrap, input::GAMEACTION_Unwrap, input::GAMEACTION_Rotate,
    input::GAMEACTION_ConfigureShowOffSocket, input::GAMEACTION_QuickLoot, input::GAMEACTION_MoveObject,
    input::GAMEACTION_PlayerTradeItem, input::GAMEACTION_TargetSelected, input::GAMEACTION_SmartClick,
    input::GAMEACTION_OpenManageLootContainer, input::GAMEACTION_AddToBlackWhitelist,
    input::GAMEACTION_RemoveFromBlackWhitelist, input::GAMEACTION_StashStowType,
    input::GAMEACTION_StashStowContainerContent, input::GAMEACTION_StashOpenStowStackDialog,
    input::GAMEACTION_MarketBrowse, input::GAMEACTION_ContextMenuSeparator, input::GAMEACTION_GetTextForReport };
// Shorter than the container order: wrapping, unwrapping, rotating, the show-off socket, quick
// looting, stowing by type and the separator are absent. A new action kind has to be considered
// for both lists.
const std::vector<int> InventorySlotOrder { input::GAMEACTION_Look, input::GAMEACTION_InspectObject,
    input::GAMEACTION_OpenCyclopedia, input::GAMEACTION_Use, input::GAMEACTION_UseWith, input::GAMEACTION_Open,
    input::GAMEACTION_OpenInNewWindow, input::GAMEACTION_MoveObject, input::GAMEACTION_PlayerTradeItem,
    input::GAMEACTION_TargetSelected, input::GAMEACTION_SmartClick, input::GAMEACTION_OpenManageLootContainer,
    input::GAMEACTION_AddToBlackWhitelist, input::GAMEACTION_RemoveFromBlackWhitelist,
    input::GAMEACTION_StashStowContainerContent, input::GAMEACTION_StashOpenStowStackDialog,
    input::GAMEACTION_MarketBrowse, input::GAMEACTION_GetTextForReport };

// A move up takes the whole stack.
constexpr quint8 MoveUpWholeStack = 255;

// A container without an object of its own counts as no corpse. Player corpses are excluded, and a
// corpse that is not a container does not qualify either.
bool isMonsterCorpse(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject)
{
    if (!pObject) {
        return false;
    }
    const auto& Type = pObject->appearanceType();
    return Type.container && Type.corpse && !Type.playerCorpse;
}

} // namespace

TContainerGameActionProvider::TContainerGameActionProvider(std::shared_ptr<TContainerStorage> pContainerStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<TStashStorage> pStashStorage,
    std::shared_ptr<zarno::quickloot::TQuickLootBlackWhitelistStorage> pQuickLootList,
    std::shared_ptr<zarno::input::IObjectGameActionProvider> pGenericObjectProvider,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pQuickLootList(std::move(pQuickLootList))
    , m_pGenericObjectProvider(std::move(pGenericObjectProvider))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionProvider::~TContainerGameActionProvider() = default;

TContainerGameActionProvider::TActions TContainerGameActionProvider::inventorySlotActions(quint32 InventorySlot) const
{
    // A missing storage, inventory or object all lead to the same empty list, without even the
    // context menu entry.
    const auto pInventory = m_pContainerStorage ? m_pContainerStorage->inventory() : nullptr;
    const auto pObject = pInventory ? pInventory->object(InventorySlot) : nullptr;
    if (!pObject) {
        return {};
    }
    TActions Generic;
    if (m_pGenericObjectProvider) {
        // The storage is used without another test because a non-null object can only have come
        // from it. The slot travels in the context, so that the chosen action can tell later where
        // the object lies.
        m_pGenericObjectProvider->addObjectActions(Generic, pObject,
            std::make_shared<zarno::input::TLocationInventoryGameActionContext>(static_cast<int>(InventorySlot)),
            m_pContainerStorage->isSupplyStashAvailable(), m_pContainerStorage->isMarketAvailable());
    }
    // The context menu entry is added apart from the generic ones and comes first, so it is
    // present even without a generic provider.
    TActions Result { std::make_shared<zarno::input::TGameActionContextMenu>() };
    for (auto& pAction : zarno::input::selectGameActionsByType(Generic, InventorySlotOrder)) {
        Result.push_back(std::move(pAction));
    }
    return Result;
}

TContainerGameActionProvider::TActions TContainerGameActionProvider::containerSlotActions(
    TContainerID ContainerId, quint32 ContainerIndex) const
{
    const auto pContainer = m_pContainerStorage ? m_pContainerStorage->container(ContainerId) : nullptr;
    const auto pObject = pContainer ? pContainer->object(ContainerIndex) : nullptr;
    if (!pObject) {
        return {};
    }
    // Two numberings meet here: the object was read by its index in the container, while the
    // context stores what pageSlotOf makes of that index. Do not swap them. The context also
    // records whether the container itself is a monster corpse or a browse field, which the object
    // alone does not show.
    const auto pContext = std::make_shared<zarno::input::TLocationContainerWithSlotGameActionContext>(ContainerId,
        static_cast<int>(pContainer->pageSlotOf(ContainerIndex)), isMonsterCorpse(pContainer->containerObject()),
        pContainer->isBrowseField());
    TActions Generic;
    if (m_pGenericObjectProvider) {
        m_pGenericObjectProvider->addObjectActions(Generic, pObject, pContext,
            m_pContainerStorage->isSupplyStashAvailable(), m_pContainerStorage->isMarketAvailable());
    }
    TActions Result;
    // Moving up needs a parent container, an object that can be moved, and the generic provider,
    // which supplies the object context. When offered, it stands before the context menu entry and
    // thus first in the list.
    if (pContainer->hasParent() && !pObject->appearanceType().unmove && m_pGenericObjectProvider) {
        Result.push_back(std::make_shared<zarno::input::TGameActionMoveUp>(
            pContext, m_pGenericObjectProvider->objectContextFor(*pObject), MoveUpWholeStack));
    }
    Result.push_back(std::make_shared<zarno::input::TGameActionContextMenu>());
    for (auto& pAction : zarno::input::selectGameActionsByType(Generic, ContainerSlotOrder)) {
        Result.push_back(std::move(pAction));
    }
    return Result;
}

TContainerGameActionProvider::TActions TContainerGameActionProvider::depotSearchItemActions(
    bool Inbox, quint32 Index) const
{
    if (!m_pDepotSearchDetailListStorage) {
        return {};
    }
    // The list is held in a local value, so the index is checked against the same list that it is
    // read from.
    const auto Objects
        = Inbox ? m_pDepotSearchDetailListStorage->inboxObjects() : m_pDepotSearchDetailListStorage->depotObjects();
    // With three results the indexes 0 to 2 pass and 3 gives an empty list. An entry without an
    // object is treated alike.
    if (Index >= Objects.size() || !Objects[Index]) {
        return {};
    }
    std::shared_ptr<zarno::input::IGameActionContext> pContext;
    // An index alone does not say which of the two lists it belongs to, so each list has its own
    // context class.
    if (Inbox) {
        pContext = std::make_shared<zarno::input::TLocationDepotSearchInboxItemGameActionContext>(
            static_cast<qint32>(Index));
    } else {
        pContext = std::make_shared<zarno::input::TLocationDepotSearchDepotItemGameActionContext>(
            static_cast<qint32>(Index));
    }
    TActions Generic;
    if (m_pGenericObjectProvider) {
        // Here the object comes from the depot-search storage, so the container storage may be
        // missing. The stash and the market then count as unavailable.
        const bool Stash = m_pContainerStorage && m_pContainerStorage->isSupplyStashAvailable();
        const bool Market = m_pContainerStorage && m_pContainerStorage->isMarketAvailable();
        m_pGenericObjectProvider->addObjectActions(Generic, Objects[Index], pContext, Stash, Market);
    }
    // The order is the reverse of the slots': the selected actions come first, then opening the
    // parent container, and the context menu entry last. The last two are present even without a
    // generic provider.
    auto Result = zarno::input::selectGameActionsByType(Generic, ContainerSlotOrder);
    Result.push_back(std::make_shared<zarno::input::TGameActionOpenParentContainer>(pContext));
    Result.push_back(std::make_shared<zarno::input::TGameActionContextMenu>());
    return Result;
}

TContainerGameActionProvider::TActions TContainerGameActionProvider::stashTypeActions(
    quint16 ObjectTypeId, qint32 RetrieveSource) const
{
    // The pointer refers to this call's own parameter. typeActions only reads the value during the
    // call and must not keep the address.
    return typeActions(ObjectTypeId, &RetrieveSource);
}

TContainerGameActionProvider::TActions TContainerGameActionProvider::objectTypeActions(quint16 ObjectTypeId) const
{
    // The null pointer stands for a type shown outside the stash, which leaves out the retrieve
    // entry.
    return typeActions(ObjectTypeId, nullptr);
}

// The stash is asked first and the depot search only when the stash has no entry for the key; the
// two counts are never added. With 5 in the stash and 12 in the depot search the result is 5. A
// result of 0 makes typeActions leave out retrieving.
quint32 TContainerGameActionProvider::storedCountOf(quint16 ObjectTypeId) const
{
    const TObjectCountKey Key(ObjectTypeId, 0);
    if (m_pStashStorage && m_pStashStorage->objectCounts().count(Key) != 0) {
        return static_cast<quint32>(m_pStashStorage->objectCount(ObjectTypeId, 0));
    }
    if (m_pDepotSearchDetailListStorage) {
        const auto& Counts = m_pDepotSearchDetailListStorage->objectCounts();
        const auto Found = Counts.find(Key);
        if (Found != Counts.end()) {
            return static_cast<quint32>(Found->second);
        }
    }
    return 0;
}

TContainerGameActionProvider::TActions TContainerGameActionProvider::typeActions(
    quint16 ObjectTypeId, const qint32* pRetrieveSource) const
{
    using zarno::appearances::EAppearanceKind;
    TActions Result { std::make_shared<zarno::input::TGameActionContextMenu>() };
    const bool Known
        = m_pAppearancesManager && m_pAppearancesManager->hasAppearanceType(EAppearanceKind::OBJECT, ObjectTypeId);
    // Stays null for a type missing from the catalogue, and the entries that need its properties
    // are then skipped. The context menu remains, and so does retrieving, which needs only the id
    // and a count. The pointer is borrowed from the catalogue for this call.
    const zarno::appearances::TAppearanceType* pType
        = Known ? &m_pAppearancesManager->appearanceType(EAppearanceKind::OBJECT, ObjectTypeId) : nullptr;
    // The page is opened for cyclopediaType, which can differ from the requested type id.
    if (pType && pType->hasCyclopediaType) {
        Result.push_back(std::make_shared<zarno::input::TGameActionOpenCyclopedia>(
            zarno::input::ECyclopediaTab::Items, pType->cyclopediaType));
    }
    if (pRetrieveSource) {
        const quint32 Count = storedCountOf(ObjectTypeId);
        if (Count != 0) {
            // The retrieve action is wrapped in the one that opens the dialog and starts with the
            // full stored count. The source is passed through as given and is converted by
            // TContainerGameActionHandler when it handles the retrieve action.
            Result.push_back(std::make_shared<zarno::input::TGameActionStashOpenRetrieveDialog>(
                std::make_shared<zarno::input::TGameActionStashRetrieve>(ObjectTypeId, Count, *pRetrieveSource)));
        }
    }
    // Only objects that can be taken and moved are offered for the list, and corpses of either
    // sort are left out even if they can be taken. The first argument follows from whether the
    // type is listed at this moment, so a list built before a toggle no longer matches afterwards.
    if (pType && m_pQuickLootList && pType->take && !pType->unmove && !pType->corpse && !pType->playerCorpse) {
        Result.push_back(std::make_shared<zarno::input::TGameActionToggleBlackWhitelistStatus>(
            m_pQuickLootList->contains(ObjectTypeId) ? 256 : 255, ObjectTypeId));
    }
    // Needs both an open market, which can change between calls, and a type with market
    // properties, which is fixed by the catalogue entry.
    if (pType && m_pContainerStorage && m_pContainerStorage->isMarketAvailable() && pType->marketProperties) {
        Result.push_back(std::make_shared<zarno::input::TGameActionMarketBrowse>(ObjectTypeId));
    }
    return Result;
}

} // namespace zarno::container
