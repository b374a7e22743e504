/*
 * Converts decoded server records into the objects, counts and names that the shared storages
 * hold, and turns requests from the views into outgoing client records. On the way in, raw records
 * become appearance instances or identities first, then the result is written to a storage, and
 * for the stash and the depot search a signal then tells the views to show it. That order matters:
 * a directly connected slot runs inside the emit and may read the storages at once. On the way
 * out, a request reads at most the container storage for the page and filter, fills a record and
 * emits it. Requests write to no storage, so what the views show changes through the handlers for
 * server messages.
 */
#include "container/TContainerProtocolMessageHandler.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TDepotSearchDetailListStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "container/TStashStorage.h"
#include "enumconversion/InventorySlotConversion.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "protobuf/gameclient_market_store_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_market_store_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/platform/IClockService.h"

#include <optional>

namespace zarno::container {

namespace {

using zarno::protobuf::protocol::AppearanceTypeAndCount;

// The stash and the detail list count every type under tier 0; a later entry of a type overwrites an earlier one.
template <typename TEntries> TObjectCountStorage::TObjectCounts countsWithoutTier(const TEntries& Entries)
{
    // Counts are assigned, not added up: entries of type 100 with 5, type 200 with 1 and type 100
    // with 8 give 8 for type 100 and 1 for type 200.
    TObjectCountStorage::TObjectCounts Counts;
    for (const AppearanceTypeAndCount& Entry : Entries) {
        Counts[TObjectCountKey(static_cast<quint16>(Entry.type_id()), 0)] = static_cast<qint32>(Entry.count());
    }
    return Counts;
}

// Keeps "no tier sent" apart from "tier 0". The search result folds both into 0 because its key
// needs a number, while the detail list hands the optional on as it is.
std::optional<quint8> tierOfType(const zarno::protobuf::protocol::AppearanceTypeUpgradeable& Type)
{
    return Type.has_upgrade_tier() ? std::optional<quint8>(static_cast<quint8>(Type.upgrade_tier())) : std::nullopt;
}

} // namespace

// The handlers use the five storages without a null check, so those must be set. The factory and
// the clock are tested before use and may be null.
TContainerProtocolMessageHandler::TContainerProtocolMessageHandler(std::shared_ptr<TContainerStorage> pContainerStorage,
    std::shared_ptr<TStashStorage> pStashStorage, std::shared_ptr<TObjectCountStorage> pObjectCountStorage,
    std::shared_ptr<TDepotSearchDetailListStorage> pDepotSearchDetailListStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<::shared::IClockService> pClockService)
    : m_pContainerStorage(std::move(pContainerStorage))
    , m_pStashStorage(std::move(pStashStorage))
    , m_pObjectCountStorage(std::move(pObjectCountStorage))
    , m_pDepotSearchDetailListStorage(std::move(pDepotSearchDetailListStorage))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClockService(std::move(pClockService))
{
}

TContainerProtocolMessageHandler::~TContainerProtocolMessageHandler() = default;

void TContainerProtocolMessageHandler::handleSetInventoryMessage(
    zarno::protobuf::protocol::GameserverMessageSetInventory SetInventoryMessage)
{
    // Convert the slot before anything else: the conversion can throw, and at this point neither
    // an object has been made nor the inventory touched.
    const quint32 Slot = zarno::protocol::convertInventorySlot(SetInventoryMessage.slot());
    // A message without an object gives a null pointer, which leads to the same setObject call
    // that handleDeleteInventoryMessage makes.
    const auto pObject
        = SetInventoryMessage.has_object() ? makeObject(SetInventoryMessage.object()) : TContainer::TObject();
    m_pContainerStorage->inventory()->setObject(Slot, pObject);
}

void TContainerProtocolMessageHandler::handleDeleteInventoryMessage(
    zarno::protobuf::protocol::GameserverMessageDeleteInventory DeleteInventoryMessage)
{
    const quint32 Slot = zarno::protocol::convertInventorySlot(DeleteInventoryMessage.slot());
    m_pContainerStorage->inventory()->setObject(Slot, nullptr);
}

void TContainerProtocolMessageHandler::handlePlayerInventoryMessage(
    zarno::protobuf::protocol::GameserverMessagePlayerInventory PlayerInventoryMessage)
{
    // The message is taken as the full list of counts. Without the reset, an object that is no
    // longer listed would keep the count from an earlier message.
    m_pObjectInfoStorage->resetCounts();
    for (const auto& Item : PlayerInventoryMessage.items()) {
        m_pObjectInfoStorage->setCount(
            objectIdentity(Item.object().type_id(), Item.object().subtype()), static_cast<quint16>(Item.count()));
    }
}

void TContainerProtocolMessageHandler::handleContainerMessage(
    zarno::protobuf::protocol::GameserverMessageContainer ContainerMessage)
{
    // All properties are collected first and handed over in one call at the end, so the storage
    // receives a finished container and not one that is still being filled.
    TContainer::TProperties Properties;
    Properties.Id = static_cast<TContainerID>(ContainerMessage.container_id());
    if (ContainerMessage.has_container_object()) {
        Properties.pContainerObject = makeObject(ContainerMessage.container_object());
    }
    Properties.Name = QString::fromStdString(ContainerMessage.name());
    Properties.Capacity = ContainerMessage.number_of_slots();
    Properties.HasParent = ContainerMessage.has_parent();
    Properties.IsSearchable = ContainerMessage.has_search();
    Properties.IsUpdatable = ContainerMessage.is_updatable();
    Properties.IsPaginated = ContainerMessage.has_pages();
    Properties.TotalObjectCount = ContainerMessage.total_object_count();
    Properties.FirstIndex = ContainerMessage.first_index();
    // Objects keep the order of the message. Without a factory each entry is null but is still
    // appended, so the number of entries and their positions match the message.
    for (const auto& Record : ContainerMessage.objects()) {
        Properties.Objects.push_back(makeObject(Record));
    }
    // The map is created even when the message lists no filter options, so the container gets an
    // empty map and not a null pointer.
    Properties.pFilterOptions = std::make_shared<TContainer::TFilterOptions>();
    for (const auto& Option : ContainerMessage.filter_options()) {
        // emplace keeps the first name of an id.
        Properties.pFilterOptions->emplace(Option.id(), QString::fromStdString(Option.name()));
    }
    Properties.ServerFilter = ContainerMessage.active_filter();
    m_pContainerStorage->addOrReplaceContainer(std::make_shared<TContainer>(std::move(Properties)));
}

void TContainerProtocolMessageHandler::handleCloseContainerMessage(
    zarno::protobuf::protocol::GameserverMessageCloseContainer CloseContainerMessage)
{
    // Unlike the handlers for changes inside a container, this one does not look the id up first;
    // the storage is also called for an id that is not open.
    m_pContainerStorage->removeContainer(static_cast<TContainerID>(CloseContainerMessage.container_id()));
}

void TContainerProtocolMessageHandler::handleChangeInContainerMessage(
    zarno::protobuf::protocol::GameserverMessageChangeInContainer ChangeInContainerMessage)
{
    const auto ContainerId = static_cast<TContainerID>(ChangeInContainerMessage.container_id());
    // A change for a container that is not open is dropped here, before an object is built for it.
    // The delete and create handlers below start with the same test.
    if (!m_pContainerStorage->container(ContainerId)) {
        return;
    }
    const auto pObject
        = ChangeInContainerMessage.has_object() ? makeObject(ChangeInContainerMessage.object()) : TContainer::TObject();
    // The slot is passed on exactly as sent. A message without an object replaces the entry with
    // null; it does not remove the entry, which is what the delete message is for.
    m_pContainerStorage->replaceObjectInContainer(ContainerId, ChangeInContainerMessage.slot(), pObject);
}

void TContainerProtocolMessageHandler::handleDeleteInContainerMessage(
    zarno::protobuf::protocol::GameserverMessageDeleteInContainer DeleteInContainerMessage)
{
    const auto ContainerId = static_cast<TContainerID>(DeleteInContainerMessage.container_id());
    if (!m_pContainerStorage->container(ContainerId)) {
        return;
    }
    // A delete can carry an object of its own. It goes to the storage together with the slot, or
    // as null when the message has none.
    const auto pObject
        = DeleteInContainerMessage.has_object() ? makeObject(DeleteInContainerMessage.object()) : TContainer::TObject();
    m_pContainerStorage->removeObjectFromContainer(ContainerId, DeleteInContainerMessage.slot(), pObject);
}

void TContainerProtocolMessageHandler::handleCreateInContainerMessage(
    zarno::protobuf::protocol::GameserverMessageCreateInContainer CreateInContainerMessage)
{
    const auto ContainerId = static_cast<TContainerID>(CreateInContainerMessage.container_id());
    if (!m_pContainerStorage->container(ContainerId)) {
        return;
    }
    const auto pObject
        = CreateInContainerMessage.has_object() ? makeObject(CreateInContainerMessage.object()) : TContainer::TObject();
    m_pContainerStorage->insertObjectIntoContainer(ContainerId, CreateInContainerMessage.slot(), pObject);
}

void TContainerProtocolMessageHandler::handleObjectInfoMessage(
    zarno::protobuf::protocol::GameserverMessageObjectInfo ObjectInfoMessage)
{
    for (const auto& Info : ObjectInfoMessage.objects()) {
        // The name is filed under the identity that objectIdentity builds, the same way
        // handlePlayerInventoryMessage files counts, so name and count of an object meet under one
        // key.
        m_pObjectInfoStorage->setName(
            objectIdentity(Info.object().type_id(), Info.object().subtype()), QString::fromStdString(Info.name()));
    }
}

void TContainerProtocolMessageHandler::handleStashMessage(
    zarno::protobuf::protocol::GameserverMessageStash StashMessage)
{
    // Both stash values are stored before the signal, so a dialog that refreshes during the emit
    // finds the new counts and the new number of free slots together.
    m_pStashStorage->setObjectCounts(countsWithoutTier(StashMessage.stash_items()));
    m_pStashStorage->setRemainingDepotStashSlots(static_cast<quint16>(StashMessage.remaining_depot_stash_slots()));
    Q_EMIT requestShowOrRefreshStashDialog();
}

void TContainerProtocolMessageHandler::handleShowMessageDialogMessage(
    zarno::protobuf::protocol::GameserverMessageShowMessageDialog ShowMessageDialogMessage)
{
    // The other dialog types belong to other areas' handlers.
    switch (static_cast<int>(ShowMessageDialogMessage.dialog_type())) {
    case StashMessageDialogType:
        Q_EMIT requestShowStashMessageDialog(QString::fromStdString(ShowMessageDialogMessage.message()));
        break;
    case CapacityWarningDialogType:
        // This dialog type is passed on as a game action, and the text in the message is not used.
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_ShowCapacityWarning));
        break;
    default:
        break;
    }
}

void TContainerProtocolMessageHandler::handleSpecialContainersAvailableMessage(
    zarno::protobuf::protocol::GameserverMessageSpecialContainersAvailable SpecialContainersAvailableMessage)
{
    // Losing the stash also drops its counts and asks for its dialog to be closed. When the stash
    // is available the counts stay as they are. The close signal goes out before the flag below is
    // updated, so a directly connected slot still reads the previous availability.
    if (!SpecialContainersAvailableMessage.stash_available()) {
        m_pStashStorage->clearObjectCounts();
        Q_EMIT requestCloseStashDialog();
    }
    m_pContainerStorage->setSupplyStashAvailable(SpecialContainersAvailableMessage.stash_available());
    m_pContainerStorage->setMarketAvailable(SpecialContainersAvailableMessage.second_container_available());
}

void TContainerProtocolMessageHandler::handleDepotSearchResultMessage(
    zarno::protobuf::protocol::GameserverMessageDepotSearchResult DepotSearchResultMessage)
{
    TObjectCountStorage::TObjectCounts Counts;
    for (const auto& Entry : DepotSearchResultMessage.objects()) {
        // Type and tier together form the key: type 3000 at tier 0 and at tier 2 are two entries.
        // An entry without a tier shares the key of tier 0, and the later of the two wins.
        const TObjectCountKey Key(
            static_cast<quint16>(Entry.object().type_id()), tierOfType(Entry.object()).value_or(0));
        Counts[Key] = static_cast<qint32>(Entry.count());
    }
    m_pObjectCountStorage->setObjectCounts(Counts);
    // A new result makes the details of the previously chosen type stale. Clear them before the
    // signal, or the widget could open with the new result beside old details.
    m_pDepotSearchDetailListStorage->clearDetailList();
    Q_EMIT requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleDepotSearchDetailListMessage(
    zarno::protobuf::protocol::GameserverMessageDepotSearchDetailList DepotSearchDetailListMessage)
{
    TDepotSearchDetailListStorage::TObjects DepotObjects;
    // Depot and inbox objects stay in two lists, each in message order. Entries that are null for
    // want of a factory are kept, so an index into a list still matches the message.
    for (const auto& Record : DepotSearchDetailListMessage.depot_objects()) {
        DepotObjects.push_back(makeObject(Record));
    }
    TDepotSearchDetailListStorage::TObjects InboxObjects;
    for (const auto& Record : DepotSearchDetailListMessage.inbox_objects()) {
        InboxObjects.push_back(makeObject(Record));
    }
    const auto& Type = DepotSearchDetailListMessage.object_type();
    // The depot and inbox counts come from the message and are not derived from the list sizes, so
    // do not replace one with the other. The overall counts of the search result are left
    // untouched here.
    m_pDepotSearchDetailListStorage->setDetailList(static_cast<quint16>(Type.type_id()), tierOfType(Type), DepotObjects,
        DepotSearchDetailListMessage.depot_count(), InboxObjects, DepotSearchDetailListMessage.inbox_count(),
        countsWithoutTier(DepotSearchDetailListMessage.stash_counts()));
    Q_EMIT requestOpenDepotSearchWidget();
}

void TContainerProtocolMessageHandler::handleCloseDepotSearchMessage(
    zarno::protobuf::protocol::GameserverMessageCloseDepotSearch /*CloseDepotSearchMessage*/)
{
    // Closing just signals the views; the stored result and detail list remain until a later
    // message replaces or clears them.
    Q_EMIT requestCloseDepotSearchWidget();
}

void TContainerProtocolMessageHandler::requestCloseContainer(TContainerID ContainerID)
{
    zarno::protobuf::protocol::GameclientMessageCloseContainer Message;
    Message.set_container_id(ContainerID);
    Q_EMIT sendCloseContainerMessage(Message);
}

void TContainerProtocolMessageHandler::requestUpContainer(TContainerID ContainerID)
{
    zarno::protobuf::protocol::GameclientMessageUpContainer Message;
    Message.set_container_id(ContainerID);
    Q_EMIT sendUpContainerMessage(Message);
}

void TContainerProtocolMessageHandler::requestNextPageForContainer(TContainerID ContainerID)
{
    // The container works out where its next page starts. This lookup also guards requestPage,
    // which does not check the id itself.
    if (const auto pContainer = m_pContainerStorage->container(ContainerID)) {
        requestPage(ContainerID, pContainer->nextPageFirstIndex());
    }
}

void TContainerProtocolMessageHandler::requestPreviousPageForContainer(TContainerID ContainerID)
{
    if (const auto pContainer = m_pContainerStorage->container(ContainerID)) {
        requestPage(ContainerID, pContainer->previousPageFirstIndex());
    }
}

void TContainerProtocolMessageHandler::requestUpdateContainer(TContainerID ContainerID)
{
    if (const auto pContainer = m_pContainerStorage->container(ContainerID)) {
        // Asks again for the page that is already shown: a container whose first index is 20 sends
        // index 20.
        requestPage(ContainerID, pContainer->firstIndex());
    }
}

void TContainerProtocolMessageHandler::requestGetObjectsInfo(TObjectIdentities ObjectInstanceTypes)
{
    zarno::protobuf::protocol::GameclientMessageGetObjectInfo Message;
    for (const TObjectIdentity& Identity : ObjectInstanceTypes) {
        auto* pObject = Message.add_objects();
        pObject->set_type_id(Identity.typeId);
        // The record has a single data field, so the kind decides what goes into it: kind 1 with
        // liquid 5 sends 5, kind 4 with tier 2 sends 2, and any other kind sends 0. objectIdentity
        // reads the field back the opposite way, so the two must be changed together.
        pObject->set_subtype(Identity.kind == 1 ? Identity.liquidType : Identity.kind == 4 ? Identity.upgradeTier : 0);
    }
    Q_EMIT sendGetObjectInfoMessage(Message);
}

void TContainerProtocolMessageHandler::requestGetObjectInfo(TObjectIdentity ObjectInstanceType)
{
    // Wraps the identity in a set of one, so single and grouped requests share the same encoding
    // and the same signal.
    requestGetObjectsInfo(TObjectIdentities { ObjectInstanceType });
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> TContainerProtocolMessageHandler::makeObject(
    const zarno::protobuf::protocol::AppearanceInstance& Record) const
{
    // Null is a valid result that callers pass on unchecked, so code reading the storages has to
    // expect null objects.
    if (!m_pAppearanceInstanceFactory) {
        return nullptr;
    }
    zarno::appearances::TAnimationInfo AnimationInfo;
    // The clock is read once for every object, so objects from one message may start their
    // animation at slightly different times.
    AnimationInfo.startTimestamp = m_pClockService ? m_pClockService->currentMilliseconds() : 0;
    // Objects in containers and the inventory have no place on the map.
    return m_pAppearanceInstanceFactory->createFromRecord(
        Record, zarno::worldmap::TWorldMapCoordinate(), AnimationInfo);
}

TContainerProtocolMessageHandler::TObjectIdentity TContainerProtocolMessageHandler::objectIdentity(
    quint32 TypeId, quint32 DataByte) const
{
    TObjectIdentity Identity;
    Identity.typeId = static_cast<quint16>(TypeId);
    // Without the factory the type's flags are unknown. The data byte is then ignored, and all
    // variants of a type fall under one identity.
    if (!m_pAppearanceInstanceFactory) {
        return Identity;
    }
    const auto& Type
        = m_pAppearanceInstanceFactory->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, Identity.typeId);
    // Liquids are tested first, so a type that carries both a liquid flag and an upgrade
    // classification counts as a liquid. A data byte of 3 thus means liquid 3 for such a type, and
    // tier 3 only for a type that is upgradeable without being a liquid. For the remaining types
    // the kind and both values keep their defaults.
    if (Type.liquidPool || Type.liquidContainer) {
        Identity.kind = 1;
        Identity.liquidType = static_cast<quint8>(DataByte);
    } else if (Type.hasUpgradeClassification) {
        Identity.kind = 4;
        Identity.upgradeTier = static_cast<quint8>(DataByte);
    }
    return Identity;
}

void TContainerProtocolMessageHandler::requestPage(TContainerID ContainerId, quint32 FirstIndex)
{
    zarno::protobuf::protocol::GameclientMessageSeekInContainer Message;
    Message.set_container_id(ContainerId);
    Message.set_index(FirstIndex);
    // The filter is read from the storage at the moment of sending, so turning or updating a page
    // keeps the filter in force and callers need not pass it.
    Message.set_flag(m_pContainerStorage->currentFilter(ContainerId));
    Q_EMIT sendSeekInContainerMessage(Message);
}

} // namespace zarno::container

// The generated meta-object code passes the records by value, so it is compiled here, where they are complete.
#include "moc_TContainerProtocolMessageHandler.cpp"
