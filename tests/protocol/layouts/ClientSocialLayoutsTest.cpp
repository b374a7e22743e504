/*
 * Checks the exact bytes written for chat, party, friend, team finder, highscore and report
 * messages. As in the progression tests, each row builds an envelope through a factory and
 * compares it with hex that starts with the message type. Many of these records change shape with
 * a mode, action or kind, so the builders at the top fill every candidate field and the rows vary
 * just that selector. Whatever the selector doesn't call for has to be missing from the hex. The
 * last test feeds values that exceed their place on the wire and expects a refusal naming the
 * message and field.
 */
#include "ClientLayoutTable.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_social.pb.h"

#include <gtest/gtest.h>

using namespace zarno::protobuf::protocol;

namespace {

// Sets a channel and a receiver for every mode, although a record carries at most one of them.
// Channel modes send 0201 before the text, private modes send the receiver's name, and say and
// whisper go straight to the text.
std::function<TLayoutEnvelope()> talk(EChatmessageMode Mode)
{
    return with<GameclientMessageTalk>([Mode](auto& M) {
        M.set_mode(Mode);
        M.set_channel_id(0x0102);
        M.set_receiver("Ilvo");
        M.set_text("hi");
    });
}

// The reason, name and comment go out for all five kinds. The translation is left out for a bot
// report, and the closing four-byte number depends on the kind.
std::function<TLayoutEnvelope()> ruleViolation(ERuleviolationReportType Kind)
{
    return with<GameclientMessageRuleViolationReport>([Kind](auto& M) {
        M.set_report_type(Kind);
        M.set_reason(13);
        M.set_character_name("Ilvo");
        M.set_comment("c");
        M.set_translation("t");
        // The three ids differ so that the hex shows which was picked: 6 for a statement, 7 for a
        // hireling name and 8 for a text. Name and bot reports send none of them.
        M.set_statement_id(6);
        M.set_hireling_id(7);
        M.set_text_id(8);
    });
}

// Fills the arguments of all the friend actions at once, so each row proves both what its action
// sends and what it leaves out. The load actions send nothing after the action byte.
std::function<TLayoutEnvelope()> friendAction(EFriendsystemAction Action)
{
    return with<GameclientMessageFriendSystemAction>([Action](auto& M) {
        M.set_action(Action);
        M.set_account_id(0x01020304);
        // This group goes out as 02 and the one inside the setting as 03. Because they differ, a
        // change setting record that took the wrong group would fail.
        M.set_group(FRIENDSYSTEM_GROUP_FRIEND);
        M.set_search_text("Ilvo");
        M.set_badge_id(9);
        M.set_visible(true);
        M.set_title_id(4);
        M.mutable_setting()->set_friend_group(FRIENDSYSTEM_GROUP_CLOSEFRIEND);
        // Of the three flags sent after the setting's group, the first and last are set here and
        // the middle one is not, giving 01 00 01.
        M.mutable_setting()->set_show_character_info(true);
        M.mutable_setting()->set_allow_inspect(true);
    });
}

// The part up to the activity kind is the same for every team. Only the tail depends on Activity:
// two area ids for a hunt, one race id for a boss, one quest id for a quest, and nothing for the
// other kind.
std::function<TLayoutEnvelope()> assembleTeam(EProtocolTeamFinderActivity Activity)
{
    return with<GameclientMessageTeamFinderAssembleTeam>([Activity](auto& M) {
        M.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
        TeamFinderSettings* pSettings = M.mutable_settings();
        pSettings->set_minimum_level(100);
        pSettings->set_maximum_level(200);
        pSettings->set_vocation_mask(0x1E);
        pSettings->set_team_size(5);
        pSettings->set_free_slots(3);
        pSettings->set_start_time(0x01020304);
        // The value 2 is written as 01, so the wire carries a flag and not the number. It also
        // goes out ahead of the start time, although it is set after it.
        pSettings->set_include_party(2);
        TeamFinderActivity* pActivity = pSettings->mutable_activity();
        pActivity->set_activity_type(Activity);
        // All the ids are filled whatever the activity is, so an id from the wrong activity would
        // appear in the record.
        pActivity->set_hunt_area_id(7);
        pActivity->set_hunt_subarea_id(9);
        pActivity->set_boss_race_id(0x0A0B);
        pActivity->set_quest_id(0x0C0D);
    });
}

} // namespace

TEST(ClientSocialLayouts, TalkPutsChannelOrReceiverBeforeTheTextByMode)
{
    // Each mode is sent as its own byte, 07 for a channel and 0e for the game master's one, and
    // both share one layout. The empty row shows that an unset message still sends a mode of 00
    // and a zero text length.
    expectLayouts({
        { "say", talk(CHATMESSAGE_MODE_SAY), "96 01 0200 6869" },
        { "whisper", talk(CHATMESSAGE_MODE_WHISPER), "96 02 0200 6869" },
        { "channel", talk(CHATMESSAGE_MODE_CHANNEL), "96 07 0201 0200 6869" },
        { "game master channel", talk(CHATMESSAGE_MODE_GAMEMASTER_CHANNEL), "96 0e 0201 0200 6869" },
        { "private", talk(CHATMESSAGE_MODE_PRIVATE_TO), "96 05 0400 496c766f 0200 6869" },
        { "game master private", talk(CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO), "96 10 0400 496c766f 0200 6869" },
        { "empty say", with<GameclientMessageTalk>([](auto&) {}), "96 00 0000" },
    });
}

TEST(ClientSocialLayouts, ChannelsCombatAndParty)
{
    expectLayouts({
        { "JOINCHANNEL", with<GameclientMessageJoinChannel>([](auto& M) { M.set_channel_id(5); }), "98 0500" },
        { "LEAVECHANNEL", with<GameclientMessageLeaveChannel>([](auto& M) { M.set_channel_id(0xFFFF); }), "99 ffff" },
        { "PRIVATECHANNEL", with<GameclientMessagePrivateChannel>([](auto& M) { M.set_name("Ilvo"); }),
            "9a 0400 496c766f" },
        { "EDITGUILDMESSAGE", with<GameclientMessageEditGuildMessage>([](auto& M) { M.set_text("go"); }),
            "9c 0200 676f" },
        { "INVITETOCHANNEL", with<GameclientMessageInviteToChannel>([](auto& M) {
             // The name comes first and the two-byte channel after it. Since the name varies in
             // length, the channel has no fixed offset. The exclude row has the same layout under
             // another type byte.
             M.set_name("Ilvo");
             M.set_channel_id(9);
         }),
            "ab 0400 496c766f 0900" },
        { "EXCLUDEFROMCHANNEL", with<GameclientMessageExcludeFromChannel>([](auto& M) {
             M.set_name("Ilvo");
             M.set_channel_id(9);
         }),
            "ac 0400 496c766f 0900" },
        { "SETTACTICS", with<GameclientMessageSetTactics>([](auto& M) {
             // Four bytes follow the type: attack mode, chase flag, one byte this row leaves at
             // 00, and the PvP mode. In the row with nothing set the attack mode goes out as 01
             // and not as 00.
             M.set_attack_mode(ATTACK_MODE_BALANCED);
             M.set_chase_opponents(true);
             M.set_pvp_mode(TACTICS_PVP_MODE_RED_FIST);
         }),
            "a0 02 01 00 03" },
        { "SETTACTICS defaults to offensive", with<GameclientMessageSetTactics>([](auto&) {}), "a0 01 00 00 00" },
        { "ATTACK", with<GameclientMessageAttack>([](auto& M) {
             // Attack and follow both carry a second four-byte number after the creature. The
             // follow row doesn't set it, and it is still written, as zeros.
             M.set_creature_id(0x40000001);
             M.set_check_id(2);
         }),
            "a1 01000040 02000000" },
        { "FOLLOW", with<GameclientMessageFollow>([](auto& M) { M.set_creature_id(0x40000001); }),
            "a2 01000040 00000000" },
        { "JOINAGGRESSION", with<GameclientMessageJoinAggression>([](auto& M) { M.set_creature_id(3); }),
            "8e 03000000" },
        { "INVITETOPARTY", with<GameclientMessageInviteToParty>([](auto& M) { M.set_creature_id(3); }), "a3 03000000" },
        { "JOINPARTY", with<GameclientMessageJoinParty>([](auto& M) { M.set_creature_id(3); }), "a4 03000000" },
        { "REVOKEINVITATION", with<GameclientMessageRevokeInvitation>([](auto& M) { M.set_creature_id(3); }),
            "a5 03000000" },
        { "PASSLEADERSHIP", with<GameclientMessagePassLeadership>([](auto& M) { M.set_creature_id(3); }),
            "a6 03000000" },
        { "SHAREEXPERIENCE", with<GameclientMessageShareExperience>([](auto& M) { M.set_enabled(true); }), "a8 01" },
        { "GREET", with<GameclientMessageGreet>([](auto& M) { M.set_creature_id(0x80000000); }), "ee 00000080" },
    });
}

TEST(ClientSocialLayouts, BuddiesAndTheFriendSystem)
{
    expectLayouts({
        { "EDITBUDDY sends icon 44 as four bytes, not the name", with<GameclientMessageEditBuddy>([](auto& M) {
             // The order on the wire is character id, description, icon, login flag, and then a
             // one-byte count with one byte per group. The name is set to show that it isn't sent.
             BuddyInfo* pBuddy = M.mutable_buddy();
             pBuddy->set_character_id(0x10);
             pBuddy->set_name("never sent");
             pBuddy->set_description("ok");
             // 44 is written as 2c000000. The four bytes don't widen the accepted range, since the
             // refusal test rejects 256 for this field.
             pBuddy->set_icon_id(44);
             pBuddy->set_notify_at_login(true);
             pBuddy->add_group_ids(1);
             pBuddy->add_group_ids(3);
         }),
            "de 10000000 0200 6f6b 2c000000 01 02 01 03" },
        { "EDITBUDDY empty", with<GameclientMessageEditBuddy>([](auto&) {}), "de 00000000 0000 00000000 00 00" },
        { "BUDDYGROUP without choice", with<GameclientMessageBuddyGroup>([](auto&) {}), "df" },
        { "BUDDYGROUP add", with<GameclientMessageBuddyGroup>([](auto& M) { M.mutable_add()->set_name("Guild"); }),
            "df 01 0500 4775696c64" },
        { "BUDDYGROUP edit", with<GameclientMessageBuddyGroup>([](auto& M) {
             // Both calls reach the same nested message, and using it is what selects edit. The
             // selector byte is 01 for add, 02 for edit and 03 for remove; with no choice made,
             // the record is the type byte alone.
             M.mutable_edit()->set_group_id(2);
             M.mutable_edit()->set_name("Hunt");
         }),
            "df 02 02 0400 48756e74" },
        { "BUDDYGROUP remove", with<GameclientMessageBuddyGroup>([](auto& M) { M.mutable_remove()->set_group_id(3); }),
            "df 03 03" },
        { "ADDBUDDY", with<GameclientMessageAddBuddy>([](auto& M) { M.set_name("Ilvo"); }), "dc 0400 496c766f" },
        { "REMOVEBUDDY", with<GameclientMessageRemoveBuddy>([](auto& M) { M.set_character_id(0x10); }), "dd 10000000" },
        { "load friend list", friendAction(FRIENDSYSTEM_ACTION_LOADFRIENDLIST), "81 00" },
        { "load black list", friendAction(FRIENDSYSTEM_ACTION_LOADBLACKLIST), "81 02" },
        { "send invite", friendAction(FRIENDSYSTEM_ACTION_SENDINVITE), "81 03 04030201" },
        { "accept invite", friendAction(FRIENDSYSTEM_ACTION_ACCEPTINVITE), "81 04 04030201 02" },
        { "remove friend", friendAction(FRIENDSYSTEM_ACTION_REMOVEFRIEND), "81 09 04030201" },
        { "change friend group", friendAction(FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP), "81 0a 04030201 02" },
        { "search account", friendAction(FRIENDSYSTEM_ACTION_SEARCHACCOUNT), "81 0b 0400 496c766f" },
        { "load badges", friendAction(FRIENDSYSTEM_ACTION_LOADBADGES), "81 0c" },
        { "badge visibility", friendAction(FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY), "81 0d 09000000 01" },
        { "character title", friendAction(FRIENDSYSTEM_ACTION_SETCHARACTERTITLE), "81 0e 04" },
        { "load settings", friendAction(FRIENDSYSTEM_ACTION_LOADSETTINGS), "81 0f" },
        { "change setting", friendAction(FRIENDSYSTEM_ACTION_CHANGESETTING), "81 10 03 01 00 01" },
        { "MARKGAMENEWSASREAD", with<GameclientMessageMarkGameNewsAsRead>([](auto& M) {
             // The news id takes four bytes and the flag one.
             M.set_news_id(12);
             M.set_selected_actively(true);
         }),
            "e0 0c000000 01" },
    });
}

TEST(ClientSocialLayouts, TeamFinderHighscoresAndExivaOptions)
{
    expectLayouts({
        { "assemble: request team data",
            with<GameclientMessageTeamFinderAssembleTeam>([](auto& M) { M.set_character_id(5); }), "2c 00" },
        { "assemble: member status", with<GameclientMessageTeamFinderAssembleTeam>([](auto& M) {
             // The character id and status are sent under this action. The row above sets a
             // character id under the default action, and its record ends after the action byte.
             M.set_action(ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS);
             M.set_character_id(0x99);
             M.set_member_status(TEAM_FINDER_STATUS_ACCEPTED);
         }),
            "2c 02 99000000 03" },
        { "assemble: hunt team", assembleTeam(TEAM_FINDER_ACTIVTY_HUNT),
            "2c 03 6400 c800 1e 0500 0300 01 04030201 02 0700 0900" },
        { "assemble: boss team", assembleTeam(TEAM_FINDER_ACTIVTY_BOSS),
            "2c 03 6400 c800 1e 0500 0300 01 04030201 01 0b0a" },
        { "assemble: quest team", assembleTeam(TEAM_FINDER_ACTIVTY_QUEST),
            "2c 03 6400 c800 1e 0500 0300 01 04030201 03 0d0c" },
        { "assemble: other team ends after its kind", assembleTeam(TEAM_FINDER_ACTIVTY_OTHER),
            "2c 03 6400 c800 1e 0500 0300 01 04030201 04" },
        { "join: team list", with<GameclientMessageTeamFinderJoinTeam>([](auto& M) { M.set_team_id(9); }), "2d 00" },
        { "join: request", with<GameclientMessageTeamFinderJoinTeam>([](auto& M) {
             // The team id takes four bytes and is sent for joining and leaving. The team list row
             // sets it as well, but the default action drops it.
             M.set_action(JOIN_TEAM_ACTION_REQUESTJOINTEAM);
             M.set_team_id(9);
         }),
            "2d 01 09000000" },
        { "join: leave", with<GameclientMessageTeamFinderJoinTeam>([](auto& M) {
             M.set_action(JOIN_TEAM_ACTION_REQUESTLEAVETEAM);
             M.set_team_id(9);
         }),
            "2d 02 09000000" },
        { "HIGHSCORES regular, any vocation", with<GameclientMessageHighscores>([](auto& M) {
             // The vocation isn't set here and goes out as ffffffff, which differs from the zero
             // used for other unset fields. The next row sets a vocation and gets 01000000.
             M.set_category(5);
             M.set_world("Arden");
             // The world types follow the world's name as a one-byte count and one byte each, here
             // 02 00 02. The 00 after them belongs to a field this row doesn't set.
             M.add_world_types(OPEN_PVP);
             M.add_world_types(HARDCORE_PVP);
             M.set_page(3);
             M.set_entries_per_page(20);
         }),
            "b1 00 05 ffffffff 0500 417264656e 02 00 02 00 0300 14" },
        { "HIGHSCORES own character sends no page", with<GameclientMessageHighscores>([](auto& M) {
             // This request type leaves the page out although it is set below, but the page size
             // stays. The empty world is still written as a zero length and the empty type list as
             // a zero count.
             M.set_request_type(HIGHSCORES_REQUEST_OWNCHARACTER);
             M.set_vocation(VOCATION_FILTER_KNIGHT);
             M.set_page(3);
             M.set_entries_per_page(20);
         }),
            "b1 01 00 01000000 0000 00 00 14" },
        { "SETEXIVAOPTIONS with four empty lists", with<GameclientMessageUpdateExivaOptions>([](auto& M) {
             // Setting every second flag of the six gives 01 00 01 00 01 00, so a shift by one
             // place would show. The four lists that follow each send a two-byte count even when
             // empty.
             M.mutable_options()->set_allow_everyone(true);
             M.mutable_options()->set_allow_party(true);
             M.mutable_options()->set_allow_character_whitelist(true);
         }),
            "ca 01 00 01 00 01 00 0000 0000 0000 0000" },
        { "SETEXIVAOPTIONS lists in field order", with<GameclientMessageUpdateExivaOptions>([](auto& M) {
             // Fills the first and the last of the four lists, with the zero counts of the two
             // empty ones between them.
             M.mutable_options()->add_added_whitelist_characters("Ilvo");
             M.mutable_options()->add_removed_whitelist_guilds("Orden");
             // An empty name is still an entry: it is counted in the 0200 and written as a zero
             // length, not skipped.
             M.mutable_options()->add_removed_whitelist_guilds("");
         }),
            "ca 00 00 00 00 00 00 0100 0400 496c766f 0000 0000 0200 0500 4f7264656e 0000" },
    });
}

TEST(ClientSocialLayouts, TextsDialogsAndReports)
{
    expectLayouts({
        { "EDITTEXT", with<GameclientMessageEditText>([](auto& M) {
             // 0x0100 puts its one set bit in the second byte, so 00010000 shows the byte order
             // clearly.
             M.set_edit_id(0x0100);
             M.set_text("ab");
         }),
            "89 00010000 0200 6162" },
        { "EDITLIST", with<GameclientMessageEditList>([](auto& M) {
             // The list type is a single byte placed before the same id and text layout that
             // EDITTEXT uses.
             M.set_list_type(LIST_TYPE_HOUSE_SUBOWNERS);
             M.set_edit_id(1);
             M.set_text("ab");
         }),
            "8a 02 01000000 0200 6162" },
        { "ANSWERMODALDIALOG", with<GameclientMessageAnswerModalDialog>([](auto& M) {
             // The dialog id takes four bytes, while the button and choice take one each, so a
             // button of 256 is refused in the last test.
             M.set_dialog_id(0x0A);
             M.set_button_id(1);
             M.set_choice_id(2);
         }),
            "f9 0a000000 01 02" },
        { "SETHIRELINGNAME", with<GameclientMessageSetHirelingName>([](auto& M) {
             // The name leads here and the two four-byte ids follow it.
             M.set_name("Ilvo");
             M.set_object_id(0x0102);
             M.set_creature_id(0x40000001);
         }),
            "ec 0400 496c766f 02010000 01000040" },
        { "report a name", ruleViolation(RULEVIOLATION_NAME_REPORT), "f2 00 0d 0400 496c766f 0100 63 0100 74" },
        { "report a statement", ruleViolation(RULEVIOLATION_STATEMENT_REPORT),
            "f2 01 0d 0400 496c766f 0100 63 0100 74 06000000" },
        { "report a bot: no third string, no number", ruleViolation(RULEVIOLATION_BOT_REPORT),
            "f2 02 0d 0400 496c766f 0100 63" },
        { "report a hireling name", ruleViolation(RULEVIOLATION_HIRELING_NAME_REPORT),
            "f2 03 0d 0400 496c766f 0100 63 0100 74 07000000" },
        { "report a text", ruleViolation(RULEVIOLATION_TEXT_REPORT),
            "f2 04 0d 0400 496c766f 0100 63 0100 74 08000000" },
        { "BUGREPORT on the map", with<GameclientMessageBugReport>([](auto& M) {
             // The classification is left at its default, 00, which sends a position after the
             // comment: two bytes each for 100 and 200 and one byte for 7. If the typo was filled
             // instead, the position goes out as five zero bytes.
             M.set_comment("hole");
             *M.mutable_position() = coordinateOf(100, 200, 7);
         }),
            "e6 00 0400 686f6c65 6400 c800 07" },
        { "BUGREPORT on the map, the choice on the typo",
            with<GameclientMessageBugReport>([](auto& M) { M.mutable_typo()->set_text("x"); }),
            "e6 00 0000 0000 0000 00" },
        { "BUGREPORT typo", with<GameclientMessageBugReport>([](auto& M) {
             // No comment is set, but its zero length is still sent before the speaker's name and
             // the text. With a position filled instead of the typo, the name and the text become
             // two zero lengths.
             M.set_classification(BUG_REPORT_CLASSIFICATION_TYPO);
             M.mutable_typo()->set_speaker_name("Ilvo");
             M.mutable_typo()->set_text("teh");
         }),
            "e6 01 0000 0400 496c766f 0300 746568" },
        { "BUGREPORT typo, the choice on the position", with<GameclientMessageBugReport>([](auto& M) {
             M.set_classification(BUG_REPORT_CLASSIFICATION_TYPO);
             *M.mutable_position() = coordinateOf(1, 2, 3);
         }),
            "e6 01 0000 0000 0000" },
        { "BUGREPORT technical", with<GameclientMessageBugReport>([](auto& M) {
             // A technical report ends after the comment, so the position set here must not show
             // up in the bytes.
             M.set_classification(BUG_REPORT_CLASSIFICATION_TECHNICAL);
             M.set_comment("lag");
             *M.mutable_position() = coordinateOf(1, 2, 3);
         }),
            "e6 02 0300 6c6167" },
    });
}

TEST(ClientSocialLayouts, ValuesBeyondTheirFieldsAreRefused)
{
    // A dotted path leads into nested messages: 1.4 is the icon inside the buddy, and 4.4 the team
    // size inside the settings. Rows without a reason fragment pin just the message and the field.
    expectRefusals({
        // The icon travels in four bytes, but only as an 8-bit value.
        { "buddy icon 300", with<GameclientMessageEditBuddy>([](auto& M) { M.mutable_buddy()->set_icon_id(300); }),
            { "EDITBUDDY (222)", "field 1.4", "8 bits" } },
        { "buddy icon 256", with<GameclientMessageEditBuddy>([](auto& M) { M.mutable_buddy()->set_icon_id(256); }),
            { "EDITBUDDY (222)", "field 1.4" } },
        { "channel 65,536", with<GameclientMessageTalk>([](auto& M) {
             // The channel mode matters here, because other modes don't write the channel. 65,536
             // is one past the largest two-byte number; the LEAVECHANNEL row shows that 65,535 is
             // accepted.
             M.set_mode(CHATMESSAGE_MODE_CHANNEL);
             M.set_channel_id(65536);
         }),
            { "TALK (150)", "field 2" } },
        { "dialog button 256", with<GameclientMessageAnswerModalDialog>([](auto& M) { M.set_button_id(256); }),
            { "ANSWERMODALDIALOG (249)", "field 2" } },
        { "negative highscore category", with<GameclientMessageHighscores>([](auto& M) { M.set_category(-1); }),
            { "HIGHSCORES (177)", "field 4" } },
        { "256 world types", with<GameclientMessageHighscores>([](auto& M) {
             // The world types have a one-byte count, so 255 is the most it can announce. Every
             // entry is a valid type, which leaves the count as the one thing to refuse.
             for (int Entry = 0; Entry < 256; ++Entry) {
                 M.add_world_types(OPEN_PVP);
             }
         }),
            { "HIGHSCORES (177)", "field 5" } },
        { "team size 65,536", with<GameclientMessageTeamFinderAssembleTeam>([](auto& M) {
             // The settings belong to this action, as the team rows show; under the default action
             // the record stops after the action byte. The team size has two bytes, and 65,536
             // needs a third.
             M.set_action(ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM);
             M.mutable_settings()->set_team_size(65536);
         }),
            { "TEAMFINDERASSEMBLETEAM (44)", "field 4.4" } },
    });
}
