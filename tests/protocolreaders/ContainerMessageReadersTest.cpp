/*
 * Pairs hand-written message bytes with the protobuf envelope they should become, for containers,
 * inventory, inspection lists and trade. The case tables go to checkMessageCases, each entry
 * holding a name, the wire bytes and a lambda that fills in the expected message. The first wire
 * byte equals the number given to expectedEnvelope, as 6E is 110. Wider numbers are little-endian,
 * so 0200 is 2, and text follows a two-byte length. A closing 1 goes with bytes that end in one
 * EE, which the message must leave unread. The last test drives a bench directly and expects it to
 * throw.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_store.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace zarno::protobuf::protocol;

namespace {

// Fills in an expected object that carries a count. The id and the extension belong together: in a
// container, D70B 05 becomes this id with count 5, whereas 6400 is a plain object with no byte
// after it and no extension.
void cumulative(AppearanceInstance& Object, quint32 Count)
{
    Object.set_id(testids::Cumulative);
    Object.MutableExtension(CumulativeObject::payload)->set_count(Count);
}

} // namespace

TEST(ContainerMessageReaders, ContainersAndInventory)
{
    checkMessageCases({
        { "container with objects and filter options",
            wireBytes("6E 02 C407 00 0400'Sack' 14 01 00 01 00 0200 0000 02 D70B 05 6400 03 01 03 0400'Food'"),
            expectedEnvelope<GameserverMessageContainer>(110,
                [](auto& M) {
                    M.set_container_id(2);
                    // C407 is followed by a 00 that leaves nothing in the expectation beyond the
                    // id. It still has to be consumed, or the length of the name would be read one
                    // byte early, as 00 04 (1024) instead of 0400 (4).
                    M.mutable_container_object()->set_id(testids::Container);
                    M.set_name("Sack");
                    M.set_number_of_slots(20);
                    M.set_has_parent(true);
                    M.set_has_search(false);
                    M.set_is_updatable(true);
                    M.set_has_pages(false);
                    // The total and the number of objects in the message are separate on the wire:
                    // 0200 is the total, 0000 the first index, and the single byte 02 after them
                    // says how many objects follow. They agree here but have different widths.
                    M.set_total_object_count(2);
                    M.set_first_index(0);
                    cumulative(*M.add_objects(), 5);
                    M.add_objects()->set_id(testids::Plain);
                    // The active filter comes before the option count, so 03 01 03 reads as active
                    // filter 3, one option, and then that option's id 3.
                    M.set_active_filter(3);
                    auto& Option = *M.add_filter_options();
                    Option.set_id(3);
                    Option.set_name("Food");
                }) },
        { "container with no objects and no options still reads both counts",
            wireBytes("6E 00 6400 0000 08 00 00 00 00 0000 0000 00 00 00"),
            expectedEnvelope<GameserverMessageContainer>(110,
                [](auto& M) {
                    // Zero and empty values are set explicitly because a protobuf field set to 0
                    // can be told from one that was never set. The last three 00 bytes are the
                    // object count, the active filter and the option count.
                    M.set_container_id(0);
                    M.mutable_container_object()->set_id(testids::Plain);
                    M.set_name("");
                    M.set_number_of_slots(8);
                    M.set_has_parent(false);
                    M.set_has_search(false);
                    M.set_is_updatable(false);
                    M.set_has_pages(false);
                    M.set_total_object_count(0);
                    M.set_first_index(0);
                    M.set_active_filter(0);
                }) },
        { "close container", wireBytes("6F 03"),
            expectedEnvelope<GameserverMessageCloseContainer>(111, [](auto& M) { M.set_container_id(3); }) },
        { "create in container with identifier 0: five bytes, no object", wireBytes("70 01 0500 0000 EE"),
            expectedEnvelope<GameserverMessageCreateInContainer>(112,
                [](auto& M) {
                    // Identifier 0000 means that no object follows. The five bytes are one for the
                    // container, two for the slot and two for the identifier; object then stays
                    // unset instead of being present with id 0.
                    M.set_container_id(1);
                    M.set_slot(5);
                }),
            1 },
        { "create in container", wireBytes("70 01 0500 D70B 02"),
            expectedEnvelope<GameserverMessageCreateInContainer>(112,
                [](auto& M) {
                    M.set_container_id(1);
                    M.set_slot(5);
                    cumulative(*M.mutable_object(), 2);
                }) },
        { "change in container", wireBytes("71 01 0500 6400"),
            expectedEnvelope<GameserverMessageChangeInContainer>(113,
                [](auto& M) {
                    M.set_container_id(1);
                    M.set_slot(5);
                    M.mutable_object()->set_id(testids::Plain);
                }) },
        { "delete in container with identifier 0", wireBytes("72 01 0500 0000 EE"),
            expectedEnvelope<GameserverMessageDeleteInContainer>(114,
                [](auto& M) {
                    M.set_container_id(1);
                    M.set_slot(5);
                }),
            1 },
        { "delete in container", wireBytes("72 01 0500 AD0D 00000000 01"),
            expectedEnvelope<GameserverMessageDeleteInContainer>(114,
                [](auto& M) {
                    M.set_container_id(1);
                    M.set_slot(5);
                    // Four bytes after AD0D give the remaining seconds, and only one byte, 01,
                    // comes after them. Two flags are expected all the same, so they cannot each
                    // have a byte of their own.
                    M.mutable_object()->set_id(testids::ExpireStop);
                    auto& Expire = *M.mutable_object()->MutableExtension(ExpireObject::payload);
                    Expire.set_remaining_seconds(0);
                    Expire.set_hidden_by_default(true);
                    Expire.set_stopped(true);
                }) },
        { "set inventory", wireBytes("78 03 D610 02"),
            expectedEnvelope<GameserverMessageSetInventory>(120,
                [](auto& M) {
                    M.set_slot(INVENTORY_POSITION_BACK);
                    M.mutable_object()->set_id(testids::Liquid);
                    // The byte after a liquid's id goes to the liquid extension, in the place
                    // where a cumulative object has its count. The type id alone decides which
                    // extension is filled, so the ids used here must keep their kinds.
                    M.mutable_object()->MutableExtension(LiquidObject::payload)->set_liquid_type(2);
                }) },
        { "delete inventory", wireBytes("79 02"),
            expectedEnvelope<GameserverMessageDeleteInventory>(
                121, [](auto& M) { M.set_slot(INVENTORY_POSITION_NECK); }) },
        { "delete inventory slot named by no value: kept as it came", wireBytes("79 C8"),
            expectedEnvelope<GameserverMessageDeleteInventory>(121,
                [](auto& M) {
                    // C8 is 200, which no slot value names. The number is kept in the unknown
                    // fields under the slot's own field number, and slot itself stays unset, so
                    // nothing the message carried is lost.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageDeleteInventory::kSlotFieldNumber, 200);
                }) },
    });
}

TEST(ContainerMessageReaders, InspectionLists)
{
    checkMessageCases({
        { "objects, no entries: seven bytes", wireBytes("76 00 01 0A000000 00 EE"),
            expectedEnvelope<GameserverMessageInspectionList>(118,
                [](auto& M) {
                    // The seven bytes are one for the type, one for the window, four for the
                    // player id and one for the entry count, here 0. With type 0 nothing follows
                    // an empty list, unlike the player cases below.
                    M.set_inspection_type(INSPECT_OBJECT);
                    M.set_window(INSPECT_WINDOW_CYCLOPEDIA_ITEMINFO);
                    M.set_player_id(10);
                }),
            1 },
        { "an object entry", wireBytes("76 00 00 00000000 01 0500'Sword' 6400 02 0100 0200 01 0300'Atk' 0100'5'"),
            expectedEnvelope<GameserverMessageInspectionList>(118,
                [](auto& M) {
                    M.set_inspection_type(INSPECT_OBJECT);
                    M.set_window(INSPECT_WINDOW_INSPECT);
                    M.set_player_id(0);
                    auto& Entry = *M.add_objects();
                    Entry.set_name("Sword");
                    Entry.mutable_object()->set_id(testids::Plain);
                    // Icons and details each have a one-byte count in front: 02 0100 0200 gives
                    // the ids 1 and 2, and 01 then announces a single pair of key and value texts.
                    Entry.add_imbuement_icon_ids(1);
                    Entry.add_imbuement_icon_ids(2);
                    auto& Detail = *Entry.add_details();
                    Detail.set_key("Atk");
                    Detail.set_value("5");
                }) },
        { "a player with no entries still has the player's own entry",
            wireBytes("76 01 00 0A000000 00 0300'Ann' 8000 00000000 00 00"),
            expectedEnvelope<GameserverMessageInspectionList>(118,
                [](auto& M) {
                    M.set_inspection_type(INSPECT_PLAYER);
                    M.set_window(INSPECT_WINDOW_INSPECT);
                    M.set_player_id(10);
                    // The entry count is 00, yet one entry is expected: the player's own comes
                    // after the counted ones and is not part of the count. It has an outfit where
                    // the others have an object.
                    auto& Player = *M.add_objects();
                    Player.set_name("Ann");
                    Player.mutable_outfit()->set_outfit_id(128);
                }) },
        { "a player's entries start with their slot",
            wireBytes("76 01 00 0A000000 01 01 0400'Helm' 6400 00 00 0300'Ann' 0000 0000 01 0100'L' 0100'9'"),
            expectedEnvelope<GameserverMessageInspectionList>(118,
                [](auto& M) {
                    M.set_inspection_type(INSPECT_PLAYER);
                    M.set_window(INSPECT_WINDOW_INSPECT);
                    M.set_player_id(10);
                    auto& Entry = *M.add_objects();
                    // Only entries in a player's list begin with a slot byte, here 01 for the
                    // head. In the object list above, the name comes straight after the count.
                    Entry.set_inventory_position(INVENTORY_POSITION_HEAD);
                    Entry.set_name("Helm");
                    Entry.mutable_object()->set_id(testids::Plain);
                    auto& Player = *M.add_objects();
                    Player.set_name("Ann");
                    // An outfit id of 0 is followed by one more two-byte number, 0000, instead of
                    // the five bytes that follow outfit 128 in the previous case. The detail count
                    // 01 comes right after it.
                    Player.mutable_outfit()->set_outfit_id(0);
                    auto& Detail = *Player.add_details();
                    Detail.set_key("L");
                    Detail.set_value("9");
                }) },
    });
}

TEST(ContainerMessageReaders, Trade)
{
    checkMessageCases({
        { "npc offer: amounts by set, prices as weight, buy, sell",
            wireBytes("7A 0300'Tom' 0B00 0400'Gold' 0300 "
                      "D70B 05 0400'Bolt' 01000000 02000000 03000000 "
                      "D610 07 0400'Vial' 04000000 05000000 06000000 "
                      "6400 09 0300'Axe' 07000000 08000000 09000000"),
            expectedEnvelope<GameserverMessageNPCOffer>(122,
                [](auto& M) {
                    M.set_npc_name("Tom");
                    M.set_currency_type_id(11);
                    M.set_currency_name("Gold");
                    // Each offer has one byte after its type id, whatever the type is. The type
                    // decides where it goes: 05 is a count for the bolt, while 07 is a liquid type
                    // for the vial.
                    auto& Bolt = *M.add_offers();
                    cumulative(*Bolt.mutable_object(), 5);
                    Bolt.set_name("Bolt");
                    Bolt.set_weight(1);
                    Bolt.set_buy_price(2);
                    Bolt.set_sell_price(3);
                    auto& Vial = *M.add_offers();
                    Vial.mutable_object()->set_id(testids::Liquid);
                    Vial.mutable_object()->MutableExtension(LiquidObject::payload)->set_liquid_type(7);
                    Vial.set_name("Vial");
                    Vial.set_weight(4);
                    Vial.set_buy_price(5);
                    Vial.set_sell_price(6);
                    auto& Axe = *M.add_offers();
                    // The plain object's byte 09 is read and then dropped, as this type has no
                    // place for it. Leaving it unread would shift the name's length and every
                    // price after it.
                    Axe.mutable_object()->set_id(testids::Plain);
                    Axe.set_name("Axe");
                    Axe.set_weight(7);
                    Axe.set_buy_price(8);
                    Axe.set_sell_price(9);
                }) },
        { "player goods", wireBytes("7B 0200 D70B 6400 6400 0100"),
            expectedEnvelope<GameserverMessagePlayerGoods>(123,
                [](auto& M) {
                    // Goods are pairs of two-byte numbers, a type and then a count. The bytes 6400
                    // therefore appear twice with different meanings, first as the count 100 and
                    // then as the type 100.
                    M.add_goods()->set_type_id(testids::Cumulative);
                    M.mutable_goods(0)->set_count(100);
                    M.add_goods()->set_type_id(100);
                    M.mutable_goods(1)->set_count(1);
                }) },
        { "own offer", wireBytes("7D 0300'Ann' 02 6400 D70B 03"),
            expectedEnvelope<GameserverMessageOwnOffer>(125,
                [](auto& M) {
                    M.set_character_name("Ann");
                    M.add_objects()->set_id(testids::Plain);
                    cumulative(*M.add_objects(), 3);
                }) },
        { "counter offer", wireBytes("7E 0300'Bob' 00"),
            expectedEnvelope<GameserverMessageCounterOffer>(126, [](auto& M) { M.set_character_name("Bob"); }) },
    });
}

// A count is only as good as the bytes behind it: entries are added as they are read, so a count far beyond the
// message runs out of bytes instead of setting aside room for entries that never come.
TEST(ContainerMessageReaders, ACountBeyondTheBytesRunsOutOfBytes)
{
    // All three messages claim 65535 entries and bring bytes for one at most. In the first, D70B
    // 0100 fills one entry and the second finds nothing; in the second, the text is missing after
    // 6400 00.
    for (const char* pWire : { "7B FFFF D70B 0100", "7A 0000 0000 0000 FFFF 6400 00", "BD FFFF 01000000" }) {
        SCOPED_TRACE(pWire);
        // A new bench for each message keeps bytes or state left by one failed translation from
        // reaching the next.
        TReaderBench Bench;
        Bench.feed(wireBytes(pWire));
        EXPECT_THROW(Bench.pProbe->translate(), std::runtime_error);
    }
}
