/*
 * Fills client messages for progression features such as the forge, houses, prey and the
 * cyclopedia, and checks the exact bytes each one is written as. An expectLayouts row holds a
 * label, a factory that builds the filled envelope, and the expected hex, in which the first byte
 * is the message type and spaces part the fields. Numbers go out low byte first, and strings
 * follow a two-byte length. The shared builders set more fields than a single action sends, so a
 * field written for the wrong action shows up as surplus bytes. expectRefusals covers counts and
 * values too large or too small for their place.
 */
#include "ClientLayoutTable.h"

#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/gameclient_session.pb.h"
#include "protobuf/payload_party_hunt.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

#include <string>

using namespace zarno::protobuf::protocol;

namespace {

// Gives the four parts consecutive values, so two swapped parts would change the hex. First = 5
// yields 05060708, and callers use 1, 5 and 9 so that the outfit's colours can't be mistaken for a
// mount's.
void fillColours(OutfitColor& Colours, quint32 First)
{
    Colours.set_head(First);
    Colours.set_torso(First + 1);
    Colours.set_legs(First + 2);
    Colours.set_detail(First + 3);
}

// Every target of the choice is filled in turn; the record keeps the last, the one after Kind's own when Kind
// names another.
std::function<TLayoutEnvelope()> setOutfit(ESetoutfit Kind, int ChosenTarget)
{
    // Both arguments are captured by value because the returned function runs after setOutfit has
    // returned. Kind sets the type that is sent and ChosenTarget separately sets which target
    // holds data, so a row can make the two disagree.
    return with<GameclientMessageSetOutfit>([Kind, ChosenTarget](auto& M) {
        M.set_type(Kind);
        M.mutable_outfit()->set_outfit_id(0x80);
        fillColours(*M.mutable_outfit()->mutable_colors(), 1);
        M.mutable_outfit()->set_addons(3);
        // 3 fills the player data, 4 the hireling id and 5 the show-off socket. Any other number
        // leaves all three unset.
        if (ChosenTarget == 3) {
            MountAndSummonOutfitData* pPlayer = M.mutable_player_data();
            pPlayer->set_mount_id(0x0102);
            fillColours(*pPlayer->mutable_mount_color(), 5);
            pPlayer->set_mounted(true);
            pPlayer->set_summon_id(0x0304);
        } else if (ChosenTarget == 4) {
            // With SETOUTFIT_HIRELING this ends the record as 04030201. With SETOUTFIT_PLAYER the
            // id isn't sent at all, and the player fields go out as zeros instead.
            M.set_hireling_id(0x01020304);
        } else if (ChosenTarget == 5) {
            ShowOffSocketData* pSocket = M.mutable_show_off_socket_data();
            *pSocket->mutable_target()->mutable_coordinate() = coordinateOf(100, 200, 7);
            // The wire order differs from the order of these calls: after the coordinate comes the
            // type id (0b0a), and then the stack position (02).
            pSocket->mutable_target()->set_stack_position(2);
            pSocket->mutable_target()->set_type_id(0x0A0B);
            pSocket->set_mount_id(0x0102);
            fillColours(*pSocket->mutable_mount_color(), 9);
            pSocket->set_direction(CREATURE_DIRECTION_SOUTH);
            pSocket->set_show_socket(true);
        }
    });
}

// Sets the same fields for every action, which leaves the choice of bytes to Action and
// Convergence. The success chance flag is true here, yet it appears in just one of the four rows
// that use this builder, the fuse without convergence.
std::function<TLayoutEnvelope()> exaltation(EExaltationAction Action, bool Convergence)
{
    return with<GameclientMessageExaltationAction>([Action, Convergence](auto& M) {
        M.set_action(Action);
        M.set_object_type_id(0x0102);
        M.set_upgrade_tier(3);
        M.set_second_object_type_id(0x0304);
        M.set_increase_success_chance(true);
        M.set_convergence(Convergence);
    });
}

// Fills every field that some house action needs. The values are distinct, so the hex tells which
// were picked and in what order: a transfer sends house, date, new owner and amount, while a
// cancelled transfer sends the house alone.
std::function<TLayoutEnvelope()> houseAction(EHouseAction Action)
{
    return with<GameclientMessageCyclopediaHouseAction>([Action](auto& M) {
        M.set_action(Action);
        M.set_town_name("Arden");
        M.set_house_id(0x0A);
        // Eight different bytes prove both the 64-bit width and the byte order: the amount goes
        // out as 0807060504030201.
        M.set_amount(0x0102030405060708);
        M.set_date(0x0B);
        M.set_new_owner("Ilvo");
    });
}

// Takes the number of slots so that the same builder serves the valid case of 36 and the refused
// cases of 0, 35 and 37. Each slot's value is its own index, which makes a shifted or swapped slot
// visible.
std::function<TLayoutEnvelope()> skillWheel(int Slots)
{
    return with<GameclientMessageApplySkillWheel>([Slots](auto& M) {
        for (int Slot = 0; Slot < Slots; ++Slot) {
            M.add_slot_points(static_cast<quint32>(Slot));
        }
        // Gem 1 has a value, gem 3 has an explicit zero, and the other two are left unset. An
        // explicit zero must still count as present: it is written as 0100, whereas an unset gem
        // is a lone 00.
        M.set_gem_1(3);
        M.set_gem_3(0);
    });
}

} // namespace

TEST(ClientProgressionLayouts, SkillWheelWritesThirtySixSlotsThenFourFlags)
{
    // 36 little-endian slot values 0..35, then present 3, absent, present 0, absent.
    std::string Slots;
    // Each value becomes one hex byte followed by a zero high byte, so slot 35 gives 2300. This
    // works while the values stay below 256.
    for (int Slot = 0; Slot < 36; ++Slot) {
        Slots += QByteArray(1, static_cast<char>(Slot)).toHex().toStdString() + "00";
    }
    // No count stands between the type byte and the slots. The gem flags are found by position
    // alone, after 72 bytes of slots, which is why any number other than 36 has to be refused.
    const std::string Expected = "62" + Slots + "0103 00 0100 00";
    // The row receives a pointer into Expected, so that string has to outlive the call.
    expectLayouts({ { "APPLYSKILLWHEEL", skillWheel(36), Expected.c_str() } });
}

TEST(ClientProgressionLayouts, ForgeHousesAndPartyHunt)
{
    // The first byte after the type is the action in the forge, house and party hunt rows, and it
    // decides what follows. The reset row adds a price that must not be sent, because its action
    // byte is 00 and nothing comes after it.
    expectLayouts({
        { "fuse with convergence: six bytes after the action", exaltation(EXALTATION_ACTION_FUSE, true),
            "bf 00 01 0201 03 0403" },
        { "fuse without convergence: eight", exaltation(EXALTATION_ACTION_FUSE, false), "bf 00 00 0201 03 0403 01 00" },
        { "transfer without convergence has no chance bools", exaltation(EXALTATION_ACTION_TRANSFER, false),
            "bf 01 00 0201 03 0403" },
        { "create slivers", exaltation(EXALTATION_ACTION_CREATE_SLIVERS, false), "bf 02" },
        { "OPENEXALTATIONHISTORY", with<GameclientMessageOpenExaltationHistory>([](auto& M) {
             // The page takes two bytes (0200) but the page size takes one (14, which is 20).
             M.set_page(2);
             M.set_entries_per_page(20);
         }),
            "c0 0200 14" },
        { "house data by town", houseAction(HOUSE_ACTION_REQUESTHOUSEDATA), "ad 00 0500 417264656e" },
        { "house bid", houseAction(HOUSE_ACTION_BID), "ad 01 0a000000 0807060504030201" },
        { "house move out", houseAction(HOUSE_ACTION_MOVEOUT), "ad 02 0a000000 0b000000" },
        { "house transfer", houseAction(HOUSE_ACTION_TRANSFER),
            "ad 03 0a000000 0b000000 0400 496c766f 0807060504030201" },
        { "house transfer cancelled", houseAction(HOUSE_ACTION_CANCELTRANSFER), "ad 05 0a000000" },
        { "party hunt prices", with<GameclientMessagePartyHuntAnalyser>([](auto& M) {
             M.set_action(PARTY_HUNT_ACTION_UPDATE_PRICES);
             // The list starts with a two-byte count, 0100. Each entry is then a two-byte type,
             // 300 = 0x012C giving 2c01, and an eight-byte price.
             PartyLootPrice* pPrice = M.add_prices();
             pPrice->set_appearance_type_id(300);
             pPrice->set_price(5);
         }),
            "2b 02 0100 2c01 0500000000000000" },
        { "party hunt price mode", with<GameclientMessagePartyHuntAnalyser>([](auto& M) {
             M.set_action(PARTY_HUNT_ACTION_SET_PRICE_MODE);
             M.set_price_mode(PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
         }),
            "2b 01 01" },
        { "party hunt reset", with<GameclientMessagePartyHuntAnalyser>([](auto& M) { M.add_prices(); }), "2b 00" },
        { "EDITBOSSSLOT", with<GameclientMessageEditBossSlot>([](auto& M) {
             // The slot takes one byte, while the boss race takes four, unlike the two-byte race
             // ids in the prey and bestiary rows.
             M.set_slot(1);
             M.set_boss_race_id(0x0304);
         }),
            "b0 01 04030000" },
    });
}

TEST(ClientProgressionLayouts, OutfitsMountsAndImbuing)
{
    // The first two rows have the same type and differ in which target is filled. The second shows
    // that missing player data is written as zeros at full length, so the record keeps its size.
    // The closing 00 of both comes from nothing that setOutfit sets.
    expectLayouts({
        { "player outfit", setOutfit(SETOUTFIT_PLAYER, 3), "d3 00 8000 01020304 03 0201 05060708 01 0403 00" },
        { "player outfit, the choice on the hireling", setOutfit(SETOUTFIT_PLAYER, 4),
            "d3 00 8000 01020304 03 0000 00000000 00 0000 00" },
        { "hireling outfit", setOutfit(SETOUTFIT_HIRELING, 4), "d3 01 8000 01020304 03 04030201" },
        { "show-off socket", setOutfit(SETOUTFIT_SHOW_OFF_SOCKET, 5),
            "d3 02 8000 01020304 03 6400 c800 07 0b0a 02 0201 090a0b0c 02 01" },
        { "GETOUTFIT for the player", with<GameclientMessageGetOutfit>([](auto& M) { M.set_try_on_id(5); }), "d2 00" },
        { "GETOUTFIT trying one on", with<GameclientMessageGetOutfit>([](auto& M) {
             // The mode decides which id follows: a two-byte try-on id for modes 1 and 3, and a
             // four-byte hireling id for mode 2. In the player row the mode is left at its
             // default, and the try-on id is dropped.
             M.set_mode(GETOUTFIT_TRY_PLAYER_OUTFIT_MOUNT);
             M.set_try_on_id(0x0102);
         }),
            "d2 01 0201" },
        { "GETOUTFIT for a hireling", with<GameclientMessageGetOutfit>([](auto& M) {
             M.set_mode(GETOUTFIT_SELECT_FOR_HIRELING);
             M.set_hireling_id(0x01020304);
         }),
            "d2 02 04030201" },
        { "GETOUTFIT trying one on a hireling", with<GameclientMessageGetOutfit>([](auto& M) {
             M.set_mode(GETOUTFIT_TRY_HIRELING_OUTFIT);
             M.set_try_on_id(0x0102);
         }),
            "d2 03 0201" },
        { "MOUNT", with<GameclientMessageMount>([](auto& M) { M.set_mounted(true); }), "d4 01" },
        { "APPLYIMBUEMENT", with<GameclientMessageApplyImbuement>([](auto& M) {
             // The slot and the charm flag take one byte each, with a four-byte imbuement id
             // between them.
             M.set_slot(1);
             M.set_imbuement_id(0x0102);
             M.set_use_protection_charm(true);
         }),
            "d5 01 02010000 01" },
        { "APPLYCLEARINGCHARM", with<GameclientMessageApplyClearingCharm>([](auto& M) { M.set_slot(2); }), "d6 02" },
        { "TRACKIMBUEMENTS", with<GameclientMessageTrackImbuements>([](auto& M) { M.set_enabled(true); }), "60 01" },
        { "REQUESTSKILLWHEEL", with<GameclientMessageRequestSkillWheel>([](auto& M) { M.set_creature_id(0x10); }),
            "61 10000000" },
        { "reveal a greater gem", with<GameclientMessageGemAtelier>([](auto& M) {
             // One byte follows the action, taken from the quality for a reveal and from the gem
             // index for destroy and lock. If the other one was set, as in the two "the choice on"
             // rows, that byte is 00 and not the value that was set.
             M.set_action(GEM_ATELIER_PLAYER_ACTION_REVEAL);
             M.set_quality(GEM_QUALITY_GREATER);
         }),
            "e7 01 02" },
        { "reveal, the choice on the gem index", with<GameclientMessageGemAtelier>([](auto& M) {
             M.set_action(GEM_ATELIER_PLAYER_ACTION_REVEAL);
             M.set_gem_index(4);
         }),
            "e7 01 00" },
        { "destroy gem 4", with<GameclientMessageGemAtelier>([](auto& M) { M.set_gem_index(4); }), "e7 00 04" },
        { "lock, the choice on the quality", with<GameclientMessageGemAtelier>([](auto& M) {
             M.set_action(GEM_ATELIER_PLAYER_ACTION_TOGGLE_GEM_LOCK);
             M.set_quality(GEM_QUALITY_GREATER);
         }),
            "e7 03 00" },
    });
}

TEST(ClientProgressionLayouts, PreyRewardsQuestsAndCyclopedia)
{
    expectLayouts({
        { "prey list reroll", with<GameclientMessagePreyAction>([](auto& M) { M.set_slot(1); }), "eb 01 00" },
        { "prey from list", with<GameclientMessagePreyAction>([](auto& M) {
             // The last part depends on the action: a one-byte list index here, a two-byte race
             // for the bestiary choice, a one-byte extend type for auto extend, and nothing for a
             // reroll.
             M.set_slot(1);
             M.set_action(PREY_SELECT_MONSTER_FROM_LIST);
             M.set_list_index(3);
         }),
            "eb 01 02 03" },
        { "prey from bestiary", with<GameclientMessagePreyAction>([](auto& M) {
             M.set_action(PREY_SELECT_BESTIARY_MONSTER);
             M.set_race_id(0x0102);
         }),
            "eb 00 04 0201" },
        { "prey auto extend", with<GameclientMessagePreyAction>([](auto& M) {
             M.set_action(PREY_SET_AUTO_PREY_EXTEND_TYPE);
             M.set_auto_extend(PREY_LOCK_PREY);
         }),
            "eb 00 05 02" },
        { "hunting task start", with<GameclientMessagePreyHuntingTaskAction>([](auto& M) {
             // Starting a task sends the amount flag and the race. The claim row sets a race too,
             // but its record stops after the action.
             M.set_slot(1);
             M.set_action(PREY_HUNTING_TASK_START_TASK);
             M.set_big_amount(true);
             M.set_race_id(0x0102);
         }),
            "ba 01 03 01 0201" },
        { "hunting task claim", with<GameclientMessagePreyHuntingTaskAction>([](auto& M) {
             M.set_action(PREY_HUNTING_TASK_CLAIM_REWARD);
             M.set_race_id(0x0102);
         }),
            "ba 00 05" },
        { "COLLECTDAILYREWARD", with<GameclientMessageCollectDailyReward>([](auto& M) {
             M.set_use_instant_access(true);
             // Each object is written as a two-byte id and a one-byte amount, after a one-byte
             // count. The second entry has no object, so its id goes out as 0000 and the entry
             // still counts.
             DailyRewardObjectInfo* pFirst = M.add_objects();
             pFirst->mutable_object()->set_id(0x0BB8);
             pFirst->set_name("never sent");
             pFirst->set_amount(2);
             M.add_objects()->set_amount(1);
         }),
            "da 01 02 b80b 02 0000 01" },
        { "TRACKQUESTFLAGS", with<GameclientMessageTrackQuestflags>([](auto& M) {
             M.add_questflag_ids(1);
             M.add_questflag_ids(0x0102);
         }),
            "d0 02 0100 0201" },
        { "TRACKQUESTFLAGS none", with<GameclientMessageTrackQuestflags>([](auto&) {}), "d0 00" },
        { "GETQUESTLINE", with<GameclientMessageGetQuestLine>([](auto& M) { M.set_quest_line_id(0x0102); }),
            "f1 0201" },
        { "TRACKBESTIARYRACE", with<GameclientMessageTrackBestiaryRace>([](auto& M) {
             M.set_race_id(0x0102);
             M.set_track(true);
         }),
            "2a 0201 01" },
        { "map reset then donation", with<GameclientMessageCyclopediaMapAction>([](auto& M) {
             // Both parts may be present. The reset goes first, marked 00, and the donation
             // follows, marked 01. 0xFFFFFFFF is the largest amount that fits in the four bytes.
             M.set_reset_area_id(5);
             M.set_donation_area_id(7);
             M.set_donation_amount(0xFFFFFFFF);
         }),
            "db 00 0500 01 0700 ffffffff" },
        { "map reset of area 0", with<GameclientMessageCyclopediaMapAction>([](auto& M) { M.set_reset_area_id(0); }),
            "db 00 0000" },
        { "map donation alone", with<GameclientMessageCyclopediaMapAction>([](auto& M) {
             M.set_donation_area_id(7);
             M.set_donation_amount(1000);
         }),
            "db 01 0700 e8030000" },
        { "map action with neither", with<GameclientMessageCyclopediaMapAction>([](auto&) {}), "db" },
        { "monsters by classification", with<GameclientMessageOpenMonsterCyclopediaMonsters>([](auto& M) {
             // The search type is left at its default, so the classification is sent and the race
             // id added below is not. The next row switches the type and sends a two-byte count
             // with the ids.
             M.set_classification("Orcs");
             M.add_race_ids(1);
         }),
            "e2 00 0400 4f726373" },
        { "monsters by race", with<GameclientMessageOpenMonsterCyclopediaMonsters>([](auto& M) {
             M.set_search_type(MONSTER_SEARCH_RACEID);
             M.add_race_ids(1);
             M.add_race_ids(0x0102);
         }),
            "e2 01 0200 0100 0201" },
        { "OPENMONSTERCYCLOPEDIARACE",
            with<GameclientMessageOpenMonsterCyclopediaRace>([](auto& M) { M.set_race_id(0x0102); }), "e3 0201" },
        { "bonus effect assigned", with<GameclientMessageMonsterBonusEffectAction>([](auto& M) {
             // The race is appended when the action is assign. The unlock row sets one as well,
             // and it is left out.
             M.set_bonus_effect_id(1);
             M.set_action(BONUS_EFFECT_ACTION_ASSIGN);
             M.set_race_id(0x0102);
         }),
            "e4 01 01 0201" },
        { "bonus effect unlocked", with<GameclientMessageMonsterBonusEffectAction>([](auto& M) {
             M.set_bonus_effect_id(1);
             M.set_race_id(0x0102);
         }),
            "e4 01 00" },
        { "character deaths", with<GameclientMessageOpenCyclopediaCharacterInfo>([](auto& M) {
             // The page size is written before the page, each in two bytes. Kills use the same
             // form, with an unset page sent as 0000, while base data ends at its type byte and
             // drops the page size.
             M.set_character_id(0x10);
             M.set_data_type(CHARACTERINFO_DATA_DEATHS);
             M.set_entries_per_page(10);
             M.set_page(2);
         }),
            "e5 10000000 03 0a00 0200" },
        { "character kills", with<GameclientMessageOpenCyclopediaCharacterInfo>([](auto& M) {
             M.set_data_type(CHARACTERINFO_DATA_KILLS);
             M.set_entries_per_page(10);
         }),
            "e5 00000000 04 0a00 0000" },
        { "character base data", with<GameclientMessageOpenCyclopediaCharacterInfo>([](auto& M) {
             M.set_character_id(0x10);
             M.set_entries_per_page(10);
         }),
            "e5 10000000 00" },
    });
}

TEST(ClientProgressionLayouts, BuyToContainerGoesOutUnderTheEnvelopesTypeByte)
{
    // Builds the envelope by hand so that its type can be left unset or set to another message's
    // type. The payload is the same in both rows, and just the leading byte changes, from 00 to
    // 7a.
    const auto buyToContainer = [](std::optional<EGameclientMessageType> Type) {
        return [Type] {
            auto pMessage = std::make_shared<GameclientMessage>();
            if (Type) {
                pMessage->set_type(*Type);
            }
            pMessage->MutableExtension(GameclientMessageBuyToContainerChanged::payload)->set_buy_to_container(true);
            return pMessage;
        };
    };
    expectLayouts({
        { "without a type", buyToContainer(std::nullopt), "00 01" },
        { "under the buy type", buyToContainer(GAMECLIENT_MESSAGE_TYPE_BUYOBJECT), "7a 01" },
    });
}

TEST(ClientProgressionLayouts, CountsAndValuesBeyondTheirFieldsAreRefused)
{
    // The fragments name the message with its decimal type, the path of the field and, in some
    // rows, the reason. A path such as 2.2.3 leads through nested messages: outfit, colours, legs.
    expectRefusals({
        // The count's low byte would announce fewer flags than follow it.
        { "256 quest flags", with<GameclientMessageTrackQuestflags>([](auto& M) {
             // 256 is the first count that doesn't fit in one byte; 0x100 would be announced as
             // 00.
             for (int Entry = 0; Entry < 256; ++Entry) {
                 M.add_questflag_ids(1);
             }
         }),
            { "TRACKQUESTFLAGS (208)", "field 1", "256 entries" } },
        { "35 wheel slots", skillWheel(35), { "APPLYSKILLWHEEL (98)", "field 1", "35 entries" } },
        { "37 wheel slots", skillWheel(37), { "APPLYSKILLWHEEL (98)", "field 1", "37 entries" } },
        { "no wheel slots", skillWheel(0), { "APPLYSKILLWHEEL (98)", "field 1" } },
        { "a donation of 2^32", with<GameclientMessageCyclopediaMapAction>([](auto& M) {
             // One more than the 0xFFFFFFFF that the map reset then donation row accepts.
             M.set_donation_area_id(7);
             M.set_donation_amount(0x100000000);
         }),
            { "CYLOPEDIAMAPACTION (219)", "field 3", "32 bits" } },
        { "a wheel slot value of 65,536", with<GameclientMessageApplySkillWheel>([](auto& M) {
             // The count is the valid 36 and the other slots hold 1, so slot 20 is the sole reason
             // for a refusal. 65,536 is one past what two bytes hold.
             for (int Slot = 0; Slot < 36; ++Slot) {
                 M.add_slot_points(Slot == 20 ? 65536 : 1);
             }
         }),
            { "APPLYSKILLWHEEL (98)", "field 1 entry" } },
        { "a loot price of type 65,536", with<GameclientMessagePartyHuntAnalyser>([](auto& M) {
             // This action is needed for the case to work: under the default action prices aren't
             // written, as the party hunt reset row shows.
             M.set_action(PARTY_HUNT_ACTION_UPDATE_PRICES);
             M.add_prices()->set_appearance_type_id(65536);
         }),
            { "PARTYHUNTANALYSER (43)", "field 3 entry .1" } },
        { "outfit colour 256",
            with<GameclientMessageSetOutfit>([](auto& M) { M.mutable_outfit()->mutable_colors()->set_legs(256); }),
            { "SETOUTFIT (211)", "field 2.2.3" } },
    });
}
