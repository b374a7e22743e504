/*
 * Routes each incoming game action by its type number to its own handler, which checks its
 * pointers, builds a protobuf record and hands it on through a signal. Positions and object
 * identifiers are filled in by the shared context helper, so the move, stow and open-parent
 * handlers do nothing without it. Moving an object and stowing a container's content can end in a
 * confirmation request instead of a message, steered by a confirmed flag on the shared action
 * object. Equipping first chooses between two object identities. The tutorial marker handlers
 * change the container storage directly and send nothing.
 */
#include "container/TContainerGameActionHandler.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TAppearanceInstance.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/ContainerLogging.h"
#include "container/TContainer.h"
#include "container/TContainerStorage.h"
#include "container/TInventoryContainer.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionAddGUITutorialMarker.h"
#include "gameactions/actions/client/TGameActionRemoveAllTutorialMarkers.h"
#include "gameactions/actions/objects/TGameActionDepotSearchRetrieve.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionOpenParentContainer.h"
#include "gameactions/actions/objects/TGameActionRequestSearchTypeInDepot.h"
#include "gameactions/actions/objects/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/actions/objects/TGameActionStashStowContainerContent.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"
#include "gameactions/actions/objects/TGameActionStashStowType.h"
#include "gameactions/actions/objects/TGameActionTryToEquip.h"
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"

#include <QString>

#include <stdexcept>

// Qualified through an alias: the files of this area are compiled together.
namespace actionrecords = zarno::protobuf::protocol;

namespace zarno::container {

namespace {

// Gives null when the object's class does not match, so a case in handleGameAction drops an action
// whose type number and class disagree. The result shares ownership with the action passed in, so
// a flag set through it is seen by every other holder.
template <typename TAction>
std::shared_ptr<TAction> containerActionAs(const std::shared_ptr<zarno::input::IGameAction>& pAction)
{
    return std::dynamic_pointer_cast<TAction>(pAction);
}

// The type number is compared before the cast, so a context of another kind, or none at all, gives
// null. The pointer is borrowed: it is valid only while something holds the shared context.
template <typename TContext>
const TContext* containerContextAs(const std::shared_ptr<zarno::input::IGameActionContext>& pContext)
{
    return pContext && pContext->contextType() == TContext::ContextType ? dynamic_cast<const TContext*>(pContext.get())
                                                                        : nullptr;
}

// Two positions are the same place when their records serialise to the same bytes.
bool isSamePosition(const actionrecords::ObjectPosition& First, const actionrecords::ObjectPosition& Second)
{
    // Comparing the bytes covers the kind of position and its fields without naming them, so a
    // field added to the record is compared as well. Protobuf promises no canonical byte form
    // between builds, so the strings are for this comparison and not for storing.
    return First.SerializeAsString() == Second.SerializeAsString();
}

// The client's numbers are mapped to the protocol's by name and not cast, so the two enums may be
// numbered differently. A new source needs a case here, or its retrieve action ends in the
// exception.
actionrecords::EStashRetrieveSource stashRetrieveSourceOf(qint32 Source)
{
    switch (Source) {
    case zarno::input::TGameActionStashRetrieve::FromStash:
        return actionrecords::STASH_RETRIEVE_SOURCE_STASH;
    case zarno::input::TGameActionStashRetrieve::FromDepotSearch:
        return actionrecords::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH;
    default:
        throw std::runtime_error(
            QStringLiteral("EStashRetrieveSource %1 couldn't be converted").arg(Source).toStdString());
    }
}

// Follows the same scheme as stashRetrieveSourceOf for the two lists of the depot search.
actionrecords::EDepotSearchRetrieveSource depotSearchRetrieveSourceOf(qint32 Location)
{
    switch (Location) {
    case zarno::input::TGameActionDepotSearchRetrieve::Depot:
        return actionrecords::DEPOT_SEARCH_RETRIEVE_SOURCE_DEPOT;
    case zarno::input::TGameActionDepotSearchRetrieve::Inbox:
        return actionrecords::DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX;
    default:
        throw std::runtime_error("unhandled enum value");
    }
}

// The identity of an object of a type: its kind follows from the type, which takes the liquid or the tier.
zarno::appearances::TObjectAppearanceInstanceTypeID equipIdentityOf(
    const zarno::appearances::TAppearanceType& Type, quint16 TypeId, quint8 LiquidType, quint8 UpgradeTier)
{
    // Fields that do not apply keep their defaults, so a plain type is identified by its type id
    // alone. The liquid flags are tested first: a type with both a liquid flag and an upgrade
    // classification becomes kind 1 and its tier is not stored. For example, an upgradeable type
    // without liquid, called with 3 for both details, gets kind 4 and tier 3, while liquidType
    // stays untouched.
    zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = TypeId;
    if (Type.liquidPool || Type.liquidContainer) {
        Identity.kind = 1;
        Identity.liquidType = LiquidType;
    } else if (Type.hasUpgradeClassification) {
        Identity.kind = 4;
        Identity.upgradeTier = UpgradeTier;
    }
    return Identity;
}

} // namespace

// The handler shares ownership of its five collaborators. A null one is allowed: the methods test
// those they use and then fall back or do nothing. The signals are not connected here, so that is
// left to the owner.
TContainerGameActionHandler::TContainerGameActionHandler(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<TContainerStorage> pContainerStorage,
    std::shared_ptr<TObjectAppearanceInstanceInfoStorage> pObjectInfoStorage,
    std::shared_ptr<zarno::protocol::TGameActionContextHelper> pContextHelper,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager)
    : m_pClientOptions(std::move(pClientOptions))
    , m_pContainerStorage(std::move(pContainerStorage))
    , m_pObjectInfoStorage(std::move(pObjectInfoStorage))
    , m_pContextHelper(std::move(pContextHelper))
    , m_pAppearancesManager(std::move(pAppearancesManager))
{
}

TContainerGameActionHandler::~TContainerGameActionHandler() = default;

// Dispatch goes by type number first and by class second. The confirmation request that this class
// publishes has no case of its own, so it ends in the default branch if it is routed back here.
void TContainerGameActionHandler::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case TGameActionTryToEquip::Type:
        if (auto pAction = containerActionAs<TGameActionTryToEquip>(pGameAction))
            handleTryToEquipGameAction(pAction);
        break;
    case TGameActionOpenParentContainer::Type:
        if (auto pAction = containerActionAs<TGameActionOpenParentContainer>(pGameAction))
            handleOpenParentContainerGameAction(pAction);
        break;
    // Opening and closing the depot search are told apart by number alone. Nothing is read from
    // the action, so no cast is needed.
    case GAMEACTION_OpenDepotSearch:
        handleRequestDepotSearchGameAction();
        break;
    case GAMEACTION_CloseDepotSearch:
        handleDepotSearchClosedGameAction();
        break;
    case TGameActionRequestSearchTypeInDepot::Type:
        if (auto pAction = containerActionAs<TGameActionRequestSearchTypeInDepot>(pGameAction))
            handleRequestSearchTypeInDepotGameAction(pAction);
        break;
    case TGameActionMoveObject::Type:
        if (auto pAction = containerActionAs<TGameActionMoveObject>(pGameAction))
            handleMoveObjectGameAction(pAction);
        break;
    case TGameActionAddGUITutorialMarker::Type:
        if (auto pAction = containerActionAs<TGameActionAddGUITutorialMarker>(pGameAction))
            handleAddGUITutorialMarkerGameAction(pAction);
        break;
    case TGameActionRemoveAllTutorialMarkers::Type:
        // The cast result is passed on without a test because the handler ignores its argument, so
        // a null pointer still clears the markers.
        handleRemoveAllTutorialMarkersGameAction(containerActionAs<TGameActionRemoveAllTutorialMarkers>(pGameAction));
        break;
    case TGameActionStashStowType::Type:
        if (auto pAction = containerActionAs<TGameActionStashStowType>(pGameAction))
            handleStashStowTypeGameAction(pAction);
        break;
    case TGameActionStashStowContainerContent::Type:
        if (auto pAction = containerActionAs<TGameActionStashStowContainerContent>(pGameAction))
            handleStowContainerContentGameAction(pAction);
        break;
    case TGameActionStashStowStack::Type:
        if (auto pAction = containerActionAs<TGameActionStashStowStack>(pGameAction))
            handleStashStowStackGameAction(pAction);
        break;
    case TGameActionStashRetrieve::Type:
        if (auto pAction = containerActionAs<TGameActionStashRetrieve>(pGameAction))
            handleStashRetrieveGameAction(pAction);
        break;
    case TGameActionDepotSearchRetrieve::Type:
        if (auto pAction = containerActionAs<TGameActionDepotSearchRetrieve>(pGameAction))
            handleDepotSearchRetrieveGameAction(pAction);
        break;
    default:
        break;
    }
}

// Without client options the answer is no, and stash actions then go out without a question.
bool TContainerGameActionHandler::asksBeforeStashing() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::stashAskBeforeStowContainerContent);
}

// Resolves the destination to an object, then the moved object to its type. Whatever cannot be
// resolved on the way counts as no, so the caller sends the move without asking. An inventory
// destination fails at the first step and is therefore never confirmed.
bool TContainerGameActionHandler::movesContainerOntoStash(const zarno::input::TGameActionMoveObject& Move) const
{
    using zarno::input::TLocationContainerWithSlotGameActionContext;
    const auto* pDestination
        = containerContextAs<TLocationContainerWithSlotGameActionContext>(Move.destinationLocationContext());
    if (!pDestination || !m_pContainerStorage) {
        return false;
    }
    const auto pContainer = m_pContainerStorage->container(pDestination->containerId());
    if (!pContainer) {
        return false;
    }
    const auto pTarget = pContainer->object(static_cast<quint32>(pDestination->slot()));
    // The stash is recognised by the type id of the object at the destination, not by the
    // container around it. If there is no object, the move is an ordinary one.
    if (!pTarget || pTarget->appearanceType().id != zarno::appearances::specialMeaningAppearanceIds.supplyStashId) {
        return false;
    }
    // Only a context that names the object by its type is understood. Another kind of object
    // context gives null and so no question.
    const auto* pMoved = containerContextAs<zarno::input::TObjectApperanceTypeGameActionContext>(Move.objectContext());
    if (!pMoved || !m_pAppearancesManager) {
        return false;
    }
    // A failed lookup throws, and catching it here turns it into a plain no. Otherwise the
    // exception would leave handleMoveObjectGameAction before the move is sent.
    try {
        return m_pAppearancesManager->appearanceType(
                                        zarno::appearances::EAppearanceKind::OBJECT, pMoved->objectTypeId())
            .container;
    } catch (const std::exception& Exception) {
        // An object the catalogue does not know is moved as it is.
        qCWarning(lcContainer) << "moved object type unknown, moving without asking:" << Exception.what();
        return false;
    }
}

void TContainerGameActionHandler::handleMoveObjectGameAction(
    std::shared_ptr<zarno::input::TGameActionMoveObject> pGameActionMoveObject)
{
    using namespace zarno::input;
    if (!pGameActionMoveObject || !m_pContextHelper) {
        return;
    }
    auto& Move = *pGameActionMoveObject;
    const auto& pDestination = Move.destinationLocationContext();
    // The two flags exclude each other, since a context has one type number. ToContainer is used
    // again below to choose the position kind for the comparison.
    const bool ToContainer
        = pDestination && pDestination->contextType() == TLocationContainerWithSlotGameActionContext::ContextType;
    const bool ToInventory
        = pDestination && pDestination->contextType() == TLocationInventoryGameActionContext::ContextType;
    // A missing destination and every other kind of destination end here without a message.
    if (!ToContainer && !ToInventory) {
        return;
    }
    // The flag is tested first, so a confirmed move skips both the option and the storage lookups.
    // The request holds the same action object, whose flag is still false at this point; it has to
    // be set by whoever confirms before the move comes back, or the question is asked again.
    if (!Move.confirmed() && asksBeforeStashing() && movesContainerOntoStash(Move)) {
        Q_EMIT publishGameAction(
            std::make_shared<TGameActionShowConfirmMoveObjectToStashDialog>(pGameActionMoveObject));
        return;
    }
    // Set even when no question was needed. Since the action object is shared, publishing the same
    // one again goes through without asking, even if the option has been switched on since.
    Move.setConfirmed(true);

    actionrecords::GameclientMessageMoveObject Message;
    Message.set_amount(Move.amount());
    // Both ends are converted before they are compared, because the comparison works on the
    // finished records and not on the contexts.
    m_pContextHelper->fillObjectPosition(pDestination, *Message.mutable_destination());
    m_pContextHelper->fillObjectPosition(Move.sourceLocationContext(), *Message.mutable_source());
    m_pContextHelper->fillObjectIdentifier(Move.objectContext(), *Message.mutable_object());

    // This is the kind of position expected of the destination. For a drag from a container slot
    // to the inventory it is kInventory; the source is then of kind kContainer, so the comparison
    // below stops at its first test and the move is sent.
    const auto SameCase
        = ToContainer ? actionrecords::ObjectPosition::kContainer : actionrecords::ObjectPosition::kInventory;
    // Dropping an object back where it came from sends nothing. Inventory slot to the same
    // inventory slot gives equal records and returns, while a different slot makes the bytes
    // differ and the message goes out. Testing the kinds first spares the serialising when they
    // differ.
    if (Message.source().position_case() == SameCase && Message.destination().position_case() == SameCase
        && isSamePosition(Message.source(), Message.destination())) {
        return;
    }
    Q_EMIT sendMoveObject(Message);
}

// Chooses between the requested type and its expire counterpart, the latter only in smart mode.
// What is worn decides before what is owned, and within each step the requested type comes before
// the counterpart. Example: type 100 has counterpart 101, neither is worn, the count is 0 for 100
// and 2 for 101; the result is 101.
TContainerGameActionHandler::TIdentity TContainerGameActionHandler::chooseIdentityToEquip(
    const zarno::input::TGameActionTryToEquip& Equip) const
{
    using zarno::appearances::EAppearanceKind;
    const auto TypeId = Equip.objectTypeId();
    // For a type missing from the catalogue it is unknown whether the detail means a liquid or a
    // tier, so the detail is dropped and the type id alone is used.
    if (!m_pAppearancesManager || !m_pAppearancesManager->hasAppearanceType(EAppearanceKind::OBJECT, TypeId)) {
        TIdentity Plain;
        Plain.typeId = TypeId;
        return Plain;
    }
    const auto& Type = m_pAppearancesManager->appearanceType(EAppearanceKind::OBJECT, TypeId);
    // The action has a single detail value, which is a liquid or a tier depending on the type. It
    // is therefore passed for both, and equipIdentityOf keeps the one that fits. A missing detail
    // counts as 0.
    const quint8 Detail = Equip.objectTypeDetail().value_or(0);
    const TIdentity First = equipIdentityOf(Type, TypeId, Detail, Detail);
    // The last test makes sure that the counterpart is in the catalogue before it is looked up
    // below.
    if (!Equip.smartMode() || !Type.hasExpireCounterpart
        || !m_pAppearancesManager->hasAppearanceType(EAppearanceKind::OBJECT, Type.expireCounterpartId)) {
        return First;
    }
    const auto& Counterpart = m_pAppearancesManager->appearanceType(EAppearanceKind::OBJECT, Type.expireCounterpartId);
    // The counterpart takes the first one's liquid or its tier by its own kind: a liquid counterpart of an
    // upgradeable object has no liquid to take, and the other way round.
    const TIdentity Second
        = equipIdentityOf(Counterpart, Type.expireCounterpartId, First.liquidType, First.upgradeTier);
    // Without a storage or an inventory both wearing checks are skipped and the counts alone
    // decide.
    const auto pInventory = m_pContainerStorage ? m_pContainerStorage->inventory() : nullptr;
    const bool HasTier = Type.hasUpgradeClassification;
    if (pInventory && pInventory->isWearing(TypeId, HasTier, First.upgradeTier)) {
        return First;
    }
    if (pInventory && pInventory->isWearing(Type.expireCounterpartId, HasTier, First.upgradeTier)) {
        return Second;
    }
    // Neither one is worn, so the first identity with a count above zero is taken.
    if (m_pObjectInfoStorage && m_pObjectInfoStorage->count(First) > 0) {
        return First;
    }
    if (m_pObjectInfoStorage && m_pObjectInfoStorage->count(Second) > 0) {
        return Second;
    }
    // Neither is worn nor counted. The caller asks for the count again, finds 0 and sends nothing.
    return First;
}

void TContainerGameActionHandler::handleTryToEquipGameAction(
    std::shared_ptr<zarno::input::TGameActionTryToEquip> pGameActioTryToEquip)
{
    // The object info storage is required here, although chooseIdentityToEquip can do without it,
    // because the count below decides whether anything is sent.
    if (!pGameActioTryToEquip || !m_pObjectInfoStorage) {
        return;
    }
    const TIdentity Chosen = chooseIdentityToEquip(*pGameActioTryToEquip);
    // Needed even after the choice, which can return an identity that is not in stock. The whole
    // identity is counted, including liquid or tier, and not just the type id.
    if (m_pObjectInfoStorage->count(Chosen) == 0) {
        return;
    }
    actionrecords::GameclientMessageEquipObject Message;
    Message.mutable_object()->set_type_id(Chosen.typeId);
    // One message field serves both details, and the kind tells which to use: kind 1 with liquid 5
    // sends 5, kind 4 with tier 2 sends 2, and a plain object sends 0.
    Message.mutable_object()->set_subtype(
        Chosen.kind == 1 ? Chosen.liquidType : (Chosen.kind == 4 ? Chosen.upgradeTier : 0));
    Q_EMIT sendEquipObject(Message);
}

void TContainerGameActionHandler::handleRemoveAllTutorialMarkersGameAction(
    std::shared_ptr<zarno::input::TGameActionRemoveAllTutorialMarkers>)
{
    if (!m_pContainerStorage) {
        return;
    }
    // The inventory's first, then every container's.
    if (const auto pInventory = m_pContainerStorage->inventory()) {
        pInventory->clearTutorialMarkers();
    }
    // Runs whether or not there is an inventory, so container markers are cleared in either case.
    m_pContainerStorage->clearContainerTutorialMarkers();
}

void TContainerGameActionHandler::handleAddGUITutorialMarkerGameAction(
    std::shared_ptr<zarno::input::TGameActionAddGUITutorialMarker> pAddGUITutorialMarkerGameAction)
{
    using namespace zarno::input;
    if (!pAddGUITutorialMarkerGameAction || !m_pContainerStorage) {
        return;
    }
    const auto& pContext = pAddGUITutorialMarkerGameAction->context();
    const auto Marker = pAddGUITutorialMarkerGameAction->markerID();
    // At most one branch applies, because each demands its own context type. A null context or one
    // of another kind sets no marker.
    if (const auto* pInventory = containerContextAs<TLocationInventoryGameActionContext>(pContext)) {
        m_pContainerStorage->setInventoryTutorialMarker(Marker, static_cast<quint32>(pInventory->inventorySlot()));
    } else if (const auto* pSlot = containerContextAs<TLocationContainerWithSlotGameActionContext>(pContext)) {
        m_pContainerStorage->setContainerTutorialMarker(
            Marker, pSlot->containerId(), static_cast<quint32>(pSlot->slot()));
    }
}

// Takes the bare type number, so callers must test the context pointer first. The stow handlers do
// this earlier in the same condition and rely on its left-to-right evaluation.
bool TContainerGameActionHandler::isStashSourceContext(int ContextType)
{
    using namespace zarno::input;
    return ContextType == TLocationInventoryGameActionContext::ContextType
        || ContextType == TLocationContainerWithSlotGameActionContext::ContextType
        || ContextType == TLocationDepotSearchDepotItemGameActionContext::ContextType
        || ContextType == TLocationDepotSearchInboxItemGameActionContext::ContextType;
}

namespace {

// The stow message of every stow action: where the object is and which it is.
template <typename TAction>
bool fillStowMessage(const zarno::protocol::TGameActionContextHelper& Helper, const TAction& Action,
    actionrecords::EStashAction StashAction, actionrecords::GameclientMessageStashAction& Message)
{
    // Works for any action that offers locationContext() and objectContext(). The amount is left
    // unset, since only stowing a stack has one and its handler adds it afterwards.
    Message.set_action(StashAction);
    Helper.fillObjectPosition(Action.locationContext(), *Message.mutable_position());
    Helper.fillObjectIdentifier(Action.objectContext(), *Message.mutable_object());
    return true;
}

} // namespace

void TContainerGameActionHandler::handleStashStowTypeGameAction(
    std::shared_ptr<zarno::input::TGameActionStashStowType> pStashStowTypeGameAction)
{
    if (!pStashStowTypeGameAction || !m_pContextHelper || !pStashStowTypeGameAction->locationContext()
        || !isStashSourceContext(pStashStowTypeGameAction->locationContext()->contextType())) {
        return;
    }
    actionrecords::GameclientMessageStashAction Message;
    // The object at the position stands for its whole type, so no amount is set. This action is
    // sent without asking, whatever the stash option says.
    fillStowMessage(*m_pContextHelper, *pStashStowTypeGameAction, actionrecords::STASH_ACTION_STOWALLOFTYPE, Message);
    Q_EMIT sendStashAction(Message);
}

void TContainerGameActionHandler::handleStowContainerContentGameAction(
    std::shared_ptr<zarno::input::TGameActionStashStowContainerContent> pStowContainerContentGameAction)
{
    // A second name for the parameter and not a copy, so the flag set below lands on the action
    // that the caller holds.
    auto& pAction = pStowContainerContentGameAction;
    if (!pAction || !m_pContextHelper || !pAction->locationContext()
        || !isStashSourceContext(pAction->locationContext()->contextType())) {
        return;
    }
    // Unlike a move, no destination has to be examined: with the option on, every unconfirmed
    // request goes to the dialog.
    if (!pAction->confirmed() && asksBeforeStashing()) {
        Q_EMIT publishGameAction(
            std::make_shared<zarno::input::TGameActionShowConfirmMoveObjectToStashDialog>(pAction));
        return;
    }
    // The flag stays on the shared action, as it does after a move, so the same object passes
    // without a question the next time.
    pAction->setConfirmed(true);
    actionrecords::GameclientMessageStashAction Message;
    fillStowMessage(*m_pContextHelper, *pAction, actionrecords::STASH_ACTION_STOWCONTAINERCONTENT, Message);
    Q_EMIT sendStashAction(Message);
}

void TContainerGameActionHandler::handleStashStowStackGameAction(
    std::shared_ptr<zarno::input::TGameActionStashStowStack> pStashStowStackGameAction)
{
    if (!pStashStowStackGameAction || !m_pContextHelper || !pStashStowStackGameAction->locationContext()
        || !isStashSourceContext(pStashStowStackGameAction->locationContext()->contextType())) {
        return;
    }
    actionrecords::GameclientMessageStashAction Message;
    fillStowMessage(*m_pContextHelper, *pStashStowStackGameAction, actionrecords::STASH_ACTION_STOW, Message);
    // The amount is taken from the action as it stands, with no limit applied here.
    Message.set_amount(pStashStowStackGameAction->amount());
    Q_EMIT sendStashAction(Message);
}

void TContainerGameActionHandler::handleStashRetrieveGameAction(
    std::shared_ptr<zarno::input::TGameActionStashRetrieve> pStashRetrieveGameAction)
{
    if (!pStashRetrieveGameAction) {
        return;
    }
    // Stored objects are named by type and amount alone. No position is filled in, which is why
    // this handler works without the context helper.
    actionrecords::GameclientMessageStashAction Message;
    Message.set_action(actionrecords::STASH_ACTION_RETRIEVE);
    Message.mutable_object()->set_type_id(pStashRetrieveGameAction->objectTypeId());
    Message.set_amount(pStashRetrieveGameAction->amount());
    // The conversion can throw. The record is local and the signal comes after it, so nothing has
    // to be undone.
    Message.set_retrieve_source(stashRetrieveSourceOf(pStashRetrieveGameAction->retrieveSource()));
    Q_EMIT sendStashAction(Message);
}

void TContainerGameActionHandler::handleRequestDepotSearchGameAction()
{
    // The empty record is the whole request. No open or closed state is kept here, so asking twice
    // sends twice.
    Q_EMIT sendOpenDepotSearch(actionrecords::GameclientMessageOpenDepotSearch());
}

void TContainerGameActionHandler::handleDepotSearchClosedGameAction()
{
    Q_EMIT sendCloseDepotSearch(actionrecords::GameclientMessageCloseDepotSearch());
}

void TContainerGameActionHandler::handleRequestSearchTypeInDepotGameAction(
    std::shared_ptr<zarno::input::TGameActionRequestSearchTypeInDepot> pRequestSearchTypeInDepotGameAction)
{
    if (!pRequestSearchTypeInDepotGameAction) {
        return;
    }
    actionrecords::GameclientMessageDepotSearchType Message;
    Message.mutable_object()->set_type_id(pRequestSearchTypeInDepotGameAction->objectTypeId());
    // For a search without a tier the field is left untouched instead of being set to 0.
    if (pRequestSearchTypeInDepotGameAction->hasTier()) {
        Message.mutable_object()->set_upgrade_tier(pRequestSearchTypeInDepotGameAction->tier());
    }
    Q_EMIT sendDepotSearchType(Message);
}

void TContainerGameActionHandler::handleOpenParentContainerGameAction(
    std::shared_ptr<zarno::input::TGameActionOpenParentContainer> pOpenParentContainerGameAction)
{
    if (!pOpenParentContainerGameAction || !m_pContextHelper) {
        return;
    }
    actionrecords::GameclientMessageOpenParentContainer Message;
    // The context may be more than a container slot: TContainerGameActionProvider also creates
    // this action for depot-search entries, whose context holds a list index. Turning either into
    // a position is the helper's work.
    m_pContextHelper->fillObjectPosition(pOpenParentContainerGameAction->context(), *Message.mutable_position());
    Q_EMIT sendOpenParentContainer(Message);
}

void TContainerGameActionHandler::handleDepotSearchRetrieveGameAction(
    std::shared_ptr<zarno::input::TGameActionDepotSearchRetrieve> pDepotSearchRetrieveGameAction)
{
    if (!pDepotSearchRetrieveGameAction) {
        return;
    }
    actionrecords::GameclientMessageDepotSearchRetrieve Message;
    Message.set_source(depotSearchRetrieveSourceOf(pDepotSearchRetrieveGameAction->location()));
    Message.mutable_object()->set_type_id(pDepotSearchRetrieveGameAction->objectTypeId());
    // The searched type carries a tier only when it has one.
    if (const auto& Tier = pDepotSearchRetrieveGameAction->tier()) {
        // The test is for presence and not for the value, so a tier of 0 that is present is set as
        // well.
        Message.mutable_object()->set_upgrade_tier(*Tier);
    }
    Q_EMIT sendDepotSearchRetrieve(Message);
}

} // namespace zarno::container

#include "moc_TContainerGameActionHandler.cpp"
