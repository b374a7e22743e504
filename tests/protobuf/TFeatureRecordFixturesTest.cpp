// Hand-computed wire bytes of the feature-area records (the server records of the game features and the
// client requests that answer them), at least one per record family, chosen where mistakes hide: values
// above 2^32, negative numbers as ten-byte varints, doubles and floats, oneofs, and repeated scalars that are written
// unpacked but must also be accepted packed.

#include "ProtocolTestHelpers.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_store.pb.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

namespace {

namespace pb = zarno::protobuf::protocol;
using protocoltest::fromHex;
using protocoltest::toHex;

// Builds a record of one class in code, or parses bytes into that class and serialises the result again.
struct TRecordCodec
{
    // Returns the wire bytes of a freshly filled record. Table entries that only give input bytes
    // leave the fill step out, so for them this would yield the encoding of an empty record.
    std::function<std::string()> Build;
    // Takes raw wire bytes, not hex text, and returns raw wire bytes, or the marker text "<parse
    // failed>" when the class rejects the input.
    std::function<std::string(const std::string&)> Reserialise;
};

// TRecord has to be named at the call: the fill lambdas take auto&, so the compiler cannot deduce
// the record class from them. The default is an empty function, which suits records that are built
// empty and entries that are only parsed.
template <class TRecord> TRecordCodec codec(std::function<void(TRecord&)> Fill = {})
{
    // Fill is captured by value because the parameter is gone once codec returns, while the lambda
    // lives on in the case table.
    return { [Fill] {
                TRecord Record;
                // Calling an empty std::function throws std::bad_function_call, so without this
                // test the records that carry nothing could not be built.
                if (Fill)
                    Fill(Record);
                return Record.SerializeAsString();
            },
        [](const std::string& Bytes) {
            // A new record for each call keeps fields of an earlier parse out of the result.
            TRecord Record;
            // The marker makes a rejected input differ from the expected bytes. An empty string
            // would not do, since that is also the valid encoding of a record with no fields set.
            if (!Record.ParseFromString(Bytes))
                return std::string("<parse failed>");
            // Fields come out in field-number order here, whatever order the input had, with
            // unknown fields after the known ones. That is what makes an exact byte comparison
            // possible.
            return Record.SerializeAsString();
        } };
}

// One record checked in both directions: the filled record must give Hex, and Hex must survive a
// parse and a second serialisation. Hex therefore has to be in the form the serialiser writes:
// ascending field numbers, repeated scalars unpacked, one member per oneof.
struct TBuildCase
{
    const char* Name;
    TRecordCodec Codec;
    // Spaced hex text. It is a std::string rather than a literal because some entries are joined
    // from pieces around MinusOne.
    std::string Hex;
};

// One input whose bytes are valid but not in the form the serialiser writes, so input and output
// need separate columns.
struct TParseCase
{
    const char* Name;
    TRecordCodec Codec;
    // May hold packed lists, several members of one oneof, or fields out of order; TBuildCase::Hex
    // cannot, as it must come back unchanged.
    std::string Input;
    // Worked out by hand from Input; it must not be copied from the output of the code under test,
    // or the case proves nothing.
    std::string Reserialised;
};

// -1 in a 32-bit signed or enum field, sign-extended to ten varint bytes.
const std::string MinusOne = "FF FF FF FF FF FF FF FF FF 01";

} // namespace

// To read the expected bytes, split each tag into field number times 8 plus wire type: 08 is field
// 1 as a varint, 12 is field 2 with a length. A varint holds seven bits per byte, lowest group
// first, with the top bit set on all but the last byte, so AC 02 is 44 + 2 * 128 = 300.
TEST(TFeatureRecordFixturesTest, BuiltRecordsSerialiseToTheHandComputedBytesAndParseBackUnchanged)
{
    // The table is built inside the test body, so the namespace-level MinusOne string is already
    // initialised when entries are joined with it.
    const TBuildCase Cases[] = {
        // chat channels, buddies, exiva options
        { "open own channel: 16-bit id, then the name", codec<pb::GameserverMessageOpenOwnChannel>([](auto& Record) {
             // The name is set first on purpose-neutral ground: setter order has no effect, and
             // the id (field 1) is still written before the name (field 2). 65535 becomes FF FF
             // 03, that is 127 + 127 * 128 + 3 * 16384.
             Record.set_channel_name("ab");
             Record.set_channel_id(65535);
         }),
            "08 FF FF 03 12 02 61 62" },
        { "buddy groups: the groups come before the remaining count",
            codec<pb::GameserverMessageBuddyGroupData>([](auto& Record) {
                // The count is field 2 and the groups are field 1, so the count set first is
                // written last. The added group has no content and still takes two bytes, 0A 00:
                // its tag and a length of zero.
                Record.set_remaining_groups(3);
                Record.add_groups();
            }),
            "0A 00 10 03" },
        { "exiva suppressed carries nothing", codec<pb::GameserverMessageExivaSuppressed>(), "" },
        // outfits, PvP, managed containers
        { "outfit dialog for a show-off socket", codec<pb::GameserverMessageOutfit>([](auto& Record) {
             Record.set_current_summon(65535);
             Record.set_dialog_mode(pb::CONFIGURE_SHOW_OFF_SOCKET);
             Record.set_is_mounted(true);
             // A field set to false is still written, here as 60 00 for field 12. These records
             // track presence, so a set default value differs from a field that was never set.
             Record.set_random_mount(false);
         }),
            "18 FF FF 03 38 05 40 01 60 00" },
        { "outfit memorial: prices above 2^31 and owner lists as strings",
            codec<pb::GameserverMessageOutfitMemorial>([](auto& Record) {
                // 4000000000 fits five varint bytes only as an unsigned field. As a signed 32-bit
                // value it would be negative and would take ten bytes.
                Record.set_full_golden_outfit_cost(4000000000u);
                Record.add_base_golden_outfit_owners("A");
                Record.add_full_token_outfit_owners("B");
            }),
            "18 80 D0 AC F3 0E 22 01 41 7A 01 42" },
        // hunting analytics and trackers
        { "damage taken with element and source", codec<pb::GameserverMessageImpactTracking>([](auto& Record) {
             Record.set_impact_type(pb::IMPACTMESSAGE_DAMAGE_TAKEN);
             Record.set_amount(300);
             Record.set_damage_type(pb::TYPE_AGONY);
             Record.set_source_name("rat");
         }),
            "08 02 10 AC 02 18 0B 22 03 72 61 74" },
        { "quest tracker: complete list with its slots", codec<pb::GameserverMessageTrackQuestflags>([](auto& Record) {
             Record.set_complete_list(true);
             Record.set_remaining_tracking_slots(0);
             // An entry with no fields set still counts as an element of the list and is written
             // as 1A 00, so the reader sees one quest flag and not an empty list.
             Record.add_questflags();
         }),
            "08 01 10 00 1A 00" },
        // houses and highscores
        { "highscores: negative filter and row index as ten-byte varints, world types unpacked",
            codec<pb::GameserverMessageHighscores>([](auto& Record) {
                Record.add_world_types(pb::OPEN_PVP);
                Record.add_world_types(pb::RETRO_HARDCORE_PVP);
                // The value of this enum constant is -1. Enums are encoded like signed integers,
                // so it is sign-extended to 64 bits and takes the ten bytes of MinusOne after the
                // tag 38.
                Record.set_selected_vocation_filter(pb::VOCATION_FILTER_ANY);
                Record.set_selected_entry_index(-1);
                Record.set_value_type(pb::HIGHSCORES_SCORE);
            }),
            "20 00 20 04 38 " + MinusOne + " 68 " + MinusOne + " 78 02" },
        { "static house data: marked house ids unpacked",
            codec<pb::GameserverMessageCyclopediaStaticHouseData>([](auto& Record) {
                Record.set_character_house_value(4294967295u);
                // The two marked lists are separate fields, 8 and 9, with tags 40 and 48. Swapping
                // them would keep the length and change only the tags, which is why the lists have
                // different contents.
                Record.add_house_ids_marked_0(7);
                Record.add_house_ids_marked_1(1);
                Record.add_house_ids_marked_1(300);
            }),
            "08 FF FF FF FF 0F 40 07 48 01 48 AC 02" },
        { "house action result: a bid that was outbidden",
            codec<pb::GameserverMessageCyclopediaHouseActionResult>([](auto& Record) {
                Record.set_action(pb::HOUSE_ACTION_BID);
                // 2001 is 15 * 128 + 81, so the low group 81 (hex 51) gets the continuation bit
                // and becomes D1, followed by 0F.
                Record.set_house_id(2001);
                // Zero is written explicitly as 18 00, so a result without an error can be told
                // from one where the code is absent.
                Record.set_error_code(0);
                Record.set_has_been_outbidden(true);
            }),
            "08 01 10 D1 0F 18 00 20 01" },
        // monster cyclopedia
        { "race: mitigation is a 64-bit double (field 18, two-byte tag)",
            codec<pb::GameserverMessageMonsterCyclopediaRace>([](auto& Record) {
                Record.set_race_id(1);
                Record.set_unlock_state(pb::MONSTER_UNLOCK_UNKOWN);
                // The tag is 18 * 8 + 1 = 145, which exceeds 127 and so needs the two bytes 91 01.
                // 12.5 is hex 4029000000000000 as a double, written lowest byte first, so 29 40
                // ends the eight bytes. A float field would have wire type 5 and four bytes.
                Record.set_mitigation(12.5);
                Record.add_locations("x");
            }),
            "08 01 18 00 91 01 00 00 00 00 00 00 29 40 A2 01 01 78" },
        // character information
        { "deaths page: page numbers after the list, field 16 with a two-byte tag",
            codec<pb::GameserverMessageCyclopediaCharacterInfo>([](auto& Record) {
                Record.set_data_type(pb::CHARACTERINFO_DATA_DEATHS);
                Record.set_error(pb::CHARACTERINFO_ERROR_NO_ERROR);
                Record.set_current_page(2);
                // Field 16 is the first number whose varint tag needs two bytes: 16 * 8 = 128
                // gives 80 01. Field 15 just before it still fits in one, 78.
                Record.set_page_count(3);
                // Added last but written before both page numbers, because the list is field 6.
                Record.add_deaths();
            }),
            "08 03 10 00 32 00 78 02 80 01 03" },
        // bestiary, bosstiary, cyclopedia map
        { "bonus effects: negative points, fully unlocked races unpacked",
            codec<pb::GameserverMessageMonsterCyclopediaBonusEffects>([](auto& Record) {
                Record.set_bonus_points(-1);
                Record.add_fully_unlocked_races(7);
                Record.add_fully_unlocked_races(65535);
            }),
            "08 " + MinusOne + " 20 07 20 FF FF 03" },
        { "map data: two passages in order", codec<pb::GameserverMessageCyclopediaMapData>([](auto& Record) {
             Record.add_passages();
             Record.add_passages();
             // Calling the mutable accessor is enough to mark the submessage as present, which
             // gives 52 00; nothing has to be filled in.
             Record.mutable_player_area();
         }),
            "32 00 32 00 52 00" },
        { "map data: an explored area fraction is a 32-bit float inside the area unlock",
            codec<pb::GameserverMessageCyclopediaMapData>([](auto& Record) {
                // The lengths nest: the area takes 4 bytes for the id and 5 for the fraction, so
                // 09. Its own tag and length add two more, so the enclosing area unlock is 0B, or
                // 11 bytes. Changing the id to a shorter varint would change both lengths.
                auto* Area = Record.mutable_area_unlock()->add_unlocked_areas();
                Area->set_area_id(65535);
                // 0.25 is exact in binary, hex 3E800000, and is written as 00 00 80 3E. A fraction
                // such as 0.1 would bring rounding into the expected bytes.
                Area->set_explored_fraction(0.25f);
            }),
            "12 0B 0A 09 08 FF FF 03 1D 00 00 80 3E" },
        // store purchases
        { "purchase data: confirmation text at field 7",
            codec<pb::GameserverMessageRequestPurchaseData>([](auto& Record) {
                Record.set_offer_id(4294967295u);
                Record.set_offer_type(pb::CONFIRMATION_NEEDED);
                Record.set_confirmation_text("ok");
            }),
            "08 FF FF FF FF 0F 10 06 3A 02 6F 6B" },
        { "credit balance without a balance",
            codec<pb::GameserverMessageCreditBalance>([](auto& Record) { Record.set_balance_valid(false); }), "08 00" },
        // daily reward
        { "reward wall of a running streak", codec<pb::GameserverMessageOpenRewardWall>([](auto& Record) {
             Record.set_opened_at_shrine(true);
             Record.set_next_reward_time(4294967295u);
             Record.set_collectable_state(pb::DAILY_REWARD_NOT_COLLECTABLE);
             // The text "x" is the byte 78, which follows its length 01 in 2A 01 78. It is content
             // here and not a tag, although 78 would also be a valid tag for field 15.
             Record.set_not_collectable_text("x");
             Record.set_streak_state(pb::DAILY_REWARD_STREAK_RUNNING);
             Record.set_jokers_needed(65535);
             Record.set_streak_length(0);
         }),
            "08 01 10 FF FF FF FF 0F 20 02 2A 01 78 30 02 40 FF FF 03 48 00" },
        { "close reward wall carries nothing", codec<pb::GameserverMessageCloseRewardWall>(), "" },
        // prey and hunting tasks
        { "prey slot choosing from the bestiary: races unpacked",
            codec<pb::GameserverMessagePreyData>([](auto& Record) {
                Record.set_slot(2);
                Record.set_state(pb::PREY_STATE_BESTIARY_SELECTION);
                Record.set_time_until_free_list_reroll(0);
                Record.set_automatic_extension(pb::PREY_LOCK_PREY);
                // The races are field 11 (tag 58). Each element repeats the tag, so 1 and 300 give
                // 58 01 58 AC 02, one byte longer than the packed form's tag, length and three
                // bytes would be at greater list sizes.
                Record.add_selectable_races(1);
                Record.add_selectable_races(300);
            }),
            "08 02 10 05 48 00 50 02 58 01 58 AC 02" },
        { "hunting task running", codec<pb::GameserverMessagePreyHuntingTaskData>([](auto& Record) {
             Record.set_slot(0);
             Record.set_state(pb::PREY_HUNTING_TASK_STATE_RUNNING);
             Record.add_races();
             Record.set_big_hunt_amount(true);
             Record.set_amount_to_hunt(65535);
         }),
            "08 00 10 04 22 00 28 01 38 FF FF 03" },
        // imbuing, dialogs, resources
        { "resource balance: the full unsigned 64-bit amount",
            codec<pb::GameserverMessageResourceBalance>([](auto& Record) {
                Record.set_resource_type(pb::RESROUCE_NPC_TRADE_QUEST_FLAG_CURRENCY_AMOUNT);
                // The largest unsigned value has the same ten varint bytes as -1. Only the tag
                // tells them apart: 10 for this unsigned field 2, and 18 for the signed field 3
                // used by the next entry.
                Record.set_amount(UINT64_MAX);
            }),
            "08 3C 10 FF FF FF FF FF FF FF FF FF 01" },
        { "resource balance: negative signed amount", codec<pb::GameserverMessageResourceBalance>([](auto& Record) {
             Record.set_resource_type(pb::RESOURCE_UNSPENT_SKILL_POINTS);
             // Only the signed field is set, so tag 10 must not appear in the output.
             Record.set_signed_amount(-1);
         }),
            "08 50 18 " + MinusOne },
        { "message dialog of the capacity warning", codec<pb::GameserverMessageShowMessageDialog>([](auto& Record) {
             Record.set_dialog_type(pb::MESSAGE_CAPACITY_WARNING);
             // An empty string that was set is still written, as tag 12 and length 00. Leaving the
             // call out would drop both bytes.
             Record.set_message("");
         }),
            "08 46 12 00" },
        // market and object information
        { "market browse of one object kind", codec<pb::GameserverMessageMarketBrowse>([](auto& Record) {
             Record.set_browse_type(pb::SINGLE_OBJECT);
             Record.mutable_object();
             Record.add_sell_offers();
         }),
            "08 03 12 00 22 00" },
        { "market leave carries nothing", codec<pb::GameserverMessageMarketLeave>(), "" },
        // store pages
        { "store home page", codec<pb::GameserverMessageStoreOffers>([](auto& Record) {
             Record.set_category_name("Home");
             Record.set_sort_order(pb::STORE_SORT_ORDER_NEWEST);
             Record.add_filter_tags("a");
             Record.add_filter_tags("b");
             // An empty active tag is present as 2A 00, separate from the filter tag list, whose
             // two elements each repeat the tag 22.
             Record.set_active_filter_tag("");
             Record.set_featured_offer_display_time(255);
         }),
            "0A 04 48 6F 6D 65 18 03 22 01 61 22 01 62 2A 00 48 FF 01" },
        // quest log and modal dialogs
        { "modal dialog", codec<pb::GameserverMessageShowModalDialog>([](auto& Record) {
             Record.set_dialog_id(4294967295u);
             Record.set_title("T");
             Record.set_text("");
             Record.add_buttons();
             Record.set_default_escape_button(1);
             // Button 0 is written as 38 00, so it stays distinct from a dialog that names no
             // enter button.
             Record.set_default_enter_button(0);
             Record.set_dialog_flag(true);
         }),
            "08 FF FF FF FF 0F 12 01 54 1A 00 22 00 30 01 38 00 40 01" },
        // time, channel events, sound
        { "time of day 23:59", codec<pb::GameserverMessageZarnoTime>([](auto& Record) {
             Record.set_hour(23);
             Record.set_minute(59);
         }),
            "08 17 10 3B" },
        { "sound trigger: music member of the oneof", codec<pb::GameserverMessageSoundTrigger>([](auto& Record) {
             Record.set_type(pb::SOUND_TRIGGER_TYPE_MUSIC_TEMPLATE);
             // This value must vanish: the stream id and the music template id share a oneof, so
             // the next setter clears field 2 and no 10 05 appears in the expected bytes.
             Record.set_ambience_stream_id(5);
             Record.set_music_template_id(300);
         }),
            "08 01 18 AC 02" },

        // objects, looks and containers
        { "move of a full stack", codec<pb::GameclientMessageMoveObject>([](auto& Record) {
             Record.mutable_source();
             Record.mutable_object();
             Record.mutable_destination();
             Record.set_amount(255);
         }),
            "0A 00 12 00 1A 00 20 FF 01" },
        { "inspect an object of the partner's trade offer", codec<pb::GameclientMessageInspectObject>([](auto& Record) {
             Record.set_location(pb::LOCATION_IDENTIFIER_SAFE_TRADE);
             Record.set_trade_side(pb::TRADE_SIDE_COUNTER_OFFER);
             Record.set_index(3);
         }),
            "08 02 20 01 28 03" },
        { "inspect player: own setting without a creature", codec<pb::GameclientMessageInspectPlayer>([](auto& Record) {
             // The creature is left unset, so the output starts at field 2 with 10 07 and has
             // nothing for field 1.
             Record.set_command(pb::INSPECT_PLAYER_COMMAND_UNSET_ALLOW_ALL);
         }),
            "10 07" },
        // combat and party
        { "tactics", codec<pb::GameclientMessageSetTactics>([](auto& Record) {
             Record.set_attack_mode(pb::ATTACK_MODE_DEFENSIVE);
             Record.set_chase_opponents(true);
             Record.set_secure_mode(false);
             Record.set_pvp_mode(pb::TACTICS_PVP_MODE_RED_FIST);
         }),
            "08 03 10 01 18 00 20 03" },
        { "attack with the full 32-bit id twice", codec<pb::GameclientMessageAttack>([](auto& Record) {
             Record.set_creature_id(4294967295u);
             Record.set_check_id(4294967295u);
         }),
            "08 FF FF FF FF 0F 10 FF FF FF FF 0F" },
        { "stop attacking: both zero fields are present", codec<pb::GameclientMessageAttack>([](auto& Record) {
             // Presence matters here too: without the two setters the record would serialise to no
             // bytes at all instead of 08 00 10 00.
             Record.set_creature_id(0);
             Record.set_check_id(0);
         }),
            "08 00 10 00" },
        // trade
        { "buy 10000 pieces", codec<pb::GameclientMessageBuyObject>([](auto& Record) {
             Record.mutable_object();
             // 10000 is 78 * 128 + 16, so the bytes are 90 (16 with the continuation bit) and 4E
             // (78).
             Record.set_amount(10000);
             Record.set_ignore_capacity(true);
             Record.set_buy_in_backpacks(false);
         }),
            "0A 00 10 90 4E 18 01 20 00" },
        { "look at the partner's offer", codec<pb::GameclientMessageLookTrade>([](auto& Record) {
             Record.set_trade_side(pb::TRADE_SIDE_COUNTER_OFFER);
             Record.set_index(255);
         }),
            "08 01 10 FF 01" },
        // stash, depot search, quick loot
        { "quick-loot white list unpacked", codec<pb::GameclientMessageQuickLootBlackWhitelist>([](auto& Record) {
             Record.set_list_type(pb::LOOT_LIST_TYPE_WHITELIST);
             Record.add_type_ids(1);
             Record.add_type_ids(65535);
         }),
            "08 01 10 01 10 FF FF 03" },
        { "retrieve from the stash: amount with 32 bits", codec<pb::GameclientMessageStashAction>([](auto& Record) {
             Record.set_action(pb::STASH_ACTION_RETRIEVE);
             Record.mutable_object();
             Record.set_amount(4294967295u);
             Record.set_retrieve_source(pb::STASH_RETRIEVE_SOURCE_DEPOT_SEARCH);
         }),
            "08 03 1A 00 20 FF FF FF FF 0F 28 01" },
        { "open the obtain container of the last category",
            codec<pb::GameclientMessageManagedContainer>([](auto& Record) {
                Record.set_action(pb::OBTAIN_CONTAINER_OPEN);
                Record.set_category(pb::CATEGORY_DEFAULT);
            }),
            "08 06 10 1F" },
        // cyclopedia, progression, tracking
        { "house bid above 2^32", codec<pb::GameclientMessageCyclopediaHouseAction>([](auto& Record) {
             Record.set_action(pb::HOUSE_ACTION_BID);
             Record.set_house_id(5);
             // 2^32 + 1 becomes 81 80 80 80 10: the low group is 1, and the last group 16 stands
             // for 16 * 2^28 = 2^32. A field cut to 32 bits would leave just 1, so the low bit
             // shows truncation as clearly as the missing high part.
             Record.set_amount(4294967297ull);
         }),
            "08 01 18 05 20 81 80 80 80 10" },
        { "skill wheel: slot points unpacked, one gem", codec<pb::GameclientMessageApplySkillWheel>([](auto& Record) {
             // A zero element of a repeated field is always written. Dropping it would shift the
             // later points to another position in the list.
             Record.add_slot_points(0);
             Record.add_slot_points(65535);
             Record.set_gem_3(255);
         }),
            "08 00 08 FF FF 03 20 FF 01" },
        // party hunt, team finder, friends, highscores, outfit
        { "highscores request: any vocation and a negative category as ten-byte varints",
            codec<pb::GameclientMessageHighscores>([](auto& Record) {
                Record.set_request_type(pb::HIGHSCORES_REQUEST_REGULAR);
                Record.set_vocation(pb::VOCATION_FILTER_ANY);
                // Category and vocation both carry -1, so only the tags 20 and 18 show which is
                // which.
                Record.set_category(-1);
                Record.add_world_types(pb::OPTIONAL_PVP);
                Record.add_world_types(pb::RETRO_OPEN_PVP);
                Record.set_page(7);
                Record.set_entries_per_page(20);
            }),
            "08 00 18 " + MinusOne + " 20 " + MinusOne + " 28 01 28 03 38 07 40 14" },
        { "friend system: change a badge", codec<pb::GameclientMessageFriendSystemAction>([](auto& Record) {
             Record.set_action(pb::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
             Record.set_badge_id(4294967295u);
             Record.set_visible(false);
         }),
            "08 0D 28 FF FF FF FF 0F 30 00" },
        // outfit, mount, podium, hireling
        { "hireling outfit: 32-bit hireling id in the oneof", codec<pb::GameclientMessageSetOutfit>([](auto& Record) {
             Record.set_type(pb::SETOUTFIT_HIRELING);
             Record.mutable_outfit();
             // Sets a member of the same oneof as the hireling id and is cleared by the next line,
             // so no 1A 00 is expected. The outfit itself lies outside the oneof and keeps its 12
             // 00.
             Record.mutable_player_data();
             Record.set_hireling_id(4294967295u);
         }),
            "08 01 12 00 20 FF FF FF FF 0F" },
        { "dismount writes the false flag",
            codec<pb::GameclientMessageMount>([](auto& Record) { Record.set_mounted(false); }), "08 00" },
        // imbuing, gem atelier, forge, prey
        { "reveal a greater gem", codec<pb::GameclientMessageGemAtelier>([](auto& Record) {
             Record.set_action(pb::GEM_ATELIER_PLAYER_ACTION_REVEAL);
             // Cleared again when the quality is set, as both belong to one oneof; the expected
             // bytes go straight from field 1 to field 3.
             Record.set_gem_index(4);
             Record.set_quality(pb::GEM_QUALITY_GREATER);
         }),
            "08 01 18 02" },
        { "convergence transfer", codec<pb::GameclientMessageExaltationAction>([](auto& Record) {
             Record.set_action(pb::EXALTATION_ACTION_TRANSFER);
             Record.set_object_type_id(65535);
             Record.set_upgrade_tier(10);
             Record.set_second_object_type_id(1);
             Record.set_convergence(true);
         }),
            "08 01 10 FF FF 03 18 0A 20 01 38 01" },
        // cyclopedia requests
        { "donation above 2^32", codec<pb::GameclientMessageCyclopediaMapAction>([](auto& Record) {
             Record.set_donation_area_id(3);
             // 2^32 has zeros in its low 32 bits, so a field of only 32 bits would turn this
             // amount into 0.
             Record.set_donation_amount(4294967296ull);
         }),
            "10 03 18 80 80 80 80 10" },
        { "bestiary races search: race ids unpacked",
            codec<pb::GameclientMessageOpenMonsterCyclopediaMonsters>([](auto& Record) {
                Record.set_search_type(pb::MONSTER_SEARCH_RACEID);
                Record.add_race_ids(1);
                Record.add_race_ids(65535);
            }),
            "08 01 18 01 18 FF FF 03" },
        // VIP list and news
        { "news read without choosing it", codec<pb::GameclientMessageMarkGameNewsAsRead>([](auto& Record) {
             Record.set_news_id(4294967295u);
             Record.set_selected_actively(false);
         }),
            "08 FF FF FF FF 0F 10 00" },
        { "buddy group: the last member set wins", codec<pb::GameclientMessageBuddyGroup>([](auto& Record) {
             Record.mutable_add();
             // Setting this member removes the add message set just before. Only 1A 00 (field 3)
             // is left, and 0A 00 would mean that both were kept.
             Record.mutable_remove();
         }),
            "1A 00" },
        // market
        { "market sell offer with a 64-bit piece price", codec<pb::GameclientMessageMarketCreate>([](auto& Record) {
             Record.set_offer_type(pb::OFFER_TYPE_SELL);
             Record.mutable_object();
             Record.set_amount(65535);
             // The price is 2^40. Five empty groups of seven bits cover 2^35, so they give five
             // bytes 80, and the last byte 20 (32) supplies 32 * 2^35.
             Record.set_piece_price(1099511627776ull);
             Record.set_anonymous(true);
         }),
            "08 01 12 00 18 FF FF 03 20 80 80 80 80 80 20 28 01" },
        // store and daily reward
        { "buy a hireling: sex and the main-character field 9",
            codec<pb::GameclientMessageBuyStoreOffer>([](auto& Record) {
                Record.set_offer_id(1);
                Record.set_offer_type(pb::HIRELING);
                Record.set_name("Bob");
                Record.set_sex(pb::CREATURE_SEX_FEMALE);
                Record.set_main_character("M");
            }),
            "08 01 10 03 1A 03 42 6F 62 28 02 4A 01 4D" },
        { "store event: the sort order replaces the filter", codec<pb::GameclientMessageStoreEvent>([](auto& Record) {
             Record.set_event_type(pb::STORE_EVENT_TYPE_SORT_USED);
             // Shares a oneof with the sort order, so the text is discarded and its bytes 1A 01 78
             // must not be in the result.
             Record.set_filter("x");
             Record.set_sort_order(pb::STORE_SORT_ORDER_NAME);
         }),
            "08 02 20 02" },
        // reports, quest log, greeting, modal dialog
        { "rule violation report keeps a reason outside the named ones",
            codec<pb::GameclientMessageRuleViolationReport>([](auto& Record) {
                Record.set_report_type(pb::RULEVIOLATION_TEXT_REPORT);
                // The field takes a plain integer, so 99 (hex 63) is stored and written as it
                // stands. An enum field could move an undeclared number to the unknown fields when
                // parsing.
                Record.set_reason(99);
                Record.set_text_id(4294967295u);
            }),
            "08 04 10 63 40 FF FF FF FF 0F" },
        { "answer of a dialog without a valid button or choice",
            codec<pb::GameclientMessageAnswerModalDialog>([](auto& Record) {
                Record.set_dialog_id(1);
                // 255 needs two varint bytes, FF 01, because one byte carries no more than 127.
                Record.set_button_id(255);
                Record.set_choice_id(255);
            }),
            "08 01 10 FF 01 18 FF 01" },
    };

    for (const TBuildCase& Case : Cases) {
        // Adds the case name to the message of a failed check; without it, a failure in this loop
        // would show only the bytes and not the entry.
        SCOPED_TRACE(Case.Name);
        // Both sides go through toHex, so the spacing or letter case of the table text cannot
        // cause a mismatch, and a failure prints readable bytes. EXPECT lets the remaining cases
        // run after one fails.
        EXPECT_EQ(toHex(Case.Codec.Build()), toHex(fromHex(Case.Hex)));
        // Repeats the comparison from the parsing side. A field the class does not know would come
        // back through the unknown fields and might still match here, so the build check above is
        // what ties the bytes to named fields.
        EXPECT_EQ(toHex(Case.Codec.Reserialise(fromHex(Case.Hex))), toHex(fromHex(Case.Hex)));
    }
}

// Covers input that other writers may send and the form it takes after a round trip. Just
// Reserialise is used, so a wrong field name behind a number would not be noticed here; the build
// cases cover that.
TEST(TFeatureRecordFixturesTest, ParsedInputIsNormalisedOnSerialising)
{
    // In the first entry, tag 4A is field 9 with a length of 3, holding 01 and AC 02. On output
    // each value gets its own varint tag for the same field, 48, so the result is 48 01 48 AC 02.
    // The tag changes because the wire type does, not the field number.
    const TParseCase Cases[] = {
        // Repeated scalars arrive packed and leave unpacked.
        { "house ids packed", codec<pb::GameserverMessageCyclopediaStaticHouseData>(), "4A 03 01 AC 02",
            "48 01 48 AC 02" },
        { "fully unlocked races packed", codec<pb::GameserverMessageMonsterCyclopediaBonusEffects>(),
            "22 04 07 FF FF 03", "20 07 20 FF FF 03" },
        { "selectable prey races packed", codec<pb::GameserverMessagePreyData>(), "5A 03 01 AC 02", "58 01 58 AC 02" },
        { "world types packed", codec<pb::GameserverMessageHighscores>(), "22 02 00 04", "20 00 20 04" },
        { "quick-loot type ids packed", codec<pb::GameclientMessageQuickLootBlackWhitelist>(), "12 04 01 FF FF 03",
            "10 01 10 FF FF 03" },
        { "skill wheel points packed", codec<pb::GameclientMessageApplySkillWheel>(), "0A 02 00 00", "08 00 08 00" },
        { "tracked quest flags packed", codec<pb::GameclientMessageTrackQuestflags>(), "0A 03 05 AC 02",
            "08 05 08 AC 02" },
        { "bestiary race ids packed", codec<pb::GameclientMessageOpenMonsterCyclopediaMonsters>(), "1A 03 01 AC 02",
            "18 01 18 AC 02" },
        { "requested world types packed", codec<pb::GameclientMessageHighscores>(), "2A 02 01 03", "28 01 28 03" },
        // A packed enum list drops an undeclared value into the unknown fields, after the known ones.
        { "world type 5 inside a packed list", codec<pb::GameclientMessageHighscores>(), "2A 03 01 05 03",
            "28 01 28 03 28 05" },
        // Of several oneof members on the wire the last one stays.
        { "sound trigger with ambience then numeric sound", codec<pb::GameserverMessageSoundTrigger>(), "10 05 20 07",
            "20 07" },
        { "outfit with player data then socket data", codec<pb::GameclientMessageSetOutfit>(), "1A 00 2A 00", "2A 00" },
        { "gem atelier with index then quality", codec<pb::GameclientMessageGemAtelier>(), "10 05 18 01", "18 01" },
        { "buddy group with add then remove", codec<pb::GameclientMessageBuddyGroup>(), "0A 00 1A 00", "1A 00" },
        { "store event with filter then duration", codec<pb::GameclientMessageStoreEvent>(), "1A 01 78 30 05",
            "30 05" },
        { "bug report with position then typo", codec<pb::GameclientMessageBugReport>(), "1A 00 22 00", "22 00" },
        // Numbers that are not used stay unknown fields and are written after the known ones.
        { "purchase data fields 4 and 5", codec<pb::GameserverMessageRequestPurchaseData>(), "20 01 2A 00 08 02",
            "08 02 20 01 2A 00" },
        { "store purchase fields 6 to 8", codec<pb::GameclientMessageBuyStoreOffer>(), "30 01 3A 00 40 02 08 07",
            "08 07 30 01 3A 00 40 02" },
        // A bool reads any non-zero varint as true and writes 1.
        { "bool from a large varint", codec<pb::GameclientMessageShareExperience>(), "08 FF 01", "08 01" },
    };

    for (const TParseCase& Case : Cases) {
        SCOPED_TRACE(Case.Name);
        // A rejected input shows up here as the hex of the parse-failure marker, which matches
        // none of the expected values.
        EXPECT_EQ(toHex(Case.Codec.Reserialise(fromHex(Case.Input))), toHex(fromHex(Case.Reserialised)));
    }
}
