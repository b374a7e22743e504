/*
 * Drives the friend-system message handler from both ends. Outgoing calls are checked through the
 * protobuf action they emit, and hand-built server messages through what they leave in the
 * storages and which signals they raise. The fixture gives each test fresh storages, a handler
 * over them and a spy on the outgoing signal, so no state passes from one test to the next.
 * Incoming data enters through one method, where the message's data type decides which part is
 * read, and the result is read back from the same storage object the handler was given. Spies are
 * read straight after the call, so the signals have to be raised synchronously.
 */
#include "friends/TFriendsAccountSearchStorage.h"
#include "friends/TFriendsFriendListStorage.h"
#include "friends/TFriendsInviteStorage.h"
#include "friends/TFriendsProtocolMessageHandler.h"
#include "friends/TFriendsStorage.h"
#include "protobuf/ProtocolMetaTypes.h"
#include "protobuf/creature.pb.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/payload_social.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
namespace friends = zarno::friends;

// Derives the character id from the account id, so a mix-up of the two shows: account 7 gets
// character 107. The online flag is set for everyone, which lets a test see where it is dropped
// and where it is kept.
void fillCharacter(protocol::FriendCharacterData& Character, quint32 AccountId, const char* pName, bool IsMain)
{
    Character.set_account_id(AccountId);
    Character.set_character_id(AccountId + 100);
    Character.set_character_name(pName);
    Character.set_is_main_character(IsMain);
    Character.set_title("Lamplighter");
    Character.set_world_name("Zarna");
    Character.set_vocation("Druid");
    Character.set_level(120);
    Character.set_is_online(true);
    auto& Outfit = *Character.mutable_outfit();
    // Does not fit in 16 bits: 0x10000 + 130 is 65666, whose low 16 bits are 130, the value the
    // friend list test expects back.
    Outfit.set_outfit_id(0x10000 + 130);
    // The first mutable_colors() call creates the nested message and the second returns the same
    // one, so both colours end up together.
    Outfit.mutable_colors()->set_head(10);
    Outfit.mutable_colors()->set_torso(20);
    // Read as a bit mask: 2 is binary 10, so the first addon is off and the second is on.
    Outfit.set_addons(2);
}

// Sets nothing but the type. Returned as it is, the message therefore also serves as a notice, or
// as a reply whose list is empty.
protocol::GameserverMessageFriendSystemData dataOfType(protocol::FRIENDSYSTEM_DATATYPE Type)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(Type);
    return Message;
}

class FriendsProtocolMessageHandlerTest : public ::testing::Test
{
protected:
    // Runs once, before the first fixture and its spy exist. QSignalSpy keeps arguments as
    // QVariant, so the message type has to be known to Qt's meta type system by then.
    static void SetUpTestSuite() { protocol::registerProtocolMetaTypes(); }

    // Unpacks the recorded emissions, oldest first. The action is the signal's only argument read
    // here; a QVariant holding another type would give a default-constructed message instead of
    // failing.
    std::vector<protocol::GameclientMessageFriendSystemAction> sentActions() const
    {
        std::vector<protocol::GameclientMessageFriendSystemAction> Sent;
        for (const auto& Arguments : m_Sent) {
            Sent.push_back(Arguments.at(0).value<protocol::GameclientMessageFriendSystemAction>());
        }
        return Sent;
    }

    // The order of these three members matters: the handler is built from the storage and the spy
    // from the handler's address, and members are initialised in the order they are declared.
    std::shared_ptr<friends::TFriendsStorage> m_pStorage = std::make_shared<friends::TFriendsStorage>(
        std::make_shared<friends::TFriendsFriendListStorage>(), std::make_shared<friends::TFriendsAccountSearchStorage>(),
        std::make_shared<friends::TFriendsInviteStorage>());
    friends::TFriendsProtocolMessageHandler m_Handler { m_pStorage };
    // Records from the moment the fixture is built, so a test that expects no request at all needs
    // no setup of its own.
    QSignalSpy m_Sent { &m_Handler, &friends::TFriendsProtocolMessageHandler::sendFriendSystemAction };
};

} // namespace

TEST_F(FriendsProtocolMessageHandlerTest, EachActionCarriesExactlyItsFields)
{
    using H = friends::TFriendsProtocolMessageHandler;
    // One handler call paired with a function that fills an empty action with exactly the fields
    // the call should send. The name appears only in the trace of a failed case.
    struct TCase
    {
        const char* name;
        std::function<void(H&)> call;
        std::function<void(protocol::GameclientMessageFriendSystemAction&)> expected;
    };
    const std::vector<TCase> Cases {
        { "friend list", [](H& h) { h.requestFriendList(); },
            [](auto& M) { M.set_action(protocol::FRIENDSYSTEM_ACTION_LOADFRIENDLIST); } },
        { "invites", [](H& h) { h.requestInvites(); },
            [](auto& M) { M.set_action(protocol::FRIENDSYSTEM_ACTION_LOADINVITELIST); } },
        { "blacklist", [](H& h) { h.requestBlacklist(); },
            [](auto& M) { M.set_action(protocol::FRIENDSYSTEM_ACTION_LOADBLACKLIST); } },
        { "accept as close friend", [](H& h) { h.acceptInvite(77, friends::CloseFriend); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_ACCEPTINVITE);
                M.set_account_id(77);
                // The call takes the client's own group enum, so this also checks its translation
                // into the protocol's enum.
                M.set_group(protocol::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
            } },
        { "decline", [](H& h) { h.declineInvite(77); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_DECLINEINVITE);
                M.set_account_id(77);
            } },
        { "cancel", [](H& h) { h.cancelInvite(77); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_CANCELINVITE);
                M.set_account_id(77);
            } },
        { "blacklist an account", [](H& h) { h.addToBlacklist(77); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST);
                M.set_account_id(77);
            } },
        { "take off the blacklist", [](H& h) { h.removeFromBlacklist(77); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST);
                M.set_account_id(77);
            } },
        { "unfriend", [](H& h) { h.removeFriend(77); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_REMOVEFRIEND);
                M.set_account_id(77);
            } },
        { "regroup", [](H& h) { h.changeFriendGroup(77, friends::Contact); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP);
                M.set_account_id(77);
                M.set_group(protocol::FRIENDSYSTEM_GROUP_CONTACT);
            } },
        { "search in UTF-8", [](H& h) { h.searchAccount(QStringLiteral("Jörn")); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_SEARCHACCOUNT);
                // The letter ö is the two bytes C3 B6 in UTF-8, so the four characters are sent as
                // five bytes. The second escape ends at the r because that is no hex digit; a
                // following letter from a to f would be taken into it.
                M.set_search_text("J\xc3\xb6rn");
            } },
        { "badges", [](H& h) { h.requestAccountBadges(); },
            [](auto& M) { M.set_action(protocol::FRIENDSYSTEM_ACTION_LOADBADGES); } },
        { "hide a badge", [](H& h) { h.setBadgeVisibility(5, false); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY);
                M.set_badge_id(5);
                // Set even though it is false: where the schema tracks presence, a field set to
                // false is written while an unset one is not, and the byte comparison tells them
                // apart.
                M.set_visible(false);
            } },
        { "remove the title", [](H& h) { h.setCharacterTitle(0); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_SETCHARACTERTITLE);
                // Removing the title is an ordinary title change with id 0, so the zero has to be
                // set as a field like any other id.
                M.set_title_id(0);
            } },
        { "settings", [](H& h) { h.requestVisibilitySettings(); },
            [](auto& M) { M.set_action(protocol::FRIENDSYSTEM_ACTION_LOADSETTINGS); } },
        { "one setting with all four fields", [](H& h) { h.setVisibilitySettings({ friends::Friend, true, false, true }); },
            [](auto& M) {
                M.set_action(protocol::FRIENDSYSTEM_ACTION_CHANGESETTING);
                auto& S = *M.mutable_setting();
                S.set_friend_group(protocol::FRIENDSYSTEM_GROUP_FRIEND);
                S.set_show_character_info(true);
                // The middle flag differs from both neighbours, so exchanging it with either of
                // them would change the bytes.
                S.set_show_account_info(false);
                S.set_allow_inspect(true);
            } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // The spy is shared by all cases. Without the reset the second case would count two
        // emissions and compare the first case's action.
        m_Sent.clear();
        Case.call(m_Handler);
        // Has to be fatal, because front() on an empty vector below would be undefined.
        ASSERT_EQ(m_Sent.count(), 1);
        protocol::GameclientMessageFriendSystemAction Expected;
        Case.expected(Expected);
        // Equal bytes: the same fields present with the same values, nothing else.
        EXPECT_EQ(sentActions().front().SerializeAsString(), Expected.SerializeAsString());
    }
}

// Account 7 is sent before account 3, so sorting by account id anywhere on the way would put Wren
// Hollow first and fail the name check.
TEST_F(FriendsProtocolMessageHandlerTest, FriendListKeepsServerOrderAndCutsTheLevel)
{
    auto Message = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    auto& First = *Message.add_friend_list();
    fillCharacter(*First.mutable_character(), 7, "Ansel Brook", true);
    // Replaces the 120 from the helper with a value above 65535, the largest that 16 bits hold.
    First.mutable_character()->set_level(70000);
    First.set_friend_group(protocol::FRIENDSYSTEM_GROUP_CLOSEFRIEND);
    auto& Second = *Message.add_friend_list();
    fillCharacter(*Second.mutable_character(), 3, "Wren Hollow", true);
    Second.set_friend_group(protocol::FRIENDSYSTEM_GROUP_CONTACT);

    const auto& pListStorage = m_pStorage->friendListStorage();
    // Two entries are sent but one signal is expected: the list is announced as a whole, not entry
    // by entry.
    QSignalSpy Changed(pListStorage.get(), &friends::TFriendsFriendListStorage::friendListChanged);
    m_Handler.handleFriendSystemDataMessage(Message);

    EXPECT_EQ(Changed.count(), 1);
    const auto& Entries = pListStorage->friendList().entries();
    ASSERT_EQ(Entries.size(), 2u);
    const auto& Ansel = Entries[0].mainCharacter;
    EXPECT_EQ(Ansel.characterName, QStringLiteral("Ansel Brook"));
    EXPECT_EQ(Ansel.accountID, 7u);
    EXPECT_EQ(Ansel.characterID, 107u);
    // Only the low 16 bits survive: 70000 - 65536 = 4464.
    EXPECT_EQ(Ansel.level, 70000 & 0xFFFF);
    EXPECT_EQ(Ansel.outfitID, 130);
    EXPECT_EQ(Ansel.headColor, 10);
    EXPECT_EQ(Ansel.torsoColor, 20);
    EXPECT_FALSE(Ansel.addon1);
    EXPECT_TRUE(Ansel.addon2);
    // Friends are never shown online.
    EXPECT_FALSE(Ansel.isOnline);
    EXPECT_EQ(Entries[0].friendGroup, friends::CloseFriend);
    EXPECT_EQ(Entries[1].friendGroup, friends::Contact);
}

TEST_F(FriendsProtocolMessageHandlerTest, InvitesSplitIntoSentAndReceivedWithOneSignal)
{
    auto& pInvites = m_pStorage->inviteStorage();
    auto Both = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_INVITELIST);
    // The sent invite (account 1, Ansel) goes in first and the received one (account 2, Wren)
    // second, so index 1 of the list is the received invite. The copy further down relies on that.
    for (const bool Sent : { true, false }) {
        auto& Entry = *Both.add_invite_list();
        fillCharacter(*Entry.mutable_character(), Sent ? 1 : 2, Sent ? "Ansel" : "Wren", true);
        Entry.set_is_sent_invite(Sent);
        Entry.set_inviter_name("Wren Junior");
        Entry.set_invite_date(1700000000);
    }
    m_Handler.handleFriendSystemDataMessage(Both);
    ASSERT_EQ(pInvites->sentInvites().size(), 1u);
    ASSERT_EQ(pInvites->receivedInvites().size(), 1u);
    const auto& Received = pInvites->receivedInvites().front();
    EXPECT_EQ(Received.accountID, 2u);
    // The message carried character id 102 for Wren, yet the stored invite is expected to keep 0:
    // invites are identified by the account.
    EXPECT_EQ(Received.characterID, 0u);
    EXPECT_EQ(Received.maincharName, QStringLiteral("Wren"));
    EXPECT_EQ(Received.title, QStringLiteral("Lamplighter"));
    EXPECT_EQ(Received.inviterName, QStringLiteral("Wren Junior"));
    EXPECT_EQ(Received.inviteDate, 1700000000u);

    // Only received invites: the sent list empties, both change with one signal.
    auto OnlyReceived = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_INVITELIST);
    OnlyReceived.add_invite_list()->CopyFrom(Both.invite_list(1));
    // Attached after the first message, so the count covers the second one alone.
    QSignalSpy Changed(pInvites.get(), &friends::TFriendsInviteStorage::inviteListChanged);
    m_Handler.handleFriendSystemDataMessage(OnlyReceived);
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_TRUE(pInvites->sentInvites().empty());
    EXPECT_EQ(pInvites->receivedInvites().size(), 1u);
}

// Sends three kinds of list through one handler. The blacklist lands in the invite storage, while
// badges and visibility settings land in the friends storage itself, which is why the spies watch
// different objects.
TEST_F(FriendsProtocolMessageHandlerTest, BlacklistBadgesAndSettingsReplaceTheirLists)
{
    auto Blacklist = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_BLACKLIST);
    auto& Entry = *Blacklist.add_blacklist();
    fillCharacter(*Entry.mutable_character(), 5, "Grumble", true);
    Entry.set_blacklist_date(1600000000);
    QSignalSpy BlacklistChanged(
        m_pStorage->inviteStorage().get(), &friends::TFriendsInviteStorage::blacklistChanged);
    m_Handler.handleFriendSystemDataMessage(Blacklist);
    EXPECT_EQ(BlacklistChanged.count(), 1);
    ASSERT_EQ(m_pStorage->inviteStorage()->blacklist().size(), 1u);
    EXPECT_EQ(m_pStorage->inviteStorage()->blacklist()[0].maincharName, QStringLiteral("Grumble"));
    EXPECT_EQ(m_pStorage->inviteStorage()->blacklist()[0].blacklistDate, 1600000000u);

    auto Badges = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_BADGELIST);
    auto& Badge = *Badges.add_badge_list();
    Badge.set_badge_id(4);
    Badge.set_badge_name("Old Oak");
    Badge.set_badge_description("Ten years of play.");
    // Only the unlocked flag is set. The stored badge must come out unlocked but not visible, so
    // neither flag may be derived from the other.
    Badge.set_is_unlocked(true);
    QSignalSpy BadgesChanged(m_pStorage.get(), &friends::TFriendsStorage::accountBadgesChanged);
    m_Handler.handleFriendSystemDataMessage(Badges);
    EXPECT_EQ(BadgesChanged.count(), 1);
    ASSERT_EQ(m_pStorage->accountBadges().size(), 1u);
    EXPECT_EQ(m_pStorage->accountBadges()[0].badgeDescription, QStringLiteral("Ten years of play."));
    EXPECT_TRUE(m_pStorage->accountBadges()[0].isBadgeUnlocked);
    EXPECT_FALSE(m_pStorage->accountBadges()[0].isBadgeVisible);

    auto Settings = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_SETTINGS);
    auto& Setting = *Settings.add_settings();
    Setting.set_friend_group(protocol::FRIENDSYSTEM_GROUP_FRIEND);
    Setting.set_allow_inspect(true);
    m_Handler.handleFriendSystemDataMessage(Settings);
    ASSERT_EQ(m_pStorage->visibilitySettings().size(), 1u);
    EXPECT_EQ(m_pStorage->visibilitySettings()[0].friendGroup, friends::Friend);
    EXPECT_TRUE(m_pStorage->visibilitySettings()[0].allowInspect);

    // An empty settings list leaves the storage empty, which answers with its defaults.
    m_Handler.handleFriendSystemDataMessage(dataOfType(protocol::FRIENDSYSTEM_DATATYPE_SETTINGS));
    // The message before left one stored setting. Had the empty list been ignored, the size would
    // still be 1.
    EXPECT_EQ(m_pStorage->visibilitySettings().size(), 4u);
}

// Sends the same full result twice, changing only whether account info is shown. Both passes use
// one storage, so the hidden pass also proves that values stored by the shown pass do not linger.
TEST_F(FriendsProtocolMessageHandlerTest, SearchResultHidesWhatTheAccountDoesNotShow)
{
    for (const bool ShowAccountInfo : { true, false }) {
        SCOPED_TRACE(ShowAccountInfo ? "shown" : "hidden");
        auto Message = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
        auto& Results = *Message.mutable_account_search_results();
        Results.set_show_account_info(ShowAccountInfo);
        Results.set_is_online(true);
        Results.set_is_premium(true);
        // This flag and the blacklist one are expected in both passes; hiding the account info
        // does not cover them.
        Results.set_is_friend_or_invited(true);
        Results.set_is_on_blacklist(true);
        Results.set_account_id(31);
        Results.set_last_game_login(1650000000);
        Results.set_loyalty_title("Warden of Lamps");
        auto& Badge = *Results.add_badges();
        Badge.set_badge_id(3);
        Badge.set_badge_name("Early Bird");
        fillCharacter(*Results.add_characters(), 31, "Wren Alt", false);
        // The main character is added last on purpose, as it is expected at index 0 of the stored
        // result.
        fillCharacter(*Results.add_characters(), 31, "Wren Hollow", true);

        m_Handler.handleFriendSystemDataMessage(Message);
        const auto& Result = m_pStorage->accountSearchStorage()->searchResult();
        EXPECT_EQ(Result.accountID, 31u);
        EXPECT_TRUE(Result.isFriendOrInvited);
        EXPECT_TRUE(Result.isOnBlacklist);
        EXPECT_EQ(Result.showAccountInfo, ShowAccountInfo);
        // The server says true in both passes, so false in the hidden pass means the value was
        // dropped on the client side.
        EXPECT_EQ(Result.isOnline, ShowAccountInfo);
        EXPECT_EQ(Result.isPremium, ShowAccountInfo);
        EXPECT_EQ(Result.lastGameLogin, ShowAccountInfo ? 1650000000u : 0u);
        // Qt treats a null and an empty string as equal here, so this accepts either one for the
        // hidden title.
        EXPECT_EQ(Result.loyaltyTitle, ShowAccountInfo ? QStringLiteral("Warden of Lamps") : QString());
        ASSERT_EQ(Result.badges.size(), ShowAccountInfo ? 1u : 0u);
        if (ShowAccountInfo) {
            // Badges of a search are public ones: unlocked, visible and without a description.
            EXPECT_EQ(Result.badges[0].badgeName, QStringLiteral("Early Bird"));
            EXPECT_TRUE(Result.badges[0].isBadgeUnlocked);
            EXPECT_TRUE(Result.badges[0].isBadgeVisible);
            EXPECT_TRUE(Result.badges[0].badgeDescription.isEmpty());
        }
        ASSERT_EQ(Result.characters.size(), 2u);
        EXPECT_EQ(Result.characters[0].characterName, QStringLiteral("Wren Hollow"));
        // The message put 31 on the character as well, but the stored character keeps 0; the
        // account id is read from the result.
        EXPECT_EQ(Result.characters[0].accountID, 0u);
        // Unlike in the friend list, a character's online flag is kept here, even when the account
        // info is hidden.
        EXPECT_TRUE(Result.characters[0].isOnline);
        EXPECT_TRUE(Result.hasMainCharacter);
    }
}

TEST_F(FriendsProtocolMessageHandlerTest, ErrorsRaiseTheirSignalsAndErrorReceivedLast)
{
    // A previous result that a search without hits must clear.
    auto Found = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
    // Stored before the slots below are connected, so its own signals are not noted in the list.
    Found.mutable_account_search_results()->set_account_id(31);
    m_Handler.handleFriendSystemDataMessage(Found);

    const auto& pSearch = m_pStorage->accountSearchStorage();
    // Every slot appends to this one list, and direct connections run at the moment of emission,
    // so it holds the exact sequence across both emitters. The slots refer to a local that the
    // emitters outlive, so nothing may be emitted after the test body ends.
    QStringList Order;
    QObject::connect(pSearch.get(), &friends::TFriendsAccountSearchStorage::receivedAccountSearchResults,
        [&Order] { Order << "results"; });
    QObject::connect(pSearch.get(), &friends::TFriendsAccountSearchStorage::receivedNoResultsFound,
        [&Order] { Order << "no results"; });
    // Connected before the two specific error signals and still expected after them: the sequence
    // comes from the emissions, not from the order of connecting.
    QObject::connect(&m_Handler, &friends::TFriendsProtocolMessageHandler::errorReceived, [&Order] { Order << "error"; });
    QObject::connect(&m_Handler, &friends::TFriendsProtocolMessageHandler::cannotUseFriendSystemError,
        [&Order] { Order << "cannot use"; });
    QObject::connect(&m_Handler, &friends::TFriendsProtocolMessageHandler::genericFriendSystemError,
        [&Order](const QString& Text) { Order << "generic " + Text; });

    struct TCase
    {
        const char* name;
        std::function<void(protocol::GameserverMessageFriendSystemData&)> error;
        QStringList expected;
    };
    // A search without hits still replaces the stored result, so the results signal comes before
    // the one for no hits. A message of the error type without an error part is expected to act
    // like the missing main character.
    const std::vector<TCase> Cases {
        { "no results",
            [](auto& M) { M.mutable_error()->set_error(protocol::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS); },
            { "results", "no results", "error" } },
        { "no main character",
            [](auto& M) { M.mutable_error()->set_error(protocol::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER); },
            { "cannot use", "error" } },
        { "without an error part", [](auto&) {}, { "cannot use", "error" } },
        { "server text",
            [](auto& M) {
                M.mutable_error()->set_error(protocol::FRIENDSYSTEM_ERROR_OTHER);
                // The tags show that the server's text reaches the signal unchanged, neither
                // stripped nor escaped.
                M.mutable_error()->set_error_message("<b>Nope</b>");
            },
            { "generic <b>Nope</b>", "error" } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        Order.clear();
        auto Message = dataOfType(protocol::FRIENDSYSTEM_DATATYPE_ERROR);
        Case.error(Message);
        m_Handler.handleFriendSystemDataMessage(Message);
        EXPECT_EQ(Order, Case.expected);
    }
    // Only the first case touches the search result, so 0 instead of the earlier 31 shows that it
    // did the clearing.
    EXPECT_EQ(pSearch->searchResult().accountID, 0u);
}

// A notice carries no list, so it may only raise its own signal on the handler and must leave the
// friend list alone.
TEST_F(FriendsProtocolMessageHandlerTest, NoticesStoreNothing)
{
    QSignalSpy Invite(&m_Handler, &friends::TFriendsProtocolMessageHandler::newFriendInviteReceived);
    QSignalSpy Friendship(&m_Handler, &friends::TFriendsProtocolMessageHandler::newFriendshipReceived);
    QSignalSpy ListChanged(
        m_pStorage->friendListStorage().get(), &friends::TFriendsFriendListStorage::friendListChanged);
    m_Handler.handleFriendSystemDataMessage(dataOfType(protocol::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE));
    m_Handler.handleFriendSystemDataMessage(dataOfType(protocol::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE));
    EXPECT_EQ(Invite.count(), 1);
    EXPECT_EQ(Friendship.count(), 1);
    EXPECT_EQ(ListChanged.count(), 0);
    // The handler does not ask for a fresh list by itself; that is left to whoever receives the
    // signal.
    EXPECT_TRUE(m_Sent.isEmpty());
}
