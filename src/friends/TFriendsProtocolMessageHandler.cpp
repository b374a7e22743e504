/*
 * Translates between the friend system's protobuf messages and the client's own types. Requests
 * become a message with an action and the fields it needs, leave through sendFriendSystemAction
 * and don't touch the storage. Incoming data enters through handleFriendSystemDataMessage, which
 * picks a branch by data type: notices and errors become signals, while lists, search results,
 * badges and settings are built in local objects and handed to the friends storage in one piece. A
 * request returns nothing; its effect shows when matching data arrives.
 */
#include "friends/TFriendsProtocolMessageHandler.h"

#include "appearances/OutfitColors.h"
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_container_trade_social_metatypes.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/protocol_enums.pb.h"
#include "protocol/ProtocolEnumConverters.h"

#include <utility>

namespace zarno::friends {

namespace proto = zarno::protobuf::protocol;

namespace {

QString fromUtf8OfFriends(const std::string& Text)
{
    // QString::fromStdString reads the bytes as UTF-8, which is the encoding of protobuf string
    // fields.
    return QString::fromStdString(Text);
}

// The look of a character, the same for every list: the low 16 bits of the outfit type, the palette-normalised
// colours and the first two add-on bits.
void takeOutfitOfFriendCharacter(const proto::FriendCharacterData& Source, TAccountCharacterListEntry& Target)
{
    // Protobuf returns a default instance for an unset submessage, so a character without an
    // outfit passes through here with default values.
    const auto& Outfit = Source.outfit();
    const auto& Colors = Outfit.colors();
    // The four colours go in and are read back in the order head, torso, legs, detail; the indices
    // below depend on that.
    const auto Normalized
        = zarno::cyclopedia::normalizeOutfitColors(Colors.head(), Colors.torso(), Colors.legs(), Colors.detail());
    // The mask makes the narrowing explicit: 65664 becomes 128.
    Target.outfitID = static_cast<quint16>(Outfit.outfit_id() & 0xFFFF);
    Target.headColor = Normalized[0];
    Target.torsoColor = Normalized[1];
    Target.legsColor = Normalized[2];
    Target.detailColor = Normalized[3];
    // Each add-on is tested on its own bit: 2 gives only the second, 3 gives both, and higher bits
    // are ignored.
    Target.addon1 = (Outfit.addons() & 0x01) != 0;
    Target.addon2 = (Outfit.addons() & 0x02) != 0;
}

// A friend of the list: never shown online, whatever the record says.
TAccountCharacterListEntry friendCharacter(const proto::FriendCharacterData& Source)
{
    // searchCharacter starts from this record too, so a field added here also reaches search
    // results unless it is reset there.
    TAccountCharacterListEntry Character;
    Character.isMainCharacter = Source.is_main_character();
    Character.accountID = Source.account_id();
    Character.characterID = Source.character_id();
    Character.characterName = fromUtf8OfFriends(Source.character_name());
    Character.characterTitle = fromUtf8OfFriends(Source.title());
    Character.world = fromUtf8OfFriends(Source.world_name());
    Character.vocation = fromUtf8OfFriends(Source.vocation());
    // Levels above 65535 wrap instead of saturating: 70000 would become 4464.
    Character.level = static_cast<quint16>(Source.level() & 0xFFFF);
    takeOutfitOfFriendCharacter(Source, Character);
    Character.isOnline = false;
    return Character;
}

// A character of a searched account: its online state counts, its account is the search result's.
TAccountCharacterListEntry searchCharacter(const proto::FriendCharacterData& Source)
{
    auto Character = friendCharacter(Source);
    // Overrides two fields set by friendCharacter. The account ID is kept once, in
    // TAccountSearchResult, and 0 marks it as not named here.
    Character.accountID = 0;
    Character.isOnline = Source.is_online();
    return Character;
}

} // namespace

// There is no QObject parent, so the creator manages the handler's lifetime. The handler shares
// ownership of the storage and dereferences it without a check when data arrives, so the pointer
// must not be null.
TFriendsProtocolMessageHandler::TFriendsProtocolMessageHandler(std::shared_ptr<TFriendsStorage> pFriendsStorage)
    : QObject(nullptr)
    , m_pFriendsStorage(std::move(pFriendsStorage))
{
}

TFriendsProtocolMessageHandler::~TFriendsProtocolMessageHandler() = default;

void TFriendsProtocolMessageHandler::requestFriendList()
{
    sendAction(proto::FRIENDSYSTEM_ACTION_LOADFRIENDLIST);
}

void TFriendsProtocolMessageHandler::requestInvites()
{
    sendAction(proto::FRIENDSYSTEM_ACTION_LOADINVITELIST);
}

void TFriendsProtocolMessageHandler::requestBlacklist()
{
    sendAction(proto::FRIENDSYSTEM_ACTION_LOADBLACKLIST);
}

// Builds its own message because sendAccountAction has no place for the group. The friend list
// stays as it is until the server sends a new one.
void TFriendsProtocolMessageHandler::acceptInvite(quint32 AccountId, EFriendGroup Group)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(proto::FRIENDSYSTEM_ACTION_ACCEPTINVITE);
    Message.set_account_id(AccountId);
    Message.set_group(zarno::protocol::convertFriendGroupToProtocol(Group));
    Q_EMIT sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::declineInvite(quint32 AccountId)
{
    sendAccountAction(proto::FRIENDSYSTEM_ACTION_DECLINEINVITE, AccountId);
}

void TFriendsProtocolMessageHandler::cancelInvite(quint32 AccountId)
{
    sendAccountAction(proto::FRIENDSYSTEM_ACTION_CANCELINVITE, AccountId);
}

void TFriendsProtocolMessageHandler::addToBlacklist(quint32 AccountId)
{
    sendAccountAction(proto::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST, AccountId);
}

void TFriendsProtocolMessageHandler::removeFromBlacklist(quint32 AccountId)
{
    sendAccountAction(proto::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST, AccountId);
}

void TFriendsProtocolMessageHandler::removeFriend(quint32 AccountId)
{
    sendAccountAction(proto::FRIENDSYSTEM_ACTION_REMOVEFRIEND, AccountId);
}

void TFriendsProtocolMessageHandler::changeFriendGroup(quint32 AccountId, EFriendGroup Group)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(proto::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
    Message.set_account_id(AccountId);
    Message.set_group(zarno::protocol::convertFriendGroupToProtocol(Group));
    Q_EMIT sendFriendSystemAction(Message);
}

// The text goes out as typed, without trimming or a check for emptiness; toStdString encodes it as
// UTF-8. A search without hits comes back as an error, which handleError turns into an empty
// result.
void TFriendsProtocolMessageHandler::searchAccount(const QString& Text)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(proto::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
    Message.set_search_text(Text.toStdString());
    Q_EMIT sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::requestAccountBadges()
{
    sendAction(proto::FRIENDSYSTEM_ACTION_LOADBADGES);
}

// Changes nothing locally; the stored badges are set again when a badge list arrives.
void TFriendsProtocolMessageHandler::setBadgeVisibility(quint32 BadgeId, bool Visible)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(proto::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
    Message.set_badge_id(BadgeId);
    Message.set_visible(Visible);
    Q_EMIT sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::setCharacterTitle(quint8 TitleId)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(proto::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
    Message.set_title_id(TitleId);
    Q_EMIT sendFriendSystemAction(Message);
}

void TFriendsProtocolMessageHandler::requestVisibilitySettings()
{
    sendAction(proto::FRIENDSYSTEM_ACTION_LOADSETTINGS);
}

// Sends the setting of a single friend group per message, so changing several groups takes several
// calls.
void TFriendsProtocolMessageHandler::setVisibilitySettings(const TVisibilitySetting& Setting)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(proto::FRIENDSYSTEM_ACTION_CHANGESETTING);
    // mutable_setting creates the submessage inside Message, so writing through the reference
    // fills the message itself.
    auto& Entry = *Message.mutable_setting();
    Entry.set_friend_group(zarno::protocol::convertFriendGroupToProtocol(Setting.friendGroup));
    Entry.set_show_character_info(Setting.showCharacterInfo);
    Entry.set_show_account_info(Setting.showAccountInfo);
    Entry.set_allow_inspect(Setting.allowInspect);
    Q_EMIT sendFriendSystemAction(Message);
}

// For actions without parameters. The cast does not check the number, so callers must pass one of
// the declared action constants.
void TFriendsProtocolMessageHandler::sendAction(int Action)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(static_cast<proto::EFriendsystemAction>(Action));
    Q_EMIT sendFriendSystemAction(Message);
}

// For actions that need nothing but an account. As in sendAction, the number must be a declared
// action; the account ID is passed on without a check against the stored lists.
void TFriendsProtocolMessageHandler::sendAccountAction(int Action, quint32 AccountId)
{
    proto::GameclientMessageFriendSystemAction Message;
    Message.set_action(static_cast<proto::EFriendsystemAction>(Action));
    Message.set_account_id(AccountId);
    Q_EMIT sendFriendSystemAction(Message);
}

// Each storing branch reads just the message part that belongs to its data type, so other parts
// that happen to be filled are ignored. There is no default branch: an unlisted type ends without
// a signal or a change to the storage.
void TFriendsProtocolMessageHandler::handleFriendSystemDataMessage(
    proto::GameserverMessageFriendSystemData FriendSystemDataMessage)
{
    // Kinds and errors as sent: an undeclared one is ignored, not read as the first.
    switch (zarno::protobuf::protocol::rawEnumValue(FriendSystemDataMessage, FriendSystemDataMessage.has_data_type(),
        FriendSystemDataMessage.data_type(), FriendSystemDataMessage.kDataTypeFieldNumber)) {
    case proto::FRIENDSYSTEM_DATATYPE_ERROR:
        handleError(FriendSystemDataMessage);
        break;
    // The notices carry nothing into the storage; a listener that wants the new entries has to
    // request the list.
    case proto::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE:
        Q_EMIT newFriendInviteReceived();
        break;
    case proto::FRIENDSYSTEM_DATATYPE_FRIENDLIST:
        storeFriendList(FriendSystemDataMessage);
        break;
    case proto::FRIENDSYSTEM_DATATYPE_INVITELIST:
        storeInvites(FriendSystemDataMessage);
        break;
    case proto::FRIENDSYSTEM_DATATYPE_BLACKLIST:
        storeBlacklist(FriendSystemDataMessage);
        break;
    case proto::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH:
        storeSearchResult(FriendSystemDataMessage);
        break;
    case proto::FRIENDSYSTEM_DATATYPE_BADGELIST:
        storeBadges(FriendSystemDataMessage);
        break;
    case proto::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE:
        Q_EMIT newFriendshipReceived();
        break;
    case proto::FRIENDSYSTEM_DATATYPE_SETTINGS:
        storeSettings(FriendSystemDataMessage);
        break;
    }
}

void TFriendsProtocolMessageHandler::handleError(const proto::GameserverMessageFriendSystemData& Message)
{
    // A message without its error part reads as "no main character", the record's default.
    const auto& Error = Message.error();
    switch (zarno::protobuf::protocol::rawEnumValue(Error, Error.has_error(), Error.error(), Error.kErrorFieldNumber)) {
    case proto::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER:
        Q_EMIT cannotUseFriendSystemError();
        break;
    case proto::FRIENDSYSTEM_ERROR_OTHER:
        // The text comes from the server and is passed on unchanged; it may be empty.
        Q_EMIT genericFriendSystemError(fromUtf8OfFriends(Message.error().error_message()));
        break;
    case proto::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS: {
        const auto& pSearchStorage = m_pFriendsStorage->accountSearchStorage();
        // Clears the previous hit before the signal below, so its slots find an empty result.
        // Storing also emits receivedAccountSearchResults, so listeners get that signal first,
        // then receivedNoResultsFound, then errorReceived.
        pSearchStorage->setSearchResult(TAccountSearchResult());
        Q_EMIT pSearchStorage->receivedNoResultsFound();
        break;
    }
    }
    // Follows the specific signal for each error, and is the only signal for an error code that
    // the switch does not list.
    Q_EMIT errorReceived();
}

void TFriendsProtocolMessageHandler::storeFriendList(const proto::GameserverMessageFriendSystemData& Message)
{
    std::vector<TFriendList::TFriendEntry> Entries;
    Entries.reserve(static_cast<size_t>(Message.friend_list_size()));
    // The group is read as the raw number sent, so an undeclared value reaches convertFriendGroup
    // instead of being replaced by the field's default beforehand.
    for (const auto& Entry : Message.friend_list()) {
        Entries.push_back({ friendCharacter(Entry.character()),
            zarno::protocol::convertFriendGroup(
                static_cast<proto::EFriendsystemGroup>(zarno::protobuf::protocol::rawEnumValue(
                    Entry, Entry.has_friend_group(), Entry.friend_group(), Entry.kFriendGroupFieldNumber))) });
    }
    // Replaces the whole list, including edits made locally since the last one; a message without
    // entries empties it.
    m_pFriendsStorage->friendListStorage()->setFriendList(TFriendList(std::move(Entries)));
}

void TFriendsProtocolMessageHandler::storeInvites(const proto::GameserverMessageFriendSystemData& Message)
{
    TInviteList Sent;
    TInviteList Received;
    // One message holds both directions, and the sent flag sorts each entry into its list. Flags
    // true, false, true give two sent invites and one received, in message order. A direction
    // without entries ends up empty.
    for (const auto& Entry : Message.invite_list()) {
        const auto& Character = Entry.character();
        TInviteListEntry Invite;
        Invite.isMainCharacter = Character.is_main_character();
        Invite.accountID = Character.account_id();
        // Invites are identified by account, so the character ID is fixed at 0 rather than taken
        // from the record.
        Invite.characterID = 0;
        Invite.maincharName = fromUtf8OfFriends(Character.character_name());
        Invite.title = fromUtf8OfFriends(Character.title());
        Invite.inviterName = fromUtf8OfFriends(Entry.inviter_name());
        Invite.inviteDate = Entry.invite_date();
        (Entry.is_sent_invite() ? Sent : Received).push_back(std::move(Invite));
    }
    m_pFriendsStorage->inviteStorage()->setInvites(std::move(Sent), std::move(Received));
}

void TFriendsProtocolMessageHandler::storeBlacklist(const proto::GameserverMessageFriendSystemData& Message)
{
    // Built from scratch, so an account missing from the message drops off the blacklist, and a
    // message without entries clears it.
    TBlacklist Blacklist;
    for (const auto& Entry : Message.blacklist()) {
        const auto& Character = Entry.character();
        TBlacklistEntry Blacklisted;
        Blacklisted.isMainCharacter = Character.is_main_character();
        Blacklisted.accountID = Character.account_id();
        Blacklisted.characterID = 0;
        Blacklisted.maincharName = fromUtf8OfFriends(Character.character_name());
        Blacklisted.blacklistDate = Entry.blacklist_date();
        Blacklist.push_back(std::move(Blacklisted));
    }
    m_pFriendsStorage->inviteStorage()->setBlacklist(std::move(Blacklist));
}

void TFriendsProtocolMessageHandler::storeSearchResult(const proto::GameserverMessageFriendSystemData& Message)
{
    const auto& Source = Message.account_search_results();
    TAccountSearchResult Result;
    Result.accountID = Source.account_id();
    Result.isFriendOrInvited = Source.is_friend_or_invited();
    Result.isOnBlacklist = Source.is_on_blacklist();
    // Must be taken before the block below, which depends on it. The fields above are filled
    // whether or not the account shows its information.
    Result.showAccountInfo = Source.show_account_info();
    // What the account hides stays empty, even when the message carries it.
    if (Result.showAccountInfo) {
        Result.isOnline = Source.is_online();
        Result.isPremium = Source.is_premium();
        Result.lastGameLogin = Source.last_game_login();
        Result.loyaltyTitle = fromUtf8OfFriends(Source.loyalty_title());
        for (const auto& Badge : Source.badges()) {
            // Only public badges are listed: unlocked and visible, without a description.
            Result.badges.emplace_back(Badge.badge_id(), fromUtf8OfFriends(Badge.badge_name()), QString(), true, true);
        }
    }
    // Characters are outside the check above, so they and their online state are taken even when
    // the account information is hidden.
    for (const auto& Character : Source.characters()) {
        Result.characters.push_back(searchCharacter(Character));
    }
    // hasMainCharacter is left at false here, because the storage sets it after it has moved the
    // main character to the front.
    m_pFriendsStorage->accountSearchStorage()->setSearchResult(std::move(Result));
}

void TFriendsProtocolMessageHandler::storeBadges(const proto::GameserverMessageFriendSystemData& Message)
{
    std::vector<TAccountBadge> Badges;
    Badges.reserve(static_cast<size_t>(Message.badge_list_size()));
    for (const auto& Badge : Message.badge_list()) {
        // Unlike badges in a search result, these keep their description and their real unlocked
        // and visible flags. The two flags are neighbouring arguments, unlocked first, and
        // swapping them would still compile.
        Badges.emplace_back(Badge.badge_id(), fromUtf8OfFriends(Badge.badge_name()),
            fromUtf8OfFriends(Badge.badge_description()), Badge.is_unlocked(), Badge.is_visible());
    }
    m_pFriendsStorage->setAccountBadges(std::move(Badges));
}

void TFriendsProtocolMessageHandler::storeSettings(const proto::GameserverMessageFriendSystemData& Message)
{
    std::vector<TVisibilitySetting> Settings;
    Settings.reserve(static_cast<size_t>(Message.settings_size()));
    for (const auto& Entry : Message.settings()) {
        TVisibilitySetting Setting;
        // Read as the raw number, like the groups in storeFriendList, so both places treat an
        // undeclared group alike.
        Setting.friendGroup = zarno::protocol::convertFriendGroup(
            static_cast<proto::EFriendsystemGroup>(zarno::protobuf::protocol::rawEnumValue(
                Entry, Entry.has_friend_group(), Entry.friend_group(), Entry.kFriendGroupFieldNumber)));
        Setting.showCharacterInfo = Entry.show_character_info();
        Setting.showAccountInfo = Entry.show_account_info();
        Setting.allowInspect = Entry.allow_inspect();
        Settings.push_back(Setting);
    }
    // The settings are handed over together, in message order; entries that repeat a group are not
    // merged here.
    m_pFriendsStorage->setVisibilitySettings(std::move(Settings));
}

} // namespace zarno::friends

#include "moc_TFriendsProtocolMessageHandler.cpp"
