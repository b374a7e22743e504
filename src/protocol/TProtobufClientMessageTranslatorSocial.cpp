// The client messages of chat and channels, combat settings, party, buddies and the friend system, team finder,
// highscores, exiva options, text editing, modal dialogs and reports.

#include "protocol/TProtobufClientMessageTranslator.h"

#include "protobuf/gameclient_chat_combat.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protocol/TClientMessageBytes.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Turns protobuf records of client messages into the sequential byte layout of m_Message. The
// write methods lay a TClientMessageBytes over that shared member and put out one value after
// another, so the order of the calls is the wire layout and must not change. Where a record has
// optional parts, a selector such as an action, mode or kind goes out first, and the branches
// after it write just the values that selector calls for. The string arguments label the record
// field a value came from, with dots for nested records and "entry" for list elements. Enum values
// pass through the small helper here, which gives the writer an unsigned number.
quint64 socialEnum(int Value)
{
    return TClientMessageBytes::unsignedValue(Value);
}

// Lays out the nested settings record for writeTeamFinderAssembleTeam: a fixed run of limits, flag
// and start time, then the activity kind, then ids whose number depends on that kind. A hunt adds
// two 16-bit ids, so four bytes, a boss or a quest adds one id of two bytes, and other kinds add
// nothing.
void writeSocialTeamSettings(TClientMessageBytes& Out, const TeamFinderSettings& Settings)
{
    Out.uint16(Settings.minimum_level(), "field 4.1");
    Out.uint16(Settings.maximum_level(), "field 4.2");
    Out.uint8(Settings.vocation_mask(), "field 4.3");
    Out.uint16(Settings.team_size(), "field 4.4");
    Out.uint16(Settings.free_slots(), "field 4.5");
    // The field is a number, not a flag, so it is reduced to one here: 0 goes out as false, while
    // 1 and 2 both go out as true.
    Out.boolean(Settings.include_party() != 0);
    Out.uint32(Settings.start_time(), "field 4.6");
    // An activity that was not set reads as protobuf's default instance, so the reference stays
    // valid and the kind is then the field's default.
    const TeamFinderActivity& Activity = Settings.activity();
    const int Kind = Activity.activity_type();
    Out.uint8(socialEnum(Kind), "field 4.7.1");
    // The kind byte is already out, and it alone tells a reader how many ids follow, so each case
    // must write exactly the ids of its kind.
    switch (Kind) {
    case TEAM_FINDER_ACTIVTY_BOSS:
        Out.uint16(Activity.boss_race_id(), "field 4.7.4");
        break;
    case TEAM_FINDER_ACTIVTY_HUNT:
        Out.uint16(Activity.hunt_area_id(), "field 4.7.2");
        Out.uint16(Activity.hunt_subarea_id(), "field 4.7.3");
        break;
    case TEAM_FINDER_ACTIVTY_QUEST:
        Out.uint16(Activity.quest_id(), "field 4.7.5");
        break;
    default:
        break;
    }
}

// Writes a 16-bit count and then the strings in list order. Two names go out as the count 2 and
// two strings; an empty list is just the count 0 and is not left out. It is a template so that it
// takes any container of std::string that has size() and can be iterated.
template <typename TStrings>
void writeSocialStringList(TClientMessageBytes& Out, const TStrings& Strings, const char* pField, const char* pEntry)
{
    Out.count(Strings.size(), 16, pField);
    for (const std::string& Text : Strings) {
        Out.string(Text, pEntry);
    }
}

} // namespace

// The action byte decides the rest. Changing a member's status adds the character id and the
// status byte, creating or editing a team adds the whole settings block, and another action ends
// after its byte even if the record has those fields set.
void TProtobufClientMessageTranslator::writeTeamFinderAssembleTeam(
    const GameclientMessageTeamFinderAssembleTeam& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(socialEnum(Action), "field 1");
    if (Action == ASSEMBLE_TEAM_ACTION_CHANGEMEMBERSTATUS) {
        Out.uint32(Message.character_id(), "field 2");
        Out.uint8(socialEnum(Message.member_status()), "field 3");
    } else if (Action == ASSEMBLE_TEAM_ACTION_CREATEOREDITTEAM) {
        writeSocialTeamSettings(Out, Message.settings());
    }
}

// The team id follows just for the two actions that ask to join or to leave; another action is the
// single byte alone.
void TProtobufClientMessageTranslator::writeTeamFinderJoinTeam(const GameclientMessageTeamFinderJoinTeam& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(socialEnum(Action), "field 1");
    if (Action == JOIN_TEAM_ACTION_REQUESTJOINTEAM || Action == JOIN_TEAM_ACTION_REQUESTLEAVETEAM) {
        Out.uint32(Message.team_id(), "field 2");
    }
}

// Writes the action byte and then the operands of that action. Fields set in the record that the
// chosen action does not use are dropped silently, since a reader could not tell them from the
// next value.
void TProtobufClientMessageTranslator::writeFriendSystemAction(const GameclientMessageFriendSystemAction& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Action = Message.action();
    Out.uint8(socialEnum(Action), "field 1");
    switch (Action) {
    case FRIENDSYSTEM_ACTION_SENDINVITE:
    case FRIENDSYSTEM_ACTION_DECLINEINVITE:
    case FRIENDSYSTEM_ACTION_CANCELINVITE:
    case FRIENDSYSTEM_ACTION_ADDTOBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST:
    case FRIENDSYSTEM_ACTION_REMOVEFRIEND:
        Out.uint32(Message.account_id(), "field 2");
        break;
    // These two send a group byte after the account id, so they cannot share the case above, which
    // ends with the id.
    case FRIENDSYSTEM_ACTION_ACCEPTINVITE:
    case FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP:
        Out.uint32(Message.account_id(), "field 2");
        Out.uint8(socialEnum(Message.group()), "field 3");
        break;
    // The search goes by text, so no account id is sent here.
    case FRIENDSYSTEM_ACTION_SEARCHACCOUNT:
        Out.string(Message.search_text(), "field 4");
        break;
    case FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY:
        Out.uint32(Message.badge_id(), "field 5");
        Out.boolean(Message.visible());
        break;
    case FRIENDSYSTEM_ACTION_SETCHARACTERTITLE:
        Out.uint8(Message.title_id(), "field 7");
        break;
    // The braces give the reference its own scope; without them the jump to the default label
    // would cross its initialization, which C++ does not allow.
    case FRIENDSYSTEM_ACTION_CHANGESETTING: {
        const FriendSettingsEntry& Setting = Message.setting();
        Out.uint8(socialEnum(Setting.friend_group()), "field 8.1");
        Out.boolean(Setting.show_character_info());
        Out.boolean(Setting.show_account_info());
        Out.boolean(Setting.allow_inspect());
        break;
    }
    // An action with no case still goes out as its byte, with no operands and no error.
    default:
        break;
    }
}

// The id comes ahead of the text, so the fixed-width part is read before the part of variable
// length.
void TProtobufClientMessageTranslator::writeEditText(const GameclientMessageEditText& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.edit_id(), "field 1");
    Out.string(Message.text(), "field 2");
}

// Differs from writeEditText by the list type byte in front of the id; the two layouts are not
// interchangeable.
void TProtobufClientMessageTranslator::writeEditList(const GameclientMessageEditList& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(socialEnum(Message.list_type()), "field 1");
    Out.uint32(Message.edit_id(), "field 2");
    Out.string(Message.text(), "field 3");
}

// A single value needs no named writer: the temporary ends with the statement, but the bytes stay
// in m_Message. The other one-field methods work the same way.
void TProtobufClientMessageTranslator::writeJoinAggression(const GameclientMessageJoinAggression& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 1");
}

// The mode decides whether an address stands between it and the text. CHATMESSAGE_MODE_CHANNEL
// gives mode, channel id, text; CHATMESSAGE_MODE_PRIVATE_TO gives mode, receiver, text; a mode
// outside the four tested gives mode, text.
void TProtobufClientMessageTranslator::writeTalk(const GameclientMessageTalk& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Mode = Message.mode();
    Out.uint8(socialEnum(Mode), "field 1");
    // This test and the next compare the same value with different modes, so at most one of them
    // writes something. A new mode that needs a channel or a receiver has to be added to the
    // matching test.
    if (Mode == CHATMESSAGE_MODE_CHANNEL || Mode == CHATMESSAGE_MODE_GAMEMASTER_CHANNEL) {
        Out.uint16(Message.channel_id(), "field 2");
    }
    if (Mode == CHATMESSAGE_MODE_PRIVATE_TO || Mode == CHATMESSAGE_MODE_GAMEMASTER_PRIVATE_TO) {
        Out.string(Message.receiver(), "field 3");
    }
    Out.string(Message.text(), "field 4");
}

void TProtobufClientMessageTranslator::writeJoinChannel(const GameclientMessageJoinChannel& Message)
{
    TClientMessageBytes(m_Message).uint16(Message.channel_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeLeaveChannel(const GameclientMessageLeaveChannel& Message)
{
    TClientMessageBytes(m_Message).uint16(Message.channel_id(), "field 1");
}

void TProtobufClientMessageTranslator::writePrivateChannel(const GameclientMessagePrivateChannel& Message)
{
    TClientMessageBytes(m_Message).string(Message.name(), "field 1");
}

void TProtobufClientMessageTranslator::writeEditGuildMessage(const GameclientMessageEditGuildMessage& Message)
{
    TClientMessageBytes(m_Message).string(Message.text(), "field 1");
}

// The two mode bytes enclose the two flags: attack mode, chase, secure, then PvP mode. The flags
// carry no label, so swapping them would go unnoticed here.
void TProtobufClientMessageTranslator::writeSetTactics(const GameclientMessageSetTactics& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint8(socialEnum(Message.attack_mode()), "field 1");
    Out.boolean(Message.chase_opponents());
    Out.boolean(Message.secure_mode());
    Out.uint8(socialEnum(Message.pvp_mode()), "field 4");
}

// Two 32-bit values, the creature and then the check id, in the same layout as writeFollow.
void TProtobufClientMessageTranslator::writeAttack(const GameclientMessageAttack& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.creature_id(), "field 1");
    Out.uint32(Message.check_id(), "field 2");
}

void TProtobufClientMessageTranslator::writeFollow(const GameclientMessageFollow& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.creature_id(), "field 1");
    Out.uint32(Message.check_id(), "field 2");
}

// The payload is one 32-bit creature id, just as in writeJoinParty, writeRevokeInvitation and
// writePassLeadership. Nothing written here tells these four apart.
void TProtobufClientMessageTranslator::writeInviteToParty(const GameclientMessageInviteToParty& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeJoinParty(const GameclientMessageJoinParty& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeRevokeInvitation(const GameclientMessageRevokeInvitation& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 1");
}

void TProtobufClientMessageTranslator::writePassLeadership(const GameclientMessagePassLeadership& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 1");
}

void TProtobufClientMessageTranslator::writeShareExperience(const GameclientMessageShareExperience& Message)
{
    TClientMessageBytes(m_Message).boolean(Message.enabled());
}

// The name goes first and the channel id second, although writeTalk puts the channel id ahead of
// its strings. writeExcludeFromChannel uses the same order.
void TProtobufClientMessageTranslator::writeInviteToChannel(const GameclientMessageInviteToChannel& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.string(Message.name(), "field 1");
    Out.uint16(Message.channel_id(), "field 2");
}

void TProtobufClientMessageTranslator::writeExcludeFromChannel(const GameclientMessageExcludeFromChannel& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.string(Message.name(), "field 1");
    Out.uint16(Message.channel_id(), "field 2");
}

// The order on the wire is not that of the field numbers: fields go out as 1, 4, 3, 2, 5, 6, 7, 8.
// Sorting the calls by number would break the layout.
void TProtobufClientMessageTranslator::writeHighscores(const GameclientMessageHighscores& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Request = Message.request_type();
    Out.uint8(socialEnum(Request), "field 1");
    Out.uint8(TClientMessageBytes::unsignedValue(Message.category()), "field 4");
    // The filter's default, any vocation, is -1 and goes out as its 32-bit pattern FF FF FF FF.
    Out.uint32(static_cast<quint32>(Message.vocation()), "field 3");
    Out.string(Message.world(), "field 2");
    // The count takes 8 bits here, not the 16 of writeSocialStringList. No world types means a
    // count of 0 and no entries.
    Out.count(Message.world_types_size(), 8, "field 5");
    for (const int WorldType : Message.world_types()) {
        Out.uint8(socialEnum(WorldType), "field 5 entry");
    }
    // The record has no field 6; its byte goes out as the absent field's 0.
    Out.uint8(0, "field 6");
    // The page is sent for a regular request alone. For another request type the entries-per-page
    // byte directly follows the field 6 byte, so a reader has to keep the request type from the
    // start.
    if (Request == HIGHSCORES_REQUEST_REGULAR) {
        Out.uint16(Message.page(), "field 7");
    }
    Out.uint8(Message.entries_per_page(), "field 8");
}

// Six flags come first, then four string lists: characters added, characters removed, guilds
// added, guilds removed. The lists carry changes to the whitelists, not their full contents, and
// all four are written even when empty, because a missing count would shift the lists after it.
void TProtobufClientMessageTranslator::writeUpdateExivaOptions(const GameclientMessageUpdateExivaOptions& Message)
{
    TClientMessageBytes Out(m_Message);
    const ExivaOptionsUpdate& Options = Message.options();
    Out.boolean(Options.allow_everyone());
    Out.boolean(Options.allow_guild());
    Out.boolean(Options.allow_party());
    Out.boolean(Options.allow_vips());
    Out.boolean(Options.allow_character_whitelist());
    Out.boolean(Options.allow_guild_whitelist());
    writeSocialStringList(Out, Options.added_whitelist_characters(), "field 1.7", "field 1.7 entry");
    writeSocialStringList(Out, Options.removed_whitelist_characters(), "field 1.8", "field 1.8 entry");
    writeSocialStringList(Out, Options.added_whitelist_guilds(), "field 1.9", "field 1.9 entry");
    writeSocialStringList(Out, Options.removed_whitelist_guilds(), "field 1.10", "field 1.10 entry");
}

void TProtobufClientMessageTranslator::writeAddBuddy(const GameclientMessageAddBuddy& Message)
{
    TClientMessageBytes(m_Message).string(Message.name(), "field 1");
}

void TProtobufClientMessageTranslator::writeRemoveBuddy(const GameclientMessageRemoveBuddy& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.character_id(), "field 1");
}

// All the values come from the nested buddy record; if it was not set, its defaults are sent. The
// group list stands last because its length varies.
void TProtobufClientMessageTranslator::writeEditBuddy(const GameclientMessageEditBuddy& Message)
{
    TClientMessageBytes Out(m_Message);
    const BuddyInfo& Buddy = Message.buddy();
    Out.uint32(Buddy.character_id(), "field 1.1");
    Out.string(Buddy.description(), "field 1.3");
    // The icon is an 8-bit value in a 32-bit field: a larger one is refused, not cut to its low byte.
    TClientMessageBytes::checkWidth(Buddy.icon_id(), 0xFF, "field 1.4", 8);
    Out.uint32(Buddy.icon_id(), "field 1.4");
    Out.boolean(Buddy.notify_at_login());
    // An 8-bit count, then one byte for each group: groups 1 and 4 go out as 2, 1, 4, and a buddy
    // in no group ends with 0.
    Out.count(Buddy.group_ids_size(), 8, "field 1.7");
    for (const quint32 GroupId : Buddy.group_ids()) {
        Out.uint8(GroupId, "field 1.7 entry");
    }
}

// The record holds one of three changes and no action field, so the selector byte is made up here
// from the set member: 1 for add, 2 for edit, 3 for remove. Adding sends a name with no group id,
// editing sends id and name, removing sends just the id.
void TProtobufClientMessageTranslator::writeBuddyGroup(const GameclientMessageBuddyGroup& Message)
{
    TClientMessageBytes Out(m_Message);
    switch (Message.change_case()) {
    case GameclientMessageBuddyGroup::kAdd:
        Out.uint8(1, "field 1");
        Out.string(Message.add().name(), "field 1.1");
        break;
    case GameclientMessageBuddyGroup::kEdit:
        Out.uint8(2, "field 2");
        Out.uint8(Message.edit().group_id(), "field 2.1");
        Out.string(Message.edit().name(), "field 2.2");
        break;
    case GameclientMessageBuddyGroup::kRemove:
        Out.uint8(3, "field 3");
        Out.uint8(Message.remove().group_id(), "field 3.1");
        break;
    // With no change set nothing is written at all, not even a selector byte.
    default:
        break;
    }
}

void TProtobufClientMessageTranslator::writeMarkGameNewsAsRead(const GameclientMessageMarkGameNewsAsRead& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.news_id(), "field 1");
    Out.boolean(Message.selected_actively());
}

// Classification and comment are always sent. A map report adds a position, a typo report adds
// speaker and text, and another classification ends after the comment.
void TProtobufClientMessageTranslator::writeBugReport(const GameclientMessageBugReport& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Classification = Message.classification();
    Out.uint8(socialEnum(Classification), "field 1");
    Out.string(Message.comment(), "field 2");
    // The details are one choice; the one not chosen reads as its default.
    if (Classification == BUG_REPORT_CLASSIFICATION_MAP) {
        writePosition(Message.position(), "field 3");
    } else if (Classification == BUG_REPORT_CLASSIFICATION_TYPO) {
        Out.string(Message.typo().speaker_name(), "field 4.1");
        Out.string(Message.typo().text(), "field 4.2");
    }
}

// Here the string precedes both ids, and the object id precedes the creature id.
void TProtobufClientMessageTranslator::writeSetHirelingName(const GameclientMessageSetHirelingName& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.string(Message.name(), "field 1");
    Out.uint32(Message.object_id(), "field 2");
    Out.uint32(Message.creature_id(), "field 3");
}

void TProtobufClientMessageTranslator::writeGreet(const GameclientMessageGreet& Message)
{
    TClientMessageBytes(m_Message).uint32(Message.creature_id(), "field 1");
}

// The four leading values are common to all kinds; the tail depends on the kind. A bot report ends
// after the comment, a statement report adds the translation and a statement id, and a kind with
// no id of its own ends after the translation.
void TProtobufClientMessageTranslator::writeRuleViolationReport(const GameclientMessageRuleViolationReport& Message)
{
    TClientMessageBytes Out(m_Message);
    const int Kind = Message.report_type();
    Out.uint8(socialEnum(Kind), "field 1");
    Out.uint8(Message.reason(), "field 2");
    Out.string(Message.character_name(), "field 3");
    Out.string(Message.comment(), "field 4");
    // The test excludes one kind instead of listing the others, so a newly added report kind would
    // send a translation too.
    if (Kind != RULEVIOLATION_BOT_REPORT) {
        Out.string(Message.translation(), "field 5");
    }
    // The three ids are all 32 bits wide and exclude one another; the kind byte alone says which
    // one a reader has got.
    if (Kind == RULEVIOLATION_STATEMENT_REPORT) {
        Out.uint32(Message.statement_id(), "field 6");
    } else if (Kind == RULEVIOLATION_HIRELING_NAME_REPORT) {
        Out.uint32(Message.hireling_id(), "field 7");
    } else if (Kind == RULEVIOLATION_TEXT_REPORT) {
        Out.uint32(Message.text_id(), "field 8");
    }
}

// Always six bytes: four for the dialog, one for the button and one for the choice. The choice is
// written whether or not the record sets it.
void TProtobufClientMessageTranslator::writeAnswerModalDialog(const GameclientMessageAnswerModalDialog& Message)
{
    TClientMessageBytes Out(m_Message);
    Out.uint32(Message.dialog_id(), "field 1");
    Out.uint8(Message.button_id(), "field 2");
    Out.uint8(Message.choice_id(), "field 3");
}

} // namespace zarno::protocol
