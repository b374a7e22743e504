/*
 * Checks how game action contexts are written into protocol records. fillObjectPosition handles
 * contexts that name a place, fillObjectIdentifier those that name an object type, and a context
 * of the wrong kind leaves the record as it was. Positions are turned into text so that a table
 * row can state its whole expectation in one string, while identifiers are compared by presence
 * and value. An inventory slot that the protocol does not know ends in an exception.
 */
#include "gameactions/contexts/TGameActionContextHelper.h"
#include "gameactions/contexts/TLiquidObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TLocationBattleListGameActionContext.h"
#include "gameactions/contexts/TLocationContainerWithSlotGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchDepotItemGameActionContext.h"
#include "gameactions/contexts/TLocationDepotSearchInboxItemGameActionContext.h"
#include "gameactions/contexts/TLocationInventoryGameActionContext.h"
#include "gameactions/contexts/TLocationUnknownContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateContext.h"
#include "gameactions/contexts/TLocationWorldMapCoordinateWithStackPositionContext.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "gameactions/contexts/TUpgradeableObjectApperanceTypeGameActionContext.h"
#include "protobuf/payload_objects.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarno::input;
using namespace zarno::protobuf::protocol;
using zarno::protocol::TGameActionContextHelper;

namespace {

// The record as text, so that every row compares presence and value of every field at once.
std::string text(const ObjectPosition& Position)
{
    // The places form a oneof, so at most one is set and a record without any reads "empty".
    switch (Position.position_case()) {
    case ObjectPosition::kWorldmap: {
        const auto& Map = Position.worldmap();
        // The stack position appears only when it is present. "map 1,2,3" therefore also says that
        // none was written, which a printed 0 could not express.
        return "map " + std::to_string(Map.coordinate().x()) + "," + std::to_string(Map.coordinate().y()) + ","
            + std::to_string(Map.coordinate().z())
            + (Map.has_stack_position() ? " stack " + std::to_string(Map.stack_position()) : "");
    }
    case ObjectPosition::kInventory:
        return "inventory " + std::to_string(Position.inventory().inventory_position());
    case ObjectPosition::kContainer: {
        const auto& Container = Position.container();
        const std::string Id = "container " + std::to_string(Container.container_id());
        // The slot selector is a oneof inside the container record. Without a selector the text
        // ends after the container id, so a forgotten slot differs from slot 0.
        switch (Container.slot_selector_case()) {
        case ContainerObjectPosition::kSlot:
            return Id + " slot " + std::to_string(Container.slot());
        case ContainerObjectPosition::kParentContainer:
            return Id + " parent " + std::to_string(Container.parent_container());
        case ContainerObjectPosition::kAnySlot:
            return Id + " any " + std::to_string(Container.any_slot());
        default:
            return Id;
        }
    }
    case ObjectPosition::kDepotSearchDepot:
        return "depot " + std::to_string(Position.depot_search_depot().index());
    case ObjectPosition::kDepotSearchInbox:
        return "inbox " + std::to_string(Position.depot_search_inbox().index());
    case ObjectPosition::kUnknownLocation:
        return "unknown " + std::to_string(Position.unknown_location());
    default:
        return "empty";
    }
}

} // namespace

TEST(GameActionContextHelper, PositionsOfTheLocationContexts)
{
    // Two container slot numbers are special: 255 sets any_slot and 254 sets parent_container,
    // each to 1, while other numbers such as 0 are written as the slot itself. The battle list, an
    // object type and a null context name no place and must leave the record empty.
    const struct
    {
        const char* pName;
        std::shared_ptr<IGameActionContext> pContext;
        std::string Expected;
    } Cases[] = {
        { "inventory slot 5", std::make_shared<TLocationInventoryGameActionContext>(5), "inventory 5" },
        { "container slot 255", std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 255),
            "container 3 any 1" },
        { "container slot 254", std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 254),
            "container 3 parent 1" },
        { "container slot 0", std::make_shared<TLocationContainerWithSlotGameActionContext>(3, 0),
            "container 3 slot 0" },
        { "unknown place", std::make_shared<TLocationUnknownContext>(), "unknown 1" },
        { "map field",
            std::make_shared<TLocationWorldMapCoordinateContext>(zarno::worldmap::TWorldMapCoordinate(32100, 31950, 7)),
            "map 32100,31950,7" },
        { "map field with stack position 3",
            std::make_shared<TLocationWorldMapCoordinateWithStackPositionContext>(
                zarno::worldmap::TWorldMapCoordinate(100, 200, 8), 3),
            "map 100,200,8 stack 3" },
        { "depot search entry", std::make_shared<TLocationDepotSearchDepotItemGameActionContext>(4), "depot 4" },
        { "inbox entry", std::make_shared<TLocationDepotSearchInboxItemGameActionContext>(12), "inbox 12" },
        { "battle list", std::make_shared<TLocationBattleListGameActionContext>(), "empty" },
        { "object type", std::make_shared<TObjectApperanceTypeGameActionContext>(3031), "empty" },
        { "no context", nullptr, "empty" },
    };
    const TGameActionContextHelper Helper;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // A new record for each row, because contexts without a place write nothing and would
        // otherwise show the position of the row before.
        ObjectPosition Position;
        Helper.fillObjectPosition(Case.pContext, Position);
        EXPECT_EQ(text(Position), Case.Expected);
    }
}

TEST(GameActionContextHelper, AMapContextReplacesAnotherPlaceAndOthersLeaveTheRecordAsItWas)
{
    const TGameActionContextHelper Helper;
    ObjectPosition Position;
    // The head position has the number 1, hence "inventory 1" below.
    Position.mutable_inventory()->set_inventory_position(INVENTORY_POSITION_HEAD);
    // The battle list names no place, so the position that was set before has to survive the call.
    Helper.fillObjectPosition(std::make_shared<TLocationBattleListGameActionContext>(), Position);
    EXPECT_EQ(text(Position), "inventory 1");
    // Writing the map member of the oneof drops the inventory position, so no explicit clearing is
    // needed to replace one place by another.
    Helper.fillObjectPosition(
        std::make_shared<TLocationWorldMapCoordinateContext>(zarno::worldmap::TWorldMapCoordinate(1, 2, 3)), Position);
    EXPECT_EQ(text(Position), "map 1,2,3");
}

TEST(GameActionContextHelper, AnInventorySlotWithoutAProtocolPositionIsRefused)
{
    const TGameActionContextHelper Helper;
    ObjectPosition Position;
    // Slot 14 has no counterpart in the protocol and must not be sent as a number.
    EXPECT_THROW(Helper.fillObjectPosition(std::make_shared<TLocationInventoryGameActionContext>(14), Position),
        std::invalid_argument);
    // The check has to come before the record is touched: merely creating the inventory part would
    // already read "inventory 0" here.
    EXPECT_EQ(text(Position), "empty");
}

TEST(GameActionContextHelper, IdentifiersOfTheObjectTypeContexts)
{
    // Upgrade tier and liquid type share the subtype field: tier 2 gives subtype 2, liquid 5 gives
    // subtype 5. A plain type sets no subtype, and a location context sets neither field.
    const struct
    {
        const char* pName;
        std::shared_ptr<IGameActionContext> pContext;
        bool HasTypeId;
        quint32 TypeId;
        bool HasSubtype;
        quint32 Subtype;
    } Cases[] = {
        { "plain type", std::make_shared<TObjectApperanceTypeGameActionContext>(3031), true, 3031, false, 0 },
        { "upgradeable tier 2", std::make_shared<TUpgradeableObjectApperanceTypeGameActionContext>(3100, 2), true, 3100,
            true, 2 },
        { "liquid 5", std::make_shared<TLiquidObjectApperanceTypeGameActionContext>(4310, 5), true, 4310, true, 5 },
        { "a location context", std::make_shared<TLocationInventoryGameActionContext>(5), false, 0, false, 0 },
    };
    const TGameActionContextHelper Helper;
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        ObjectIdentifier Identifier;
        Helper.fillObjectIdentifier(Case.pContext, Identifier);
        // An unset field also reads as 0, so the value alone could not tell a missing subtype from
        // one written as 0. Presence is therefore checked separately.
        EXPECT_EQ(Identifier.has_type_id(), Case.HasTypeId);
        EXPECT_EQ(Identifier.type_id(), Case.TypeId);
        EXPECT_EQ(Identifier.has_subtype(), Case.HasSubtype);
        EXPECT_EQ(Identifier.subtype(), Case.Subtype);
    }
}
