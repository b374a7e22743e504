/*
 * Checks that the wire bytes of the social messages (friend system, exiva options, highscores,
 * team finder) turn into the expected protobuf records. Each table row pairs a label and hex text,
 * made into raw input by wireBytes, with an envelope that expectedEnvelope builds from a message
 * number and a lambda filling the record. The first wire byte is that number in hex, so 74 goes
 * with 116. Rows whose input ends in EE also give the count of bytes that must stay unread, which
 * pins where reading stops. The local helpers fill values shared by several rows and must agree
 * with the wire text used beside them.
 */
#include "ReaderTestSupport.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/protocol_enums.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Team settings up to the activity kind; the activity's own fields follow on the wire.
const char* const SocialSettingsHead = "0A00 1400 0F 0500 0200 10000000";

// Mirrors SocialSettingsHead value by value, low byte first: 0A00 is 10, 1400 is 20, 0F is 15,
// 0500 is 5, 0200 is 2 and 10000000 is 16. Changing one side without the other breaks the leader
// row and the teams row. The returned activity lives inside Settings and is created here; the
// caller still has to set its kind and the fields that belong to that kind.
TeamFinderActivity& socialSettings(TeamFinderSettings& Settings)
{
    Settings.set_minimum_level(10);
    Settings.set_maximum_level(20);
    Settings.set_vocation_mask(15);
    Settings.set_team_size(5);
    Settings.set_free_slots(2);
    Settings.set_start_time(16);
    // The party choice is not on the wire and stays absent: the records are compared byte for byte.
    return *Settings.mutable_activity();
}

// Fills what the friend list and the account search have in common; 2C01 on the wire is 0x012C,
// the level 300. Ids, title, online state and the main mark are left to the caller, because the
// two layouts place them differently or leave some out. The outfit id is set although it is zero,
// which also makes the outfit itself present in the record.
void socialCharacter(FriendCharacterData& Character)
{
    Character.set_character_name("Ann");
    Character.set_world_name("Zarna");
    Character.set_vocation("Knight");
    Character.set_level(300);
    Character.mutable_outfit()->set_outfit_id(0);
}

} // namespace

// The byte after 74 picks the layout of everything behind it, so the rows go through the kinds one
// at a time. Kinds 7 and 9 bring no further data, and their EE must be left alone.
TEST(SocialReaders, FriendSystemDataFollowsItsKind)
{
    checkMessageCases({
        { "kind 7 is one byte", wireBytes("74 07 EE"),
            expectedEnvelope<GameserverMessageFriendSystemData>(
                116, [](auto& M) { M.set_data_type(FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE); }),
            1 },
        { "undeclared kind 9 is one byte", wireBytes("74 09 EE"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    // The enumeration has no value for 9, so the expected record leaves the data
                    // type unset and holds the number as an unknown varint under the same field
                    // number. Protobuf's own parser treats values missing from a closed
                    // enumeration in the same way, and the number is not lost.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageFriendSystemData::kDataTypeFieldNumber, 9);
                }),
            1 },
        { "error kind 2 is two bytes", wireBytes("74 00 02 EE"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    // The 00 is the error kind and the 02 its code. No text length follows this
                    // code, so the message text stays unset and the EE is not consumed.
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_ERROR);
                    M.mutable_error()->set_error(FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);
                }),
            1 },
        { "error kind 1 carries its text", wireBytes("74 00 01 0400'Oops'"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    // With code 1 a string follows: 0400 is the length 4, then the four letters.
                    // Expecting that length after code 2 as well would run past the end of the row
                    // above.
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_ERROR);
                    M.mutable_error()->set_error(FRIENDSYSTEM_ERROR_OTHER);
                    M.mutable_error()->set_error_message("Oops");
                }) },
        { "friend list: the character is marked main without a byte",
            wireBytes(
                "74 02 0100 01000000 02000000 0300'Ann' 0000 0500'Zarna' 0600'Knight' 2C01 0000 0000 02 05000000"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_FRIENDLIST);
                    auto& E = *M.add_friend_list();
                    auto& C = *E.mutable_character();
                    C.set_account_id(1);
                    C.set_character_id(2);
                    // Nothing on the wire stands for this flag: after the account id 01000000 and
                    // the character id 02000000 comes the name at once. The reader has to supply
                    // true itself for this list, for invitations and for the blacklist.
                    C.set_is_main_character(true);
                    // The title was on the wire as the length 0000, so it is set to an empty text
                    // instead of being left out. Where presence is tracked, an empty field and a
                    // missing one serialize differently.
                    C.set_title("");
                    socialCharacter(C);
                    // Four zero bytes for the outfit stand between the level 2C01 and this group
                    // byte 02, though only the outfit id is expected from them. The last four
                    // bytes, 05000000, are the 5 below.
                    E.set_friend_group(FRIENDSYSTEM_GROUP_FRIEND);
                    E.set_value_2(5);
                }) },
        { "invitations", wireBytes("74 03 0100 01 01000000 0300'Ann' 0000 0300'Bob' 10000000"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_INVITELIST);
                    auto& E = *M.add_invite_list();
                    // The direction byte comes before the account id, right after the 16-bit entry
                    // count 0100. This layout has no character id, world, vocation or level, so
                    // socialCharacter cannot be used and those fields stay unset.
                    E.set_is_sent_invite(true);
                    auto& C = *E.mutable_character();
                    C.set_is_main_character(true);
                    C.set_account_id(1);
                    C.set_character_name("Ann");
                    C.set_title("");
                    E.set_inviter_name("Bob");
                    E.set_invite_date(16);
                }) },
        { "blacklist", wireBytes("74 04 0100 01000000 0300'Ann' 10000000"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_BLACKLIST);
                    auto& E = *M.add_blacklist();
                    // A blacklist entry is shorter than an invitation: after the name comes the
                    // date 10000000, which is 16, with no title in between. The title is therefore
                    // left unset here, not set to empty.
                    E.mutable_character()->set_is_main_character(true);
                    E.mutable_character()->set_account_id(1);
                    E.mutable_character()->set_character_name("Ann");
                    E.set_blacklist_date(16);
                }) },
        { "account search hidden: 4 + 1 + 1 + 1 bytes, then the characters", wireBytes("74 05 01000000 01 00 00 00 EE"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
                    auto& R = *M.mutable_account_search_results();
                    R.set_account_id(1);
                    R.set_is_friend_or_invited(true);
                    R.set_is_on_blacklist(false);
                    // With this byte at 00, online state, last login, premium, loyalty title and
                    // badges are missing from the wire and stay unset. The character count is
                    // still there: it is the final 00, and skipping it would leave two bytes
                    // unread instead of one.
                    R.set_show_account_info(false);
                }),
            1 },
        { "account search shown, with a badge and a character",
            wireBytes("74 05 01000000 00 01 01 01 20000000 01 0300'Top' 01 05000000 0300'Bee' "
                      "01 07000000 0300'Ann' 01 0000 0500'Zarna' 0600'Knight' 2C01 01 0000 0000"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
                    auto& R = *M.mutable_account_search_results();
                    R.set_account_id(1);
                    R.set_is_friend_or_invited(false);
                    R.set_is_on_blacklist(true);
                    // A 01 here opens the account block: 01 for online, 20000000 for the login
                    // time 32, 01 for premium, the title, then a one-byte badge count with the
                    // badges. The character count comes only after all of that.
                    R.set_show_account_info(true);
                    R.set_is_online(true);
                    R.set_last_game_login(32);
                    R.set_is_premium(true);
                    R.set_loyalty_title("Top");
                    R.add_badges()->set_badge_id(5);
                    R.mutable_badges(0)->set_badge_name("Bee");
                    auto& C = *R.add_characters();
                    C.set_character_id(7);
                    // Unlike in the friend list, the main mark is a real byte here, the 01 between
                    // the name and the empty title. The online byte follows the level and precedes
                    // the outfit.
                    C.set_is_main_character(true);
                    C.set_title("");
                    C.set_is_online(true);
                    socialCharacter(C);
                }) },
        { "badges", wireBytes("74 06 01 01000000 0300'Bee' 0300'Buz' 01 00"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_BADGELIST);
                    // The badge count is a single byte, while friends, invitations and blacklist
                    // use two. Reading two here would take the first byte of the badge id 01000000
                    // as part of the count.
                    auto& B = *M.add_badge_list();
                    B.set_badge_id(1);
                    B.set_badge_name("Bee");
                    B.set_badge_description("Buz");
                    B.set_is_unlocked(true);
                    B.set_is_visible(false);
                }) },
        { "settings", wireBytes("74 08 01 03 01 00 01"),
            expectedEnvelope<GameserverMessageFriendSystemData>(116,
                [](auto& M) {
                    M.set_data_type(FRIENDSYSTEM_DATATYPE_SETTINGS);
                    // One settings entry is five values in a row after the kind: the count 01, the
                    // group 03 and three flags 01 00 01, in the order they are set below.
                    auto& S = *M.add_settings();
                    S.set_friend_group(FRIENDSYSTEM_GROUP_CLOSEFRIEND);
                    S.set_show_character_info(true);
                    S.set_show_account_info(false);
                    S.set_allow_inspect(true);
                }) },
    });
}

TEST(SocialReaders, ExivaOptionsAndHighscores)
{
    checkMessageCases({
        { "exiva options: six flags, four lists",
            wireBytes("CA 01 00 01 00 00 01 0100 0300'Ann' 0000 0000 0100 0300'Gld'"),
            expectedEnvelope<GameserverMessageUpdateExivaOptions>(202,
                [](auto& M) {
                    auto& O = *M.mutable_options();
                    O.set_allow_everyone(true);
                    O.set_allow_guild(false);
                    O.set_allow_party(true);
                    O.set_allow_vips(false);
                    O.set_allow_character_whitelist(false);
                    O.set_allow_guild_whitelist(true);
                    // Each list has its own 16-bit count. Only the first and the last are filled,
                    // with two empty counts 0000 between them, so a reader that skips an empty
                    // list or swaps characters and guilds fails on this row.
                    O.add_added_whitelist_characters("Ann");
                    O.add_removed_whitelist_guilds("Gld");
                }) },
        { "highscores with an error are one byte", wireBytes("B1 01 EE"),
            expectedEnvelope<GameserverMessageHighscores>(
                177, [](auto& M) { M.set_error(HIGHSCORES_CONNECTION_OR_DATABASE_ERROR); }),
            1 },
        { "highscores page; vocation byte 13 is 3 promoted; signed bytes",
            wireBytes("B1 00 01 0500'Zarna' 0500'Zarna' 01 02 FF 01 FFFFFFFF 0300'All' 03000000 01 05 0300'Exp' 05 "
                      "0100 0300 01 01000000 0300'Ann' 0000 0D 0500'Zarna' 2C01 01 E803000000000000 "
                      "FF 01 02 3C000000"),
            expectedEnvelope<GameserverMessageHighscores>(177,
                [](auto& M) {
                    M.set_error(HIGHSCORES_NO_ERROR);
                    M.add_worlds("Zarna");
                    M.set_selected_world("Zarna");
                    // The 01 is the number of world types and the 02 is this one. The FF behind it
                    // has no counterpart in the record but must be consumed, or the filter count
                    // 01 after it would be misread.
                    M.add_world_types(HARDCORE_PVP);
                    // Filter ids take four bytes and are signed: FFFFFFFF is -1, the value for any
                    // vocation. The selected filter 03000000 has the same width.
                    M.add_vocation_filters()->set_vocation_filter(VOCATION_FILTER_ANY);
                    M.mutable_vocation_filters(0)->set_name("All");
                    M.set_selected_vocation_filter(VOCATION_FILTER_SORCERER);
                    M.add_categories()->set_category_id(5);
                    M.mutable_categories(0)->set_name("Exp");
                    M.set_selected_category(5);
                    M.set_page(1);
                    M.set_total_pages(3);
                    auto& E = *M.add_entries();
                    E.set_rank(1);
                    E.set_character_name("Ann");
                    E.set_loyalty_title("");
                    // The byte 0D is 13, which splits into 10 for promoted and 3 for the vocation.
                    // One wire byte therefore fills two fields, this one and the flag below.
                    E.set_vocation(VOCATION_SORCERER);
                    E.set_promoted(true);
                    E.set_world_name("Zarna");
                    E.set_level(300);
                    E.set_is_own_character(true);
                    E.set_score(1000);
                    // The index is a signed byte, so FF has to become -1 and not 255.
                    M.set_selected_entry_index(-1);
                    M.set_show_loyalty_title(true);
                    M.set_value_type(HIGHSCORES_SCORE);
                    M.set_seconds_since_update(60);
                }) },
        { "highscores: a selected vocation and a value type the enumerations lack are kept for the handler",
            wireBytes("B1 00 00 0000 00 00 00 09000000 00 00 0000 0000 00 FF 00 07 00000000"),
            expectedEnvelope<GameserverMessageHighscores>(177,
                [](auto& M) {
                    M.set_error(HIGHSCORES_NO_ERROR);
                    M.set_selected_world("");
                    M.set_selected_category(0);
                    M.set_page(0);
                    M.set_total_pages(0);
                    M.set_selected_entry_index(-1);
                    M.set_show_loyalty_title(false);
                    M.set_seconds_since_update(0);
                    // Both numbers go into the unknown fields in wire order, the selected filter 9
                    // before the value type 7. Unknown fields are written out in the order they
                    // were added, so swapping the two calls would change the serialized record.
                    appendUnknownVarint(*M.mutable_unknown_fields(),
                        GameserverMessageHighscores::kSelectedVocationFilterFieldNumber, 9);
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageHighscores::kValueTypeFieldNumber, 7);
                }) },
    });
}

TEST(SocialReaders, TeamFinder)
{
    checkMessageCases({
        { "leader with a non-zero first byte is one byte", wireBytes("2C 01 EE"),
            expectedEnvelope<GameserverMessageTeamFinderTeamLeader>(
                44, [](auto& M) { M.set_info_type(TEAM_FINDER_SEVER_INFO_UPDATE); }),
            1 },
        { "member list with a non-zero first byte is one byte, kept as it came", wireBytes("2D 07 EE"),
            expectedEnvelope<GameserverMessageTeamFinderTeamMember>(45,
                [](auto& M) {
                    // The 7 is no declared info type, so it is kept as a raw number. Only the
                    // first byte 00, as in the rows below, is followed by settings or teams.
                    appendUnknownVarint(
                        *M.mutable_unknown_fields(), GameserverMessageTeamFinderTeamMember::kInfoTypeFieldNumber, 7);
                }),
            1 },
        { "leader: activity 4 ends after its kind",
            wireBytes(QByteArray("2C 00 ") + SocialSettingsHead + " 04 0100 01000000 0300'Ann' 2C01 01 03"),
            expectedEnvelope<GameserverMessageTeamFinderTeamLeader>(44,
                [](auto& M) {
                    M.set_info_type(TEAM_FINDER_SEVER_INFO_DATA);
                    // Kind 04 has no fields of its own, so the next bytes, 0100, are already the
                    // member count. Taking them for an activity id would shift the whole member
                    // list.
                    socialSettings(*M.mutable_settings()).set_activity_type(TEAM_FINDER_ACTIVTY_OTHER);
                    auto& Member = *M.add_members();
                    Member.set_character_id(1);
                    Member.set_character_name("Ann");
                    Member.set_level(300);
                    Member.set_vocation(VOCATION_KNIGHT);
                    Member.set_status(TEAM_FINDER_STATUS_ACCEPTED);
                }) },
        { "teams: boss, hunt and quest activities",
            wireBytes(QByteArray("2D 00 0300 07000000 0300'Bob' ") + SocialSettingsHead
                + " 01 0500 01 08000000 0300'Cid' " + SocialSettingsHead + " 02 0100 0200 02 09000000 0300'Dan' "
                + SocialSettingsHead + " 03 0900 00"),
            expectedEnvelope<GameserverMessageTeamFinderTeamMember>(45,
                [](auto& M) {
                    M.set_info_type(TEAM_FINDER_SEVER_INFO_DATA);
                    auto& Boss = *M.add_teams();
                    Boss.set_team_id(7);
                    Boss.set_leader_name("Bob");
                    auto& BossActivity = socialSettings(*Boss.mutable_settings());
                    BossActivity.set_activity_type(TEAM_FINDER_ACTIVTY_BOSS);
                    // The kind decides how many 16-bit ids follow it: one for a boss (0500), two
                    // for a hunt (0100 0200), one for a quest (0900). Each team's status byte
                    // comes after those ids, so a wrong number of them spoils this team and those
                    // behind it.
                    BossActivity.set_boss_race_id(5);
                    Boss.set_status(TEAM_FINDER_STATUS_REQUEST);
                    auto& Hunt = *M.add_teams();
                    Hunt.set_team_id(8);
                    Hunt.set_leader_name("Cid");
                    auto& HuntActivity = socialSettings(*Hunt.mutable_settings());
                    HuntActivity.set_activity_type(TEAM_FINDER_ACTIVTY_HUNT);
                    HuntActivity.set_hunt_area_id(1);
                    HuntActivity.set_hunt_subarea_id(2);
                    Hunt.set_status(TEAM_FINDER_STATUS_INVITED);
                    // The last of the three teams counted by 0300. Its status byte 00 ends the
                    // input, so a misstep in either earlier team also shows up here.
                    auto& Quest = *M.add_teams();
                    Quest.set_team_id(9);
                    Quest.set_leader_name("Dan");
                    auto& QuestActivity = socialSettings(*Quest.mutable_settings());
                    QuestActivity.set_activity_type(TEAM_FINDER_ACTIVTY_QUEST);
                    QuestActivity.set_quest_id(9);
                    Quest.set_status(TEAM_FINDER_STATUS_NOTINTEAM);
                }) },
    });
}
