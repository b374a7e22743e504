/*
 * Checks the readers for channel events, object names, the inventory summary, managed containers,
 * the stash and the depot search against hand-written bytes. Some layouts depend on the object
 * type, so the cases mix three test ids: a plain type (100, on the wire 6400), a cumulative one
 * (3031, D70B) and an upgradeable one (3300, E40C). In the search messages the upgradeable type is
 * followed by a tier byte that the plain type does not have. An undeclared event or category goes
 * to the unknown fields of the message that holds it.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_progression.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/map.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

// List counts differ in width here: one byte for object names and managed containers, two bytes
// for the inventory summary.
TEST(DepotStashReaders, ChannelEventObjectNamesAndInventory)
{
    checkMessageCases({
        { "channel event with an empty name reads five bytes", wireBytes("F3 0500 0000 01 EE"),
            expectedEnvelope<GameserverMessageChannelEvent>(243,
                [](auto& M) {
                    M.set_channel_id(5);
                    // The empty name is a length of 0000 and is still set, so the five bytes are 2
                    // for the channel, 2 for the length and 1 for the event.
                    M.set_name("");
                    M.set_event(CHANNEL_EVENT_LEAVE);
                }),
            1 },
        { "channel event with an undeclared event", wireBytes("F3 0500 0300'Ann' 09"),
            expectedEnvelope<GameserverMessageChannelEvent>(243,
                [](auto& M) {
                    M.set_channel_id(5);
                    M.set_name("Ann");
                    // Byte 09 leaves the event field unset, while the channel and the name are
                    // read as usual.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageChannelEvent::kEventFieldNumber, 9);
                }) },
        { "object names", wireBytes("F4 02 6400 00 0400'Rope' D70B 02 0300'Gem'"),
            expectedEnvelope<GameserverMessageObjectInfo>(244,
                [](auto& M) {
                    auto& Rope = *M.add_objects();
                    Rope.mutable_object()->set_type_id(testids::Plain);
                    // The subtype byte follows the plain type too and is expected as an explicit
                    // 0, so this layout does not vary with the type.
                    Rope.mutable_object()->set_subtype(0);
                    Rope.set_name("Rope");
                    auto& Gem = *M.add_objects();
                    Gem.mutable_object()->set_type_id(testids::Cumulative);
                    Gem.mutable_object()->set_subtype(2);
                    Gem.set_name("Gem");
                }) },
        { "inventory summary", wireBytes("F5 0100 6400 01 0500"),
            expectedEnvelope<GameserverMessagePlayerInventory>(245,
                [](auto& M) {
                    auto& Item = *M.add_items();
                    Item.mutable_object()->set_type_id(testids::Plain);
                    // The single byte after the type id is the subtype 1, and the count is the
                    // separate 16-bit 0500.
                    Item.mutable_object()->set_subtype(1);
                    Item.set_count(5);
                }) },
        { "managed containers", wireBytes("C0 01 02 01 C407 D007 C8 0100 0200"),
            expectedEnvelope<GameserverMessageUpdateManagedContainers>(192,
                [](auto& M) {
                    M.set_use_main_backpack_as_fallback(true);
                    auto& Armors = *M.add_containers();
                    Armors.set_category(CATEGORY_ARMORS);
                    // C407 is 0x07C4, 1988, and D007 is 0x07D0, 2000. The loot container comes
                    // first, and the different values would expose a swap.
                    Armors.set_loot_container_id(1988);
                    Armors.set_obtain_container_id(2000);
                    // An undeclared category is kept for the handler.
                    auto& Unknown = *M.add_containers();
                    // Category C8 (200) is followed by both ids just like a declared one, so the
                    // entry keeps its full five bytes.
                    Unknown.set_loot_container_id(1);
                    Unknown.set_obtain_container_id(2);
                    appendUnknownVarint(
                        *Unknown.mutable_unknown_fields(), ManagedContainerInfo::kCategoryFieldNumber, 200);
                }) },
    });
}

TEST(DepotStashReaders, StashAndDepotSearch)
{
    // In the first case the entry count 0000 is followed at once by 1E00, 30 free slots. A reader
    // that returned early on an empty list would leave these two bytes unread.
    checkMessageCases({
        { "the stash's closing count follows also no entries", wireBytes("29 0000 1E00 EE"),
            expectedEnvelope<GameserverMessageStash>(41, [](auto& M) { M.set_remaining_depot_stash_slots(30); }), 1 },
        { "stash with an entry", wireBytes("29 0100 6400 E8030000 1E00"),
            expectedEnvelope<GameserverMessageStash>(41,
                [](auto& M) {
                    auto& Item = *M.add_stash_items();
                    Item.set_type_id(testids::Plain);
                    // The amount of an entry has four bytes (E8030000, 1000), while the entry
                    // count before it and the free slots after it have two.
                    Item.set_count(1000);
                    M.set_remaining_depot_stash_slots(30);
                }) },
        { "search result: a tier only for the upgradeable type", wireBytes("94 0200 E40C 02 0300 6400 0400"),
            expectedEnvelope<GameserverMessageDepotSearchResult>(148,
                [](auto& M) {
                    auto& Tiered = *M.add_objects();
                    Tiered.mutable_object()->set_type_id(testids::Upgradeable);
                    Tiered.mutable_object()->set_upgrade_tier(2);
                    Tiered.set_count(3);
                    auto& Plain = *M.add_objects();
                    Plain.mutable_object()->set_type_id(testids::Plain);
                    // No tier is set because the bytes after 6400 are already the count 0400.
                    // Taking a tier byte here would shift the count by one byte.
                    Plain.set_count(4);
                }) },
        { "detail list with three zero counts: 2 + 4 + 1 + 4 + 1 + 1 bytes",
            wireBytes("99 6400 00000000 00 00000000 00 00 EE"),
            expectedEnvelope<GameserverMessageDepotSearchDetailList>(153,
                [](auto& M) {
                    M.mutable_object_type()->set_type_id(testids::Plain);
                    // Both totals are expected as explicit zeros, and the three empty lists add
                    // one zero byte apiece, which makes 13 bytes after the message number.
                    M.set_depot_count(0);
                    M.set_inbox_count(0);
                }),
            1 },
        { "detail list of an upgradeable type with one entry in each list",
            wireBytes("99 E40C 01 05000000 01 6400 07000000 01 D70B 03 01 6400 09000000"),
            expectedEnvelope<GameserverMessageDepotSearchDetailList>(153,
                [](auto& M) {
                    M.mutable_object_type()->set_type_id(testids::Upgradeable);
                    M.mutable_object_type()->set_upgrade_tier(1);
                    // The total 5 is a number of its own and not the length of the list after it,
                    // which holds one object. The inbox is the same, with a total of 7 and one
                    // object.
                    M.set_depot_count(5);
                    M.add_depot_objects()->set_id(testids::Plain);
                    M.set_inbox_count(7);
                    auto& Inbox = *M.add_inbox_objects();
                    Inbox.set_id(testids::Cumulative);
                    // The cumulative object has a count byte (03) after its id, kept in an
                    // extension, while the plain object in the depot list is its two id bytes
                    // alone.
                    Inbox.MutableExtension(CumulativeObject::payload)->set_count(3);
                    // A stash entry is a type id with a 32-bit count and not an object, and the
                    // stash has no total before its list.
                    auto& Stash = *M.add_stash_counts();
                    Stash.set_type_id(testids::Plain);
                    Stash.set_count(9);
                }) },
    });
}
