// The friend system, the exiva options, the highscores page and the team finder.

#include "protocol/TProtobufServerMessageTranslator.h"

#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ServerMessageReading.h"
#include "shared/io/TIODeviceReader.h"

namespace zarno::protocol {

using namespace zarno::protobuf::protocol;

namespace {

// Friend system bodies the wire branches on.
constexpr quint8 FriendError = 0;
constexpr quint8 FriendList = 2;
constexpr quint8 FriendInvites = 3;
constexpr quint8 FriendBlacklist = 4;
constexpr quint8 FriendAccountSearch = 5;
constexpr quint8 FriendBadges = 6;
constexpr quint8 FriendSettings = 8;
// Compared with the second byte of an error body, not with the message kind, so its value 1
// belongs to a separate numbering from the constants above.
constexpr quint8 FriendErrorOther = 1;
// Team activities the wire branches on.
constexpr quint8 TeamActivityBoss = 1;
constexpr quint8 TeamActivityHunt = 2;
constexpr quint8 TeamActivityQuest = 3;

// Reads one counted list: a 16-bit count, then that many strings appended in wire order. It is a
// template so that it needs nothing but an Add method from the container, and it takes the reader
// as an argument because a free function has no access to the translator's member. The exiva lists
// are read through it.
template <typename TStrings> void readSocialStrings(zarno::shared::TIODeviceReader& Reader, TStrings& Strings)
{
    // The count is read once, in the loop's initialiser, and then runs down to zero. A count of 0
    // skips the body and leaves the list empty. The other counted lists here follow the same
    // pattern, with either an 8-bit or a 16-bit count.
    for (quint16 Count = Reader.readUInt16(); Count > 0; --Count) {
        Strings.Add(Reader.readString16().toStdString());
    }
}

// One byte packs the base vocation (its last decimal digit) and the promotion (10 and above).
void setSocialVocation(HighscoreEntry& Entry, quint8 Vocation)
{
    // For a byte of 14 the remainder is 4, so vocation 4 is stored and the promotion flag below
    // becomes true; a byte of 4 stores the same vocation with the flag false. The setter, the
    // validity check and the field number passed here have to belong to the same field.
    setOrKeepEnum(
        Entry, &HighscoreEntry::set_vocation, EVocation_IsValid, Vocation % 10, HighscoreEntry::kVocationFieldNumber);
    // Tests the whole byte, not the remainder, since the remainder never reaches 10.
    Entry.set_promoted(Vocation >= 10);
}

} // namespace

// Claims a message type for the social group. A match adds the matching payload to the envelope,
// fills it from the device reader and returns true; any other type returns false with nothing read
// and the envelope untouched, so the caller can still offer the type elsewhere. True means that
// the type was recognised and says nothing about the content, because the read methods return no
// result.
bool TProtobufServerMessageTranslator::readSocialPayload(quint8 Type, GameserverMessage& Envelope)
{
    switch (Type) {
    case GAMESERVER_MESSAGE_TYPE_FRIENDSYSTEMDATA:
        readFriendSystemData(addPayload<GameserverMessageFriendSystemData>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_UPDATEEXIVAOPTIONS:
        readUpdateExivaOptions(addPayload<GameserverMessageUpdateExivaOptions>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_HIGHSCORES:
        readHighscores(addPayload<GameserverMessageHighscores>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMLEADER:
        readTeamFinderTeamLeader(addPayload<GameserverMessageTeamFinderTeamLeader>(Envelope));
        return true;
    case GAMESERVER_MESSAGE_TYPE_TEAMFINDERTEAMMEMBER:
        readTeamFinderTeamMember(addPayload<GameserverMessageTeamFinderTeamMember>(Envelope));
        return true;
    default:
        return false;
    }
}

// One kind byte selects which of several unrelated bodies follows, and just the matching part of
// the record is filled. The setters run in wire order because each one consumes bytes: swapping
// two lines, even two that look independent, shifts everything read after them.
void TProtobufServerMessageTranslator::readFriendSystemData(GameserverMessageFriendSystemData& Message)
{
    // The raw byte is kept in a local because the switch works on wire values. The branch taken
    // therefore does not depend on whether the enumeration knows the kind, and the kind is
    // recorded before any body is read.
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageFriendSystemData::set_data_type, FRIENDSYSTEM_DATATYPE_IsValid, Kind,
        GameserverMessageFriendSystemData::kDataTypeFieldNumber);
    switch (Kind) {
    case FriendError: {
        auto& Error = *Message.mutable_error();
        const quint8 ErrorKind = m_pDeviceReader->readUInt8();
        setOrKeepEnum(Error, &FriendDataError::set_error, EProtocolFriendSystemError_IsValid, ErrorKind,
            FriendDataError::kErrorFieldNumber);
        // Only error code 1 is followed by a text. Reading a string for another code would consume
        // bytes that are not part of this body, so for those the message field stays unset.
        if (ErrorKind == FriendErrorOther) {
            Error.set_error_message(readString());
        }
        break;
    }
    case FriendList:
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Entry = *Message.add_friend_list();
            auto& Character = *Entry.mutable_character();
            // Listed friends are always main characters; the wire carries no byte for it.
            Character.set_is_main_character(true);
            // A list entry identifies the friend by both account and character. The invite and
            // blacklist entries below carry the account id alone, so their character id stays
            // unset.
            Character.set_account_id(m_pDeviceReader->readUInt32());
            Character.set_character_id(m_pDeviceReader->readUInt32());
            Character.set_character_name(readString());
            Character.set_title(readString());
            Character.set_world_name(readString());
            Character.set_vocation(readString());
            Character.set_level(m_pDeviceReader->readUInt16());
            // The same three flags are passed for the characters of an account search, so both
            // places read the outfit in the same form. The outfit has to be consumed completely
            // before the group byte that follows it.
            readOutfitData(*Character.mutable_outfit(), true, true, true);
            setOrKeepEnum(Entry, &FriendListEntry::set_friend_group, EFriendsystemGroup_IsValid,
                m_pDeviceReader->readUInt8(), FriendListEntry::kFriendGroupFieldNumber);
            // Stored without interpretation. The read must stay even if nobody uses the value,
            // because these four bytes stand between this entry and the next one.
            Entry.set_value_2(m_pDeviceReader->readUInt32());
        }
        break;
    case FriendInvites:
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Entry = *Message.add_invite_list();
            // The direction of the invite comes before the character data, while the inviter's
            // name and the date come after it. The character part is shorter than in the friend
            // list: no world, vocation, level or outfit is on the wire here.
            Entry.set_is_sent_invite(m_pDeviceReader->readBool());
            auto& Character = *Entry.mutable_character();
            Character.set_is_main_character(true);
            Character.set_account_id(m_pDeviceReader->readUInt32());
            Character.set_character_name(readString());
            Character.set_title(readString());
            Entry.set_inviter_name(readString());
            Entry.set_invite_date(m_pDeviceReader->readUInt32());
        }
        break;
    case FriendBlacklist:
        for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
            auto& Entry = *Message.add_blacklist();
            auto& Character = *Entry.mutable_character();
            Character.set_is_main_character(true);
            Character.set_account_id(m_pDeviceReader->readUInt32());
            Character.set_character_name(readString());
            Entry.set_blacklist_date(m_pDeviceReader->readUInt32());
        }
        break;
    case FriendAccountSearch:
        readFriendAccountSearch(*Message.mutable_account_search_results());
        break;
    case FriendBadges:
        // Badges and settings are counted with one byte, so at most 255 entries fit, whereas the
        // three lists above use a 16-bit count. Mixing up the widths would take the first byte of
        // an entry for part of the count.
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Badge = *Message.add_badge_list();
            Badge.set_badge_id(m_pDeviceReader->readUInt32());
            Badge.set_badge_name(readString());
            Badge.set_badge_description(readString());
            Badge.set_is_unlocked(m_pDeviceReader->readBool());
            Badge.set_is_visible(m_pDeviceReader->readBool());
        }
        break;
    case FriendSettings:
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Setting = *Message.add_settings();
            // Each entry ties one friend group to three independent permissions. The group byte
            // goes through the same enumeration as the group of a friend list entry, so the two
            // can be matched.
            setOrKeepEnum(Setting, &FriendSettingsEntry::set_friend_group, EFriendsystemGroup_IsValid,
                m_pDeviceReader->readUInt8(), FriendSettingsEntry::kFriendGroupFieldNumber);
            Setting.set_show_character_info(m_pDeviceReader->readBool());
            Setting.set_show_account_info(m_pDeviceReader->readBool());
            Setting.set_allow_inspect(m_pDeviceReader->readBool());
        }
        break;
    default:
        // The notices carry nothing but their kind.
        break;
    }
}

// Fills the result of an account search, the body of friend system kind 5. It has three parts: the
// account's relation to the player, an optional block of account details, and the list of
// characters.
void TProtobufServerMessageTranslator::readFriendAccountSearch(FriendAccountSearchResults& Results)
{
    Results.set_account_id(m_pDeviceReader->readUInt32());
    Results.set_is_friend_or_invited(m_pDeviceReader->readBool());
    Results.set_is_on_blacklist(m_pDeviceReader->readBool());
    // Held in a local because it is both stored and used to decide how the following bytes are
    // read.
    const bool ShowAccount = m_pDeviceReader->readBool();
    Results.set_show_account_info(ShowAccount);
    // When the flag is false the whole block is missing from the wire, including the badge count,
    // and the next byte is already the character count. The online, login, premium, title and
    // badge fields then stay unset, so a reader of the record should look at the flag before
    // taking an unset field for a real "no" or 0.
    if (ShowAccount) {
        Results.set_is_online(m_pDeviceReader->readBool());
        Results.set_last_game_login(m_pDeviceReader->readUInt32());
        Results.set_is_premium(m_pDeviceReader->readBool());
        Results.set_loyalty_title(readString());
        for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
            auto& Badge = *Results.add_badges();
            // A shorter badge than in the badge list: id and name only, with no description,
            // unlocked or visible flag on the wire.
            Badge.set_badge_id(m_pDeviceReader->readUInt32());
            Badge.set_badge_name(readString());
        }
    }
    // The characters follow whether the account may be shown or not.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Character = *Results.add_characters();
        Character.set_character_id(m_pDeviceReader->readUInt32());
        Character.set_character_name(readString());
        // Here the main character flag is a real byte, since an account's characters include
        // others than the main one. The order also differs from a friend list entry: there is no
        // account id, the flag stands between name and title, and the online state comes before
        // the outfit. The two loops cannot share one reader as they are.
        Character.set_is_main_character(m_pDeviceReader->readBool());
        Character.set_title(readString());
        Character.set_world_name(readString());
        Character.set_vocation(readString());
        Character.set_level(m_pDeviceReader->readUInt16());
        Character.set_is_online(m_pDeviceReader->readBool());
        readOutfitData(*Character.mutable_outfit(), true, true, true);
    }
}

// The body has a fixed order: six permission flags, then four string lists. There is no branch, so
// all parts are read each time.
void TProtobufServerMessageTranslator::readUpdateExivaOptions(GameserverMessageUpdateExivaOptions& Message)
{
    auto& Options = *Message.mutable_options();
    Options.set_allow_everyone(m_pDeviceReader->readBool());
    Options.set_allow_guild(m_pDeviceReader->readBool());
    Options.set_allow_party(m_pDeviceReader->readBool());
    Options.set_allow_vips(m_pDeviceReader->readBool());
    Options.set_allow_character_whitelist(m_pDeviceReader->readBool());
    Options.set_allow_guild_whitelist(m_pDeviceReader->readBool());
    // The whitelists arrive as additions and removals, characters first and guilds second. An
    // empty list still has its 16-bit count, so four empty lists take eight bytes and none of the
    // calls may be skipped. The lists are only recorded here; applying them to an existing
    // whitelist is left to whoever handles the record.
    readSocialStrings(*m_pDeviceReader, *Options.mutable_added_whitelist_characters());
    readSocialStrings(*m_pDeviceReader, *Options.mutable_removed_whitelist_characters());
    readSocialStrings(*m_pDeviceReader, *Options.mutable_added_whitelist_guilds());
    readSocialStrings(*m_pDeviceReader, *Options.mutable_removed_whitelist_guilds());
}

void TProtobufServerMessageTranslator::readHighscores(GameserverMessageHighscores& Message)
{
    const quint8 Error = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageHighscores::set_error, EHighscoresError_IsValid, Error,
        GameserverMessageHighscores::kErrorFieldNumber);
    // Any nonzero code ends the body after this one byte. The record then holds nothing but the
    // error, so the remaining fields must not be read as an empty highscore page.
    if (Error != 0) {
        return;
    }
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        Message.add_worlds(readString());
    }
    Message.set_selected_world(readString());
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        setOrKeepEnum(Message, &GameserverMessageHighscores::add_world_types, WORLD_TYPE_IsValid,
            m_pDeviceReader->readUInt8(), GameserverMessageHighscores::kWorldTypesFieldNumber);
    }
    // The world classification byte has no field in the record; it is read past.
    m_pDeviceReader->readInt8();
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Filter = *Message.add_vocation_filters();
        // Filter ids are 32-bit signed values on the wire, unlike the world types above, which
        // take one byte each. The selected filter after the list has the same width and goes
        // through the same enumeration, so it can be compared with the listed ones.
        setOrKeepEnum(Filter, &HighscoreVocationFilterInfo::set_vocation_filter, EVocationFilter_IsValid,
            m_pDeviceReader->readInt32(), HighscoreVocationFilterInfo::kVocationFilterFieldNumber);
        Filter.set_name(readString());
    }
    // The two values the highscores handler refuses out of range are kept for it when the enumeration lacks them.
    setOrKeepEnum(Message, &GameserverMessageHighscores::set_selected_vocation_filter, EVocationFilter_IsValid,
        m_pDeviceReader->readInt32(), GameserverMessageHighscores::kSelectedVocationFilterFieldNumber);
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Category = *Message.add_categories();
        // Category ids are kept as plain numbers without an enumeration check. The selected
        // category below is the same kind of byte and can be looked up among these ids.
        Category.set_category_id(m_pDeviceReader->readUInt8());
        Category.set_name(readString());
    }
    Message.set_selected_category(m_pDeviceReader->readUInt8());
    Message.set_page(m_pDeviceReader->readUInt16());
    Message.set_total_pages(m_pDeviceReader->readUInt16());
    // The one-byte count limits a page to 255 entries. The rank is read from each entry and not
    // derived from its position, so it remains right on later pages.
    for (quint8 Count = m_pDeviceReader->readUInt8(); Count > 0; --Count) {
        auto& Entry = *Message.add_entries();
        Entry.set_rank(m_pDeviceReader->readUInt32());
        Entry.set_character_name(readString());
        Entry.set_loyalty_title(readString());
        setSocialVocation(Entry, m_pDeviceReader->readUInt8());
        Entry.set_world_name(readString());
        Entry.set_level(m_pDeviceReader->readUInt16());
        Entry.set_is_own_character(m_pDeviceReader->readBool());
        Entry.set_score(m_pDeviceReader->readUInt64());
    }
    // Read as a signed byte: 0xFF gives -1, not 255. Code that uses it as an index into the
    // entries has to check the range first.
    Message.set_selected_entry_index(m_pDeviceReader->readInt8());
    Message.set_show_loyalty_title(m_pDeviceReader->readBool());
    setOrKeepEnum(Message, &GameserverMessageHighscores::set_value_type, EHighscoresValueType_IsValid,
        m_pDeviceReader->readUInt8(), GameserverMessageHighscores::kValueTypeFieldNumber);
    Message.set_seconds_since_update(m_pDeviceReader->readUInt32());
}

void TProtobufServerMessageTranslator::readTeamFinderTeamLeader(GameserverMessageTeamFinderTeamLeader& Message)
{
    const quint8 Info = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageTeamFinderTeamLeader::set_info_type, TEAM_FINDER_SEVER_INFO_IsValid, Info,
        GameserverMessageTeamFinderTeamLeader::kInfoTypeFieldNumber);
    // Settings and members follow only for info type 0. For any other value the type is all there
    // is, and the settings stay absent.
    if (Info != 0) {
        return;
    }
    readTeamFinderSettings(*Message.mutable_settings());
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Member = *Message.add_members();
        Member.set_character_id(m_pDeviceReader->readUInt32());
        Member.set_character_name(readString());
        Member.set_level(m_pDeviceReader->readUInt16());
        // The vocation byte is passed to the enumeration whole, without the split into base and
        // promotion that the highscore entries use.
        setOrKeepEnum(Member, &TeamFinderMember::set_vocation, EVocation_IsValid, m_pDeviceReader->readUInt8(),
            TeamFinderMember::kVocationFieldNumber);
        setOrKeepEnum(Member, &TeamFinderMember::set_status, ETeamFinderStatus_IsValid, m_pDeviceReader->readUInt8(),
            TeamFinderMember::kStatusFieldNumber);
    }
}

// Lists the teams, where the leader's message describes a single team with its members. Both start
// with the same info byte and stop after it when it is not 0.
void TProtobufServerMessageTranslator::readTeamFinderTeamMember(GameserverMessageTeamFinderTeamMember& Message)
{
    const quint8 Info = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Message, &GameserverMessageTeamFinderTeamMember::set_info_type, TEAM_FINDER_SEVER_INFO_IsValid, Info,
        GameserverMessageTeamFinderTeamMember::kInfoTypeFieldNumber);
    if (Info != 0) {
        return;
    }
    for (quint16 Count = m_pDeviceReader->readUInt16(); Count > 0; --Count) {
        auto& Team = *Message.add_teams();
        Team.set_team_id(m_pDeviceReader->readUInt32());
        Team.set_leader_name(readString());
        // The settings sit in the middle of a team entry, between the leader's name and the status
        // byte. Their length depends on the activity, so the status is found correctly only if the
        // settings were read exactly to their end.
        readTeamFinderSettings(*Team.mutable_settings());
        setOrKeepEnum(Team, &TeamFinderTeam::set_status, ETeamFinderStatus_IsValid, m_pDeviceReader->readUInt8(),
            TeamFinderTeam::kStatusFieldNumber);
    }
}

// Shared by the leader's and the member's message, so a change to the order here affects both.
void TProtobufServerMessageTranslator::readTeamFinderSettings(TeamFinderSettings& Settings)
{
    Settings.set_minimum_level(m_pDeviceReader->readUInt16());
    Settings.set_maximum_level(m_pDeviceReader->readUInt16());
    // The mask is copied as it comes; its bits are not checked or split up here.
    Settings.set_vocation_mask(m_pDeviceReader->readUInt8());
    Settings.set_team_size(m_pDeviceReader->readUInt16());
    Settings.set_free_slots(m_pDeviceReader->readUInt16());
    Settings.set_start_time(m_pDeviceReader->readUInt32());
    auto& Activity = *Settings.mutable_activity();
    const quint8 Kind = m_pDeviceReader->readUInt8();
    setOrKeepEnum(Activity, &TeamFinderActivity::set_activity_type, EProtocolTeamFinderActivity_IsValid, Kind,
        TeamFinderActivity::kActivityTypeFieldNumber);
    // The fixed part takes 14 bytes: 13 for the settings and one for the activity kind. A boss or
    // a quest adds one 16-bit id, giving 16 bytes; a hunt adds an area and a subarea, giving 18;
    // any other kind adds nothing. Only the ids of the chosen activity are set.
    if (Kind == TeamActivityBoss) {
        Activity.set_boss_race_id(m_pDeviceReader->readUInt16());
    } else if (Kind == TeamActivityHunt) {
        Activity.set_hunt_area_id(m_pDeviceReader->readUInt16());
        Activity.set_hunt_subarea_id(m_pDeviceReader->readUInt16());
    } else if (Kind == TeamActivityQuest) {
        Activity.set_quest_id(m_pDeviceReader->readUInt16());
    }
    // No byte of the server's settings carries the party choice (only the leader's request does): the field stays
    // absent.
}

} // namespace zarno::protocol
