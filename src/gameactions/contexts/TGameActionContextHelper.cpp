/*
 * Writes game action contexts into protocol records. fillObjectPosition() picks the branch by
 * context type and fills the matching part of the position; fillObjectIdentifier() handles object
 * contexts and writes the type id, plus a subtype for liquids and upgradeable objects. The two are
 * independent, keep no state and can be called in either order. A context that fits no branch is
 * skipped silently, so the caller learns nothing from the call itself.
 */
#include "gameactions/contexts/TGameActionContextHelper.h"

#include "gameactions/contexts/IGameActionContext.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationUnknownContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "protobuf/CheckedEnumValue.h"
#include "protobuf/payload_objects.pb.h"
#include "protocol/TProtobufObjectPositionHelper.h"

#include <QString>

#include <stdexcept>

using namespace zarno::protobuf::protocol;
using zarno::input::IGameActionContext;

namespace zarno::protocol {

namespace {

// Slot numbers with a special meaning. They are sent as flags of their own, so neither can be used
// as the number of an ordinary slot.
constexpr int ParentContainerSlot = 254;
constexpr int AnySlot = 255;

// Each context type has its class; a context that answered a foreign type fails the cast and is left alone
// rather than misread.
template <typename TContext> const TContext* as(const IGameActionContext& Context)
{
    // The object subclasses inherit ContextType 8, so asking for the object base class also finds
    // liquids, kits and upgradeable objects. The depot and inbox entries have their own types and
    // are asked for one by one.
    return Context.contextType() == TContext::ContextType ? dynamic_cast<const TContext*>(&Context) : nullptr;
}

void fillContainer(const zarno::input::TLocationContainerWithSlotGameActionContext& Context, ObjectPosition& Position)
{
    auto* pContainer = Position.mutable_container();
    pContainer->set_container_id(Context.containerId());
    // The special values must be tested before the plain slot: 255 sets any_slot, 254 sets
    // parent_container, while 3 is written as slot 3. One of the three is set for each container
    // position.
    if (Context.slot() == AnySlot) {
        pContainer->set_any_slot(true);
    } else if (Context.slot() == ParentContainerSlot) {
        pContainer->set_parent_container(true);
    } else {
        // Passed on unshortened: the writer refuses a slot that does not fit its byte.
        pContainer->set_slot(static_cast<quint32>(Context.slot()));
    }
}

void fillInventory(const zarno::input::TLocationInventoryGameActionContext& Context, ObjectPosition& Position)
{
    // Checked before mutable_inventory() is called, since that call alone would already mark the
    // inventory part as present. This way the exception leaves the record as it was.
    const auto Slot = checkedEnumValue<EInventoryPosition>(Context.inventorySlot(), EInventoryPosition_IsValid);
    if (!Slot) {
        // Any other slot would be a different place for the server.
        throw std::invalid_argument(
            QStringLiteral("inventory slot %1 has no protocol position").arg(Context.inventorySlot()).toStdString());
    }
    Position.mutable_inventory()->set_inventory_position(*Slot);
}

} // namespace

TGameActionContextHelper::~TGameActionContextHelper() = default;

void TGameActionContextHelper::fillObjectPosition(
    const std::shared_ptr<IGameActionContext>& pContext, ObjectPosition& Position) const
{
    using namespace zarno::input;
    // No context means no position; whatever the record held before stays in it, as it does for
    // context types without a branch below, such as creatures or action buttons.
    if (!pContext) {
        return;
    }
    const IGameActionContext& Context = *pContext;
    if (const auto* pInventory = as<TLocationInventoryGameActionContext>(Context)) {
        fillInventory(*pInventory, Position);
    } else if (const auto* pContainer = as<TLocationContainerWithSlotGameActionContext>(Context)) {
        fillContainer(*pContainer, Position);
    } else if (as<TLocationUnknownContext>(Context)) {
        Position.set_unknown_location(true);
    } else if (const auto* pField = as<TLocationWorldMapCoordinateContext>(Context)) {
        TProtobufObjectPositionHelper::setWorldMapPosition(Position, pField->coordinate());
    } else if (const auto* pThing = as<TLocationWorldMapCoordinateWithStackPositionContext>(Context)) {
        TProtobufObjectPositionHelper::setWorldMapPosition(Position, pThing->coordinate());
        // Adds to the same world map part that carries the coordinate. A field without a stack
        // position leaves this value unset here, which differs from sending position 0.
        Position.mutable_worldmap()->set_stack_position(static_cast<quint32>(pThing->stackPosition()));
    } else if (const auto* pDepot = as<TLocationDepotSearchDepotItemGameActionContext>(Context)) {
        Position.mutable_depot_search_depot()->set_index(static_cast<quint32>(pDepot->entry()));
    } else if (const auto* pInbox = as<TLocationDepotSearchInboxItemGameActionContext>(Context)) {
        Position.mutable_depot_search_inbox()->set_index(static_cast<quint32>(pInbox->entry()));
    }
}

void TGameActionContextHelper::fillObjectIdentifier(
    const std::shared_ptr<IGameActionContext>& pContext, ObjectIdentifier& Identifier) const
{
    using namespace zarno::input;
    // Folds an empty pointer and a context that is no object into one null check.
    const auto* pObject = pContext ? as<TObjectApperanceTypeGameActionContext>(*pContext) : nullptr;
    if (!pObject) {
        return;
    }
    Identifier.set_type_id(pObject->objectTypeId());
    // Liquid type and upgrade tier share the subtype field: a liquid of type 100 with detail 3
    // gives type_id 100 and subtype 3. Plain objects and decoration kits get the type id alone, so
    // a kit's decoration is not passed on.
    if (const auto* pLiquid = dynamic_cast<const TLiquidObjectApperanceTypeGameActionContext*>(pObject)) {
        Identifier.set_subtype(pLiquid->objectTypeDetail());
    } else if (const auto* pUpgradeable
        = dynamic_cast<const TUpgradeableObjectApperanceTypeGameActionContext*>(pObject)) {
        Identifier.set_subtype(pUpgradeable->objectTypeDetail());
    }
}

} // namespace zarno::protocol
