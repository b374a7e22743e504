/*
 * Pins down the bytes of client messages, family by family, by tables of a message and its
 * expected hex. A message starts with its type byte; numbers wider than a byte follow with the low
 * byte first. Many rows exist for their edge: an absent sub-record, a field that some actions
 * leave out, or a default. The last test puts two payloads into one envelope, which shows that the
 * type byte and the body are chosen separately.
 */
#include "ClientLayoutTable.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/payload_objects.pb.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>

using namespace zarno::protobuf::protocol;

TEST(ClientMessageLayouts, MovementAndTypeByteOnlyMessages)
{
    // A path is a count byte followed by one byte per step; without steps the count 0 is still
    // written. Coordinates take two bytes for x and y and one for z: 32100 is 0x7D64, written "64
    // 7d".
    expectLayouts({
        { "GOPATH three steps east", with<GameclientMessageGoPath>([](auto& M) {
             for (int Step = 0; Step < 3; ++Step) {
                 M.add_steps(STEP_DIRECTION_EAST);
             }
         }),
            "64 03 01 01 01" },
        { "GOPATH north then southeast", with<GameclientMessageGoPath>([](auto& M) {
             M.add_steps(STEP_DIRECTION_NORTH);
             M.add_steps(STEP_DIRECTION_SOUTHEAST);
         }),
            "64 02 03 08" },
        { "GOPATH without steps", with<GameclientMessageGoPath>([](auto&) {}), "64 00" },
        { "TELEPORT",
            with<GameclientMessageTeleport>([](auto& M) { *M.mutable_coordinate() = coordinateOf(32100, 31950, 7); }),
            "73 647d ce7c 07" },
        { "BROWSEFIELD",
            with<GameclientMessageBrowseField>([](auto& M) { *M.mutable_coordinate() = coordinateOf(100, 200, 15); }),
            "cb 6400 c800 0f" },
        { "GONORTH", with<GameclientMessageGoNorth>([](auto&) {}), "65" },
        { "STOP", with<GameclientMessageStop>([](auto&) {}), "69" },
        { "ROTATEWEST", with<GameclientMessageRotateWest>([](auto&) {}), "72" },
        { "ENTERWORLD", with<GameclientMessageEnterWorld>([](auto&) {}), "0f" },
        { "CONNECTION_PINGBACK names no bytes", with<GameclientMessageConnectionPingBack>([](auto& M) {
             // The connection type is set but does not reach the wire: the message is its type
             // byte alone.
             M.set_connection_type(CONNECTION_TYPE_UNPROTECTED);
         }),
            "1c" },
    });
}

TEST(ClientMessageLayouts, ObjectReferences)
{
    // A position takes five bytes. On the map these are x, y and z; any other place starts with
    // ffff, then a two-byte code and one more byte. Inventory uses the slot as code, a container
    // 0x40 plus its id, depot search 0x20 and its inbox 0x21. An object follows as a two-byte type
    // id and one byte, usually the stack position.
    expectLayouts({
        { "MOVEOBJECT from inventory slot 5 to the map", with<GameclientMessageMoveObject>([](auto& M) {
             *M.mutable_source() = inInventory(5);
             *M.mutable_object() = objectId(3000);
             *M.mutable_destination() = onMap(32100, 31950, 7);
             // The byte behind type id 3000 (b80b) is 05: an inventory position has no stack
             // position of its own, so its slot is repeated there. The destination is written
             // without such a byte.
             M.set_amount(2);
         }),
            "78 ffff 0500 00 b80b 05 647d ce7c 07 02" },
        { "MOVEOBJECT with every sub-record absent", with<GameclientMessageMoveObject>([](auto&) {}),
            "78 0000 0000 00 0000 00 0000 0000 00 00" },
        { "USEOBJECT in container 3 slot 7", with<GameclientMessageUseObject>([](auto& M) {
             *M.mutable_position() = inContainer(3, 7);
             *M.mutable_object() = objectId(0x0BD7);
             // Container 3 gives 0x40 + 3 = 0x43 and slot 7 the byte behind it. The slot is
             // repeated after the type id, as for the inventory.
             M.set_container_id(1);
         }),
            "82 ffff 4300 07 d70b 07 01" },
        { "USEOBJECT on the map without container id", with<GameclientMessageUseObject>([](auto& M) {
             *M.mutable_position() = onMap(1000, 1001, 7, 2);
             *M.mutable_object() = objectId(100);
         }),
            "82 e803 e903 07 6400 02 00" },
        { "USETWOOBJECTS", with<GameclientMessageUseTwoObjects>([](auto& M) {
             *M.mutable_position() = onMap(1000, 1001, 7, 1);
             *M.mutable_object() = objectId(0x0102);
             *M.mutable_target_position() = inInventory(6);
             *M.mutable_target_object() = objectId(0x0304);
         }),
            "83 e803 e903 07 0201 01 ffff 0600 00 0403 06" },
        { "USEONCREATURE from any slot of container 0", with<GameclientMessageUseOnCreature>([](auto& M) {
             // Any slot is written as ff inside the position, but the byte behind the type id
             // becomes 00 and does not repeat the ff.
             M.mutable_position()->mutable_container()->set_any_slot(true);
             *M.mutable_object() = objectId(0x0A0B);
             // Creature ids take four bytes, so 0x10000001 is written "01 00 00 10".
             M.set_creature_id(0x10000001);
         }),
            "84 ffff 4000 ff 0b0a 00 01000010" },
        { "TURNOBJECT with absent sub-records", with<GameclientMessageTurnObject>([](auto&) {}),
            "85 0000 0000 00 0000 00" },
        { "CONFIGURE_SHOW_OFF_SOCKET from depot search entry 4",
            with<GameclientMessageConfigureShowOffSocket>([](auto& M) {
                // The object's subtype 9 is not written here: the last byte belongs to the
                // position and is 00, since a depot search entry gives none.
                M.mutable_position()->mutable_depot_search_depot()->set_index(4);
                *M.mutable_object() = objectId(0x1234, 9);
            }),
            "86 ffff 2000 04 3412 00" },
        { "TOGGLEWRAPSTATE from inbox entry 12", with<GameclientMessageToggleWrapState>([](auto& M) {
             // The entry number 12 (0c) stands where a container has its slot. It is not repeated
             // behind the type id.
             M.mutable_position()->mutable_depot_search_inbox()->set_index(12);
             *M.mutable_object() = objectId(1);
         }),
            "8b ffff 2100 0c 0100 00" },
        { "LOOK at an unknown place with subtype 9", with<GameclientMessageLook>([](auto& M) {
             // An unknown place is ffff followed by zeros, which differs from an absent position
             // with its leading 0000. The last byte is the subtype here, unlike in the show-off
             // socket row above.
             M.mutable_position()->set_unknown_location(true);
             *M.mutable_object() = objectId(0x0102, 9);
         }),
            "8c ffff 0000 00 0201 09" },
        { "GETTEXTFORREPORT in the parent of container 2", with<GameclientMessageGetTextForReport>([](auto& M) {
             M.mutable_position()->mutable_container()->set_container_id(2);
             // The parent of a container is marked by fe in the slot byte; the container's id
             // stays in the code, 0x40 + 2.
             M.mutable_position()->mutable_container()->set_parent_container(true);
             *M.mutable_object() = objectId(5);
         }),
            "9d ffff 4200 fe 0500 00" },
        { "QUICKLOOT takes field 2 as position and field 1 as object", with<GameclientMessageQuickLoot>([](auto& M) {
             *M.mutable_object() = objectId(0x0C00);
             *M.mutable_position() = onMap(200, 300, 8, 3);
             // Written in the order position, object, stack position, flag, whatever the order in
             // which the fields were set.
             M.set_all_on_field(true);
         }),
            "8f c800 2c01 08 000c 03 01" },
        { "GATHER_ALL", with<GameclientMessageGatherAll>([](auto& M) {
             *M.mutable_object() = objectId(0x50);
             *M.mutable_position() = inInventory(3);
         }),
            "ff ffff 0300 00 5000 03" },
        { "EQUIPOBJECT", with<GameclientMessageEquipObject>([](auto& M) { *M.mutable_object() = objectId(0x0D0E, 2); }),
            "77 0e0d 02" },
        { "EQUIPOBJECT without object", with<GameclientMessageEquipObject>([](auto&) {}), "77 0000 00" },
        { "LOOKATCREATURE", with<GameclientMessageLookAtCreature>([](auto& M) { M.set_creature_id(0x40000002); }),
            "8d 02000040" },
    });
}

TEST(ClientMessageLayouts, ContainersStashAndDepotSearch)
{
    expectLayouts({
        { "CLOSECONTAINER", with<GameclientMessageCloseContainer>([](auto& M) { M.set_container_id(5); }), "87 05" },
        { "UPCONTAINER", with<GameclientMessageUpContainer>([](auto& M) { M.set_container_id(6); }), "88 06" },
        { "SEEKINCONTAINER", with<GameclientMessageSeekInContainer>([](auto& M) {
             M.set_container_id(2);
             // The index takes two bytes, so 300 (0x012C) fits; the container id before it and the
             // flag after it take one each.
             M.set_index(300);
             M.set_flag(1);
         }),
            "cc 02 2c01 01" },
        { "OPENPARENTCONTAINER",
            with<GameclientMessageOpenParentContainer>([](auto& M) { *M.mutable_position() = inContainer(1, 4); }),
            "95 ffff 4100 04" },
        { "MANAGED_CONTAINER fallback writes only the bool", with<GameclientMessageManagedContainer>([](auto& M) {
             M.set_action(LOOT_CONTAINER_FALLBACK);
             // The category is set but skipped: the fallback action is followed by its bool and
             // nothing else.
             M.set_category(CATEGORY_CONTAINERS);
             M.set_fallback(true);
         }),
            "90 03 01" },
        { "MANAGED_CONTAINER select loot container", with<GameclientMessageManagedContainer>([](auto& M) {
             M.set_action(LOOT_CONTAINER_SELECT);
             // A select writes action and category, then position, type id and the repeated slot
             // 3.
             M.set_category(CATEGORY_CONTAINERS);
             *M.mutable_object() = objectId(0x0B0A);
             *M.mutable_position() = inInventory(3);
         }),
            "90 00 04 ffff 0300 00 0a0b 03" },
        { "MANAGED_CONTAINER clear", with<GameclientMessageManagedContainer>([](auto& M) {
             // A clear ends after the category; no position or object follows, not even as zeros.
             M.set_action(LOOT_CONTAINER_CLEAR);
             M.set_category(CATEGORY_AMULETS);
         }),
            "90 01 02" },
        { "MANAGED_CONTAINER select obtain container, defaults",
            with<GameclientMessageManagedContainer>([](auto& M) { M.set_action(OBTAIN_CONTAINER_SELECT); }),
            "90 04 01 0000 0000 00 0000 00" },
        { "QUICKLOOTBLACKWHITELIST whitelist", with<GameclientMessageQuickLootBlackWhitelist>([](auto& M) {
             M.set_list_type(LOOT_LIST_TYPE_WHITELIST);
             // The number of ids takes two bytes, unlike the one-byte count of a path. An empty
             // list still writes it, as the next row shows.
             M.add_type_ids(0x0102);
             M.add_type_ids(0x0304);
         }),
            "91 01 0200 0201 0403" },
        { "QUICKLOOTBLACKWHITELIST empty blacklist", with<GameclientMessageQuickLootBlackWhitelist>([](auto&) {}),
            "91 00 0000" },
        { "STASHACTION stow from container 1 slot 2", with<GameclientMessageStashAction>([](auto& M) {
             M.set_action(STASH_ACTION_STOW);
             *M.mutable_position() = inContainer(1, 2);
             *M.mutable_object() = objectId(0x0100);
             // The amount is a single byte for this action, behind the slot that is repeated as
             // stack position.
             M.set_amount(5);
         }),
            "28 00 ffff 4100 02 0001 02 05" },
        { "STASHACTION stow all of a type", with<GameclientMessageStashAction>([](auto& M) {
             M.set_action(STASH_ACTION_STOWALLOFTYPE);
             *M.mutable_position() = onMap(10, 20, 7, 1);
             *M.mutable_object() = objectId(0x0200);
             // Set but not written: the last byte, 01, is the stack position from the map. Storing
             // a whole type carries no amount.
             M.set_amount(5);
         }),
            "28 02 0a00 1400 07 0002 01" },
        { "STASHACTION retrieve", with<GameclientMessageStashAction>([](auto& M) {
             M.set_action(STASH_ACTION_RETRIEVE);
             *M.mutable_object() = objectId(0x0300);
             // Retrieving uses a four-byte amount: 70000 is 0x00011170, written "70 11 01 00".
             // There is no position in this form; the source byte closes the message.
             M.set_amount(70000);
             M.set_retrieve_source(STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
         }),
            "28 03 0003 70110100 01" },
        { "DEPOTSEARCHTYPET with tier", with<GameclientMessageDepotSearchType>([](auto& M) {
             M.mutable_object()->set_type_id(0x0D00);
             // The tier byte is written because the field is set. In the next row it is unset and
             // the message is one byte shorter; no zero takes its place.
             M.mutable_object()->set_upgrade_tier(2);
         }),
            "94 000d 02" },
        { "DEPOTSEARCHTYPET without tier",
            with<GameclientMessageDepotSearchType>([](auto& M) { M.mutable_object()->set_type_id(0x0D00); }),
            "94 000d" },
        { "DEPOTSEARCHRETRIEVE with tier from the inbox", with<GameclientMessageDepotSearchRetrieve>([](auto& M) {
             M.mutable_object()->set_type_id(0x0D00);
             // Tier 1 and source 2 give "01 02". Without a tier the next row ends in a single 01,
             // and there it is the default source, not a tier.
             M.mutable_object()->set_upgrade_tier(1);
             M.set_source(DEPOT_SEARCH_RETRIEVE_SOURCE_INBOX);
         }),
            "29 000d 01 02" },
        { "DEPOTSEARCHRETRIEVE without tier, default source",
            with<GameclientMessageDepotSearchRetrieve>([](auto& M) { M.mutable_object()->set_type_id(0x0D00); }),
            "29 000d 01" },
    });
}

TEST(ClientMessageLayouts, InspectionObjectInformationAndPodium)
{
    expectLayouts({
        { "INSPECTPLAYER command 6 names no player", with<GameclientMessageInspectPlayer>([](auto& M) {
             M.set_command(INSPECT_PLAYER_COMMAND_SET_ALLOW_ALL);
             // Set to show that it is left out: this command ends after the command byte, while
             // the two rows below write the creature id behind it.
             M.set_creature_id(7);
         }),
            "ce 06" },
        { "INSPECTPLAYER command 2", with<GameclientMessageInspectPlayer>([](auto& M) {
             M.set_command(INSPECT_PLAYER_COMMAND_ASK_TO_INSPECT);
             M.set_creature_id(0x10000005);
         }),
            "ce 02 05000010" },
        { "INSPECTPLAYER default command", with<GameclientMessageInspectPlayer>([](auto& M) { M.set_creature_id(7); }),
            "ce 01 07000000" },
        { "INSPECTOBJECT on the map", with<GameclientMessageInspectObject>([](auto& M) {
             // The location decides what follows. For a map position that is the five position
             // bytes; the stack position 4 is not written, nor is an object.
             M.set_location(LOCATION_IDENTIFIER_POSITION);
             *M.mutable_position() = onMap(32100, 31950, 7, 4);
         }),
            "cd 00 647d ce7c 07" },
        { "INSPECTOBJECT NPC trade", with<GameclientMessageInspectObject>([](auto& M) {
             // Here the object follows, with its subtype 3 as last byte instead of a stack
             // position. The item information row has no subtype and writes 00.
             M.set_location(LOCATION_IDENTIFIER_NPCTRADE);
             *M.mutable_object() = objectId(0x0102, 3);
         }),
            "cd 01 0201 03" },
        { "INSPECTOBJECT safe trade", with<GameclientMessageInspectObject>([](auto& M) {
             M.set_location(LOCATION_IDENTIFIER_SAFE_TRADE);
             // A safe trade names its object by side and index, one byte each, without a type id.
             M.set_trade_side(TRADE_SIDE_COUNTER_OFFER);
             M.set_index(4);
         }),
            "cd 02 01 04" },
        { "INSPECTOBJECT item information", with<GameclientMessageInspectObject>([](auto& M) {
             M.set_location(LOCATION_IDENTIFIER_ITEMINFO);
             *M.mutable_object() = objectId(0x0506);
         }),
            "cd 03 0605 00" },
        { "GETOBJECTINFO", with<GameclientMessageGetObjectInfo>([](auto& M) {
             *M.add_objects() = objectId(0x0102, 1);
             *M.add_objects() = objectId(0x0304);
         }),
            "f3 02 0201 01 0403 00" },
        { "SETCREATUREPODIUMCONFIGURATION", with<GameclientMessageSetCreaturePodiumConfiguration>([](auto& M) {
             // The race id takes four bytes, so 0xFF is followed by three zero bytes.
             M.set_race_id(0xFF);
             auto* pConfiguration = M.mutable_configuration();
             *pConfiguration->mutable_target()->mutable_coordinate() = coordinateOf(100, 200, 7);
             // Set before the type id but written after it: the bytes are coordinate, type id "0b
             // 0a", then the stack position 02.
             pConfiguration->mutable_target()->set_stack_position(2);
             pConfiguration->mutable_target()->set_type_id(0x0A0B);
             pConfiguration->set_direction(CREATURE_DIRECTION_SOUTH);
             // The two flags close the message, each a byte of its own, and a false one is written
             // as 00.
             pConfiguration->set_show_socket(true);
             pConfiguration->set_show_outfit(false);
         }),
            "9f ff000000 6400 c800 07 0b0a 02 02 01 00" },
    });
}

TEST(ClientMessageLayouts, AnEnvelopeHoldingSeveralPayloadsWritesTheFirstInTheSearchOrder)
{
    // Used as the first payload, so the envelope carries the type of this message, ff.
    const auto GatherAll = with<GameclientMessageGatherAll>([](auto& M) {
        *M.mutable_object() = objectId(0x50);
        *M.mutable_position() = inInventory(3);
    });
    // The list's id 7 must not show up in any row that uses this envelope, since another payload
    // is found first there.
    const auto QuickLootList = with<GameclientMessageQuickLootBlackWhitelist>([](auto& M) { M.add_type_ids(7); });
    // The type byte comes from the envelope's type, the body from the first payload the writer
    // finds. In the first row both belong to the gather-all message. In the others the type is
    // still the list's 91, but the body is the teleport's coordinate, the container id 9 or the
    // equipped object.
    expectLayouts({
        { "gather all before a depot search retrieve of lower field number",
            alsoHolding<GameclientMessageDepotSearchRetrieve>(
                GatherAll, [](auto& M) { M.mutable_object()->set_type_id(0x0D00); }),
            "ff ffff 0300 00 5000 03" },
        { "teleport before a quick-loot list, under the list's type byte",
            alsoHolding<GameclientMessageTeleport>(
                QuickLootList, [](auto& M) { *M.mutable_coordinate() = coordinateOf(32100, 31950, 7); }),
            "91 647d ce7c 07" },
        { "close container before a quick-loot list",
            alsoHolding<GameclientMessageCloseContainer>(QuickLootList, [](auto& M) { M.set_container_id(9); }),
            "91 09" },
        { "equip object before a quick-loot list",
            alsoHolding<GameclientMessageEquipObject>(
                QuickLootList, [](auto& M) { *M.mutable_object() = objectId(0x0D0E, 2); }),
            "91 0e0d 02" },
    });

    // A talk comes before a depot search retrieve in the search order, and is written under its own type byte.
    expectLayouts({
        { "talk before a depot search retrieve",
            alsoHolding<GameclientMessageDepotSearchRetrieve>(with<GameclientMessageTalk>([](auto& M) {
                // Mode 01 is followed by a two-byte length, 5, and the text itself. The envelope
                // was built as a talk, so here the type byte 96 and the body match.
                M.set_mode(CHATMESSAGE_MODE_SAY);
                M.set_text("hello");
            }),
                [](auto& M) { M.mutable_object()->set_type_id(0x0D00); }),
            "96 01 0500 68656c6c6f" },
    });
}
