/*
 * Drives the pages of the social dialog against a test session that records the actions they send
 * and plays server messages back to them. The usual path is to connect a page to the session, show
 * it, receive a message built by one of the helpers, and then compare the page's models and the
 * recorded actions. Taking the recorded actions also clears them, so a test does this before a
 * step whose requests it wants to see alone. Some tests also load a page's QML document into a
 * window and look at its items, by click, key or property.
 */
#include "MenuEntries.h"
#include "StyleColour.h"
#include "TFriendsTestSession.h"

#include "gamewindow/characterinfo/TCharacterInfoDialogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/social/TAccountBadgeListData.h"
#include "gamewindow/social/TAccountBadgesModel.h"
#include "gamewindow/social/TAccountBadgesSortProxyModel.h"
#include "gamewindow/social/TAccountCharacterListData.h"
#include "gamewindow/social/TAccountCharactersModel.h"
#include "gamewindow/social/TBadgesPageBadgesModel.h"
#include "gamewindow/social/TBlacklistModel.h"
#include "gamewindow/social/TFriendListModel.h"
#include "gamewindow/social/TFriendListSortProxyModel.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "gamewindow/social/TFriendsBadgesPageController.h"
#include "gamewindow/social/TFriendsConfigurationPageController.h"
#include "gamewindow/social/TFriendsFriendListPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/social/TInviteListModel.h"
#include "gamewindow/social/TVisibilitySettingsModel.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/social/TGameActionFriendsDialogSearchAccount.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/payload_social.pb.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/PointerMoves.h"
#include "support/TLogCapture.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFont>
#include <QQmlEngine>
#include <QRegularExpression>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
using namespace zarno::gamewindow;
using socialtest::TFriendsTestSession;

// One friend list entry in short form. The name is a bare pointer, so it has to outlive the call
// that builds the message; the tests pass string literals.
struct TFriendRow
{
    quint32 account;
    const char* name;
    protocol::EFriendsystemGroup group;
};

// The data type tells the receiver which part of the message to read, so it has to match the list
// that is filled. Each entry is marked as a main character, since the friend list shows the main
// character's name.
protocol::GameserverMessageFriendSystemData friendList(const std::vector<TFriendRow>& Rows)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_FRIENDLIST);
    for (const auto& Row : Rows) {
        auto& Entry = *Message.add_friend_list();
        Entry.mutable_character()->set_account_id(Row.account);
        Entry.mutable_character()->set_character_name(Row.name);
        Entry.mutable_character()->set_is_main_character(true);
        Entry.set_friend_group(Row.group);
    }
    return Message;
}

// Received invites come first and sent ones follow, with account ids counting up from 100. For
// example, invites(2, 1) gives 100 and 101 as received and 102 as sent.
protocol::GameserverMessageFriendSystemData invites(int Received, int Sent)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_INVITELIST);
    for (int Index = 0; Index < Received + Sent; ++Index) {
        auto& Entry = *Message.add_invite_list();
        Entry.mutable_character()->set_account_id(100 + Index);
        Entry.mutable_character()->set_character_name("Mirel Stone");
        Entry.set_is_sent_invite(Index >= Received);
    }
    return Message;
}

// The first flag of a pair is unlocked, the second visible. Ids start at 1 and follow the order of
// the pairs, so a test can name a badge by its position in the list.
protocol::GameserverMessageFriendSystemData badges(const std::vector<std::pair<bool, bool>>& UnlockedVisible)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_BADGELIST);
    quint32 Id = 1;
    for (const auto& Flags : UnlockedVisible) {
        auto& Badge = *Message.add_badge_list();
        Badge.set_badge_id(Id++);
        Badge.set_badge_name("Lantern Keeper");
        Badge.set_is_unlocked(Flags.first);
        Badge.set_is_visible(Flags.second);
    }
    return Message;
}

// The answer to a search for "Wren": one account whose main character is Wren Hollow.
protocol::GameserverMessageFriendSystemData wrenHollowFound()
{
    // No account id is set, so this answer suits tests that look at the shown character and not
    // those that check to whom a request goes.
    protocol::GameserverMessageFriendSystemData Found;
    Found.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
    auto& Main = *Found.mutable_account_search_results()->add_characters();
    Main.set_character_name("Wren Hollow");
    Main.set_is_main_character(true);
    return Found;
}

// Reads the rows in the model's own order, so a comparison with the result checks sorting as well
// as content. Values pass through toString, which is why numeric roles are compared with texts
// such as "3".
QStringList columnOf(const QAbstractItemModel& Model, int Role)
{
    QStringList Values;
    for (int Row = 0; Row < Model.rowCount(); ++Row) {
        Values << Model.index(Row, 0).data(Role).toString();
    }
    return Values;
}

using gamewindowtest::menuEntryTexts;

// Emits the entry's signal directly, without a click on a menu. A missing entry is a non-fatal
// failure: the helper returns and the calling test carries on.
void chooseMenuEntry(const TContextMenuController& Menu, const QString& Text)
{
    auto* pEntry = gamewindowtest::menuEntryReading(Menu, Text);
    if (pEntry == nullptr) {
        ADD_FAILURE() << "no menu entry " << Text.toStdString();
        return;
    }
    Q_EMIT pEntry->triggered();
}

// The first shown item of that name below pItem, inside the row whose "Role" property has Value (any row when
// Role is empty).
QQuickItem* findShown(QQuickItem* pItem, const QString& Name, const char* pRole = nullptr, int Value = 0,
    bool InRow = false)
{
    // A hidden item ends the search for its whole subtree, so an item that exists but is not shown
    // counts as not found.
    if (pItem == nullptr || !pItem->isVisible()) {
        return nullptr;
    }
    // An item that has the role property decides anew for itself and everything below it; items
    // without the property keep the answer of their parent. That way a box deep inside a row
    // delegate is still matched to its row, and another row's box of the same name is passed over.
    if (pRole != nullptr && pItem->property(pRole).isValid()) {
        InRow = pItem->property(pRole).toInt() == Value;
    }
    if (pItem->objectName() == Name && (pRole == nullptr || InRow)) {
        return pItem;
    }
    // Goes depth first through the visual children, in their child order; the first match wins.
    for (QQuickItem* pChild : pItem->childItems()) {
        if (QQuickItem* pFound = findShown(pChild, Name, pRole, Value, InRow)) {
            return pFound;
        }
    }
    return nullptr;
}

// Gives each test a fresh menu, dialog stack, session, QML engine and window. The menu and the
// stack are also set as the global instances, because pages take no menu in their constructors and
// the tests read the result from these members.
class FriendsPagesTest : public ::testing::Test
{
protected:
    // Type registration is done once for the whole suite, before any document is loaded.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        TContextMenuController::setInstance(m_pMenu);
        TDialogStackController::setInstance(m_pStack);
        m_Window.resize(800, 600);
    }
    void TearDown() override
    {
        // Clears the global instances so that nothing of this test's menu or stack stays reachable
        // for the next one.
        TContextMenuController::setInstance(nullptr);
        TDialogStackController::setInstance(nullptr);
    }

    // The page's document with the page as its controller; a QML warning while it loads fails the test.
    QQuickItem* loadView(const char* pDocument, QObject* pController)
    {
        // The capture has to exist before the document is created, or warnings raised during
        // creation would be missed.
        testsupport::TLogCapture Log;
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/%1.qml").arg(QLatin1String(pDocument))), &m_Engine, m_Window.contentItem(),
            pController);
        pItem->setSize({ 733, 420 });
        // The document gets the page through this property as well as through the creation call.
        pItem->setProperty("controller", QVariant::fromValue(pController));
        // Items in a window that is not shown would not be laid out or take input; processing the
        // pending events lets the document settle before a test searches it or clicks on it.
        m_Window.show();
        QCoreApplication::processEvents();
        // The tests carry no pictures: only warnings of another kind count.
        const QStringList Warnings = Log.messages().filter(QStringLiteral("qrc:/qml/Friends"));
        // Keeps the messages that mention a Friends document and counts those about images. Equal
        // sizes mean that no other kind is among them; an empty list passes too.
        EXPECT_TRUE(Warnings.filter(QRegularExpression(QStringLiteral("QML Image|image provider"))).size() == Warnings.size())
            << Warnings.join('\n').toStdString();
        return pItem;
    }

    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    std::shared_ptr<TDialogStackController> m_pStack = std::make_shared<TDialogStackController>(nullptr);
    std::shared_ptr<TFriendsTestSession> m_pSession = std::make_shared<TFriendsTestSession>();
    QQmlEngine m_Engine;
    // Declared after the engine and so destroyed before it, which keeps the engine alive while the
    // window and its items go.
    QQuickWindow m_Window;
};

} // namespace

// Each model passes Qt's model tester from before its first data through growing, shrinking and emptying.
TEST_F(FriendsPagesTest, ModelsPassTheModelTester)
{
    TFriendListSortProxyModel FriendList;
    // Fatal mode stops the run at the first broken model rule. The testers are attached while the
    // models are empty, so they see each later change; the friend list is watched both at the
    // proxy and at its source model.
    QAbstractItemModelTester ProxyTester(&FriendList, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester FriendTester(&FriendList.friendListModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    TInviteListModel Invites;
    QAbstractItemModelTester InviteTester(&Invites, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TBlacklistModel Blacklist;
    QAbstractItemModelTester BlacklistTester(&Blacklist, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TAccountBadgesSortProxyModel Badges;
    QAbstractItemModelTester BadgeTester(&Badges, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TVisibilitySettingsModel Settings;
    QAbstractItemModelTester SettingsTester(&Settings, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // The sizes cover growing from 3 to 5, replacing with the same size, shrinking to 2, emptying
    // and filling again from empty.
    for (const int Rows : { 3, 5, 5, 2, 0, 1 }) {
        std::vector<zarno::friends::TFriendList::TFriendEntry> Friends(static_cast<size_t>(Rows));
        for (int Row = 0; Row < Rows; ++Row) {
            // The names count down, for example "3", "2", "1" for three rows, so the sorting proxy
            // has to put the rows in a different order from the source.
            Friends[static_cast<size_t>(Row)].mainCharacter.characterName = QString::number(Rows - Row);
        }
        FriendList.friendListModel().setItems(Friends);
        Invites.setItems(std::vector<zarno::friends::TInviteListEntry>(static_cast<size_t>(Rows)));
        Blacklist.setItems(std::vector<zarno::friends::TBlacklistEntry>(static_cast<size_t>(Rows)));
        Badges.badgesModel().setItems(std::vector<zarno::friends::TAccountBadge>(static_cast<size_t>(Rows)));
        Settings.setItems(std::vector<zarno::friends::TVisibilitySetting>(static_cast<size_t>(Rows)));
    }
    // These two models get their rows in the constructor, so the tester starts on a filled model.
    TAccountCharactersModel Characters(std::vector<zarno::friends::TAccountCharacterListEntry>(2));
    QAbstractItemModelTester CharacterTester(&Characters, QAbstractItemModelTester::FailureReportingMode::Fatal);
    TAccountBadgesModel SearchBadges(std::vector<zarno::friends::TAccountBadge>(1));
    QAbstractItemModelTester SearchBadgeTester(&SearchBadges, QAbstractItemModelTester::FailureReportingMode::Fatal);
}

TEST_F(FriendsPagesTest, FriendListSortsWithoutCaseAndFiltersByGroup)
{
    TFriendsFriendListPageController Page(&m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    // Showing the page is what asks the server for the list.
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_LOADFRIENDLIST });
    m_pSession->receive(friendList({ { 1, "Bob", protocol::FRIENDSYSTEM_GROUP_FRIEND },
        { 2, "alice", protocol::FRIENDSYSTEM_GROUP_CLOSEFRIEND }, { 3, "carl", protocol::FRIENDSYSTEM_GROUP_CONTACT },
        { 4, "Dora", protocol::FRIENDSYSTEM_GROUP_NOFRIEND } }));

    using F = TFriendsFriendListPageController::EShowFilter;
    // A comparison with case would put "Bob" and "Dora" before "alice". Dora belongs to none of
    // the three groups and therefore appears under ShowAll alone.
    const struct
    {
        F filter;
        QStringList names;
    } Cases[] = {
        { F::ShowAll, { "alice", "Bob", "carl", "Dora" } },
        { F::ShowCloseFriends, { "alice" } },
        { F::ShowFriends, { "Bob" } },
        { F::ShowContacts, { "carl" } },
    };
    for (const auto& Case : Cases) {
        Page.setShowFilter(Case.filter);
        EXPECT_EQ(columnOf(Page.friendList(), TFriendListModel::MaincharNameRole), Case.names);
    }

    // The same value again is no change.
    QSignalSpy FilterChanged(&Page, &TFriendsFriendListPageController::showFilterChanged);
    // The loop above ended on ShowContacts, so this call repeats the current value.
    Page.setShowFilter(F::ShowContacts);
    EXPECT_EQ(FilterChanged.count(), 0);
    Page.setShowFilter(F::ShowAll);
    EXPECT_EQ(FilterChanged.count(), 1);
}

TEST_F(FriendsPagesTest, RegroupingMovesTheRowBeforeTheServerAnswers)
{
    TFriendsFriendListPageController Page(&m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    m_pSession->receive(friendList({ { 3, "carl", protocol::FRIENDSYSTEM_GROUP_CONTACT } }));
    m_pSession->takeSentActions();
    // Carl is a contact, so this filter hides him at first; his row can only appear once his group
    // has changed.
    Page.setShowFilter(TFriendsFriendListPageController::EShowFilter::ShowFriends);
    EXPECT_EQ(Page.friendList().rowCount(), 0);

    Page.showContextMenuForAccountID(3);
    // The "-" stands for a separator. The check mark below shows the friend's current group, here
    // contacts, the first entry.
    EXPECT_EQ(menuEntryTexts(*m_pMenu),
        QStringList({ "friends_changefriendgroup_contacts", "friends_changefriendgroup_friends",
            "friends_changefriendgroup_close_friends", "-", "friends_unfriend" }));
    EXPECT_TRUE(m_pMenu->entries()[0]->checked());
    EXPECT_FALSE(m_pMenu->entries()[1]->checked());

    chooseMenuEntry(*m_pMenu, "friends_changefriendgroup_friends");
    // No message was received since the choice: the page has changed the group in its own data and
    // filtered again. The request to the server goes out in the same step.
    EXPECT_EQ(columnOf(Page.friendList(), TFriendListModel::MaincharNameRole), QStringList { "carl" });
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_CHANGEFRIENDGROUP });
    EXPECT_EQ(m_pSession->lastSent().account_id(), 3u);
    EXPECT_EQ(m_pSession->lastSent().group(), protocol::FRIENDSYSTEM_GROUP_FRIEND);
}

TEST_F(FriendsPagesTest, UnfriendNeedsTheConfirmation)
{
    TFriendsFriendListPageController Page(&m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    // The name carries markup on purpose. The dialog must use plain text, so that a name from the
    // server cannot format the question.
    m_pSession->receive(friendList({ { 7, "<b>Ansel</b>", protocol::FRIENDSYSTEM_GROUP_FRIEND },
        { 9, "Wren", protocol::FRIENDSYSTEM_GROUP_FRIEND } }));
    m_pSession->takeSentActions();
    auto& Dialog = Page.unfriendConfirmationDialog();

    // NO has to come first: YES removes account 7, and the second round still needs its row to
    // open the menu.
    for (const bool Yes : { false, true }) {
        SCOPED_TRACE(Yes ? "yes" : "no");
        Page.showContextMenuForAccountID(7);
        chooseMenuEntry(*m_pMenu, "friends_unfriend");
        ASSERT_NE(Dialog.dialogItem(), nullptr);
        EXPECT_FALSE(Dialog.dialogItem()->property("message").toString().isEmpty());
        EXPECT_EQ(Dialog.messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);
        Dialog.onDialogButtonClicked(Yes ? TMessageDialogButton::YES : TMessageDialogButton::NO, false);
        EXPECT_FALSE(Dialog.isDialogOnStack());
        if (Yes) {
            EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_REMOVEFRIEND });
            EXPECT_EQ(m_pSession->lastSent().account_id(), 7u);
            // The row is gone at once, without an answer from the server, just as a new group
            // takes effect at once.
            EXPECT_EQ(columnOf(Page.friendList(), TFriendListModel::MaincharNameRole), QStringList { "Wren" });
        } else {
            EXPECT_TRUE(m_pSession->takeSentActions().empty());
            EXPECT_EQ(Page.friendList().rowCount(), 2);
        }
    }
}

// Given the unfriend question open, when the social dialog hides the page, the session changes or NO answers it,
// then the question is gone and a YES that still arrives removes nobody through either session.
TEST_F(FriendsPagesTest, AnUnfriendQuestionClosesWithItsPageAndItsSessionAndALateYesSendsNothing)
{
    TFriendsFriendListPageController Page(&m_Engine, m_Window.contentItem());
    auto& Dialog = Page.unfriendConfirmationDialog();
    const auto pNext = std::make_shared<TFriendsTestSession>();
    // Each closer ends the open question in its own way. They are kept as functions, so that the
    // same steps run before and after each of them.
    const std::pair<const char*, std::function<void()>> Closers[] = {
        { "the page hides", [&] { Page.hideDialogTab(); } },
        { "another session", [&] { Page.connectToGameSession(pNext); } },
        { "NO", [&] { Dialog.onDialogButtonClicked(TMessageDialogButton::NO, false); } },
    };
    for (const auto& Closer : Closers) {
        // Undoes what the previous closer left behind: the first one hid the page, and the second
        // connected it to the other session.
        Page.connectToGameSession(m_pSession);
        Page.showDialogTab();
        m_pSession->receive(friendList({ { 7, "Ansel", protocol::FRIENDSYSTEM_GROUP_FRIEND } }));
        m_pSession->takeSentActions();
        Page.showContextMenuForAccountID(7);
        chooseMenuEntry(*m_pMenu, "friends_unfriend");
        // Without this check a question that never opened would pass the test for being closed.
        ASSERT_NE(Dialog.dialogItem(), nullptr) << Closer.first;
        Closer.second();
        EXPECT_EQ(Dialog.dialogItem(), nullptr) << Closer.first;
        // The dialog controller outlives its question, so a click can still reach it; by then it
        // must have forgotten the account to remove.
        Dialog.onDialogButtonClicked(TMessageDialogButton::YES, false);
        EXPECT_TRUE(m_pSession->takeSentActions().empty()) << Closer.first;
        // Connecting a page that is already shown sends nothing by itself either, or the second
        // closer would leave a load request here.
        EXPECT_TRUE(pNext->takeSentActions().empty()) << Closer.first;
    }
}

TEST_F(FriendsPagesTest, FriendListFollowsTheStorageWhileHiddenAndAsksAgainWhenShown)
{
    TFriendsFriendListPageController Page(&m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    Page.hideDialogTab();
    m_pSession->takeSentActions();
    // The message arrives while the page is hidden, and the model still takes it over. The invites
    // page differs here: its models wait until it is shown again.
    m_pSession->receive(friendList({ { 3, "carl", protocol::FRIENDSYSTEM_GROUP_CONTACT } }));
    EXPECT_EQ(Page.friendList().rowCount(), 1);
    Page.showDialogTab();
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_LOADFRIENDLIST });

    // The name of a row opens the account on the search tab.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Page, &TFriendsFriendListPageController::publishGameAction,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction); });
    // The page does not open the other tab itself. It publishes an action that carries the main
    // character's name, found through the account id, and the search page acts on such an action.
    Page.showAccountDetails(3);
    ASSERT_EQ(Published.size(), 1u);
    // The cast checks the concrete type of the published action; any other action gives null and
    // ends the test before the name is read.
    const auto* pSearch = dynamic_cast<zarno::input::TGameActionFriendsDialogSearchAccount*>(Published[0].get());
    ASSERT_NE(pSearch, nullptr);
    EXPECT_EQ(pSearch->accountName(), QStringLiteral("carl"));
}

TEST_F(FriendsPagesTest, PagesWithoutSessionSendNothing)
{
    TFriendsFriendListPageController FriendList(&m_Engine, m_Window.contentItem());
    TFriendsInvitesPageController Invites;
    TFriendsBadgesPageController Badges;
    TFriendsConfigurationPageController Configuration;
    TFriendsAccountSearchPageController Search(nullptr, &m_Engine, m_Window.contentItem());
    // The pages are shown and hidden through their common interface, in the way a dialog would
    // handle its tabs.
    for (IDialogTabPage* pPage : std::vector<IDialogTabPage*> { &FriendList, &Invites, &Badges, &Configuration, &Search }) {
        pPage->showDialogTab();
        pPage->hideDialogTab();
    }
    // From here on, each call would need a session or its data; without one it has to return
    // without opening a menu or starting a request.
    FriendList.showContextMenuForAccountID(3);
    Invites.showContextMenuForReceivedInvite(3);
    Badges.updateBadgeVisibility(1, true);
    Configuration.setFriendGroupSetting(1, true, true, true);
    Search.onClickedSearchForCharacter(QStringLiteral("Wren"));
    Search.onClickedInviteAsFriend();
    EXPECT_FALSE(m_pMenu->hasEntries());
    // A loading display would never end here, since no answer can arrive without a session.
    EXPECT_FALSE(Search.showLoadingComponent());
    EXPECT_EQ(Search.lastGameLogin(), QStringLiteral("dummy_unknown"));
    EXPECT_TRUE(m_pSession->takeSentActions().empty());
}

TEST_F(FriendsPagesTest, InvitesPageReturnsToReceivedInvitesAndFollowsTheStorageOnlyWhileShown)
{
    TFriendsInvitesPageController Page;
    Page.connectToGameSession(m_pSession);
    // Leaves the page on another list, so that the return to the received invites on showing is a
    // real change with one signal.
    Page.setShownListType(TFriendsInvitesPageController::Blacklist);
    QSignalSpy ShownChanged(&Page, &TFriendsInvitesPageController::shownListTypeChanged);
    Page.showDialogTab();
    EXPECT_EQ(ShownChanged.count(), 1);
    EXPECT_EQ(Page.shownListType(), TFriendsInvitesPageController::ReceivedInvites);
    // One visit loads both lists: the invite message serves the received and the sent invites, and
    // the blacklist comes separately.
    EXPECT_EQ(m_pSession->takeSentActions(),
        (std::vector<int> { protocol::FRIENDSYSTEM_ACTION_LOADINVITELIST, protocol::FRIENDSYSTEM_ACTION_LOADBLACKLIST }));

    QSignalSpy ReceivedCount(&Page.receivedInvitesModel(), &TInviteListModel::rowCountChanged);
    m_pSession->receive(invites(2, 1));
    EXPECT_EQ(Page.receivedInvitesModel().count(), 2);
    EXPECT_EQ(Page.sentInvitesModel().count(), 1);
    // Two new rows arrive in one update, so the count is announced once and not per row.
    EXPECT_EQ(ReceivedCount.count(), 1);

    Page.hideDialogTab();
    // While the page is hidden, the session's data moves on but the models keep the old two rows.
    // Showing the page copies the current state, which is why the sent invite disappears then as
    // well.
    m_pSession->receive(invites(3, 0));
    EXPECT_EQ(Page.receivedInvitesModel().count(), 2);
    Page.showDialogTab();
    EXPECT_EQ(Page.receivedInvitesModel().count(), 3);
    EXPECT_EQ(Page.sentInvitesModel().count(), 0);
}

TEST_F(FriendsPagesTest, InviteMenusSendTheirAnswers)
{
    TFriendsInvitesPageController Page;
    Page.connectToGameSession(m_pSession);
    m_pSession->takeSentActions();

    // The page is neither shown nor given an invite from account 55: the menu is built from the
    // account id alone.
    Page.showContextMenuForReceivedInvite(55);
    EXPECT_EQ(menuEntryTexts(*m_pMenu),
        QStringList({ "friends_accept_invite_contact", "friends_accept_invite_friend",
            "friends_accept_invite_closefriend", "-", "friends_decline_invite", "friends_blacklist_inviter" }));
    chooseMenuEntry(*m_pMenu, "friends_blacklist_inviter");
    // One menu entry sends two requests, and their order is fixed: first the invite is declined,
    // then the inviter is put on the blacklist.
    EXPECT_EQ(m_pSession->takeSentActions(),
        (std::vector<int> { protocol::FRIENDSYSTEM_ACTION_DECLINEINVITE, protocol::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST }));
    EXPECT_EQ(m_pSession->lastSent().account_id(), 55u);

    // Each case opens its menu anew, because the three kinds of row have different entries.
    // Exactly one action must follow, for the account whose menu was opened.
    const struct
    {
        std::function<void()> open;
        const char* entry;
        int action;
    } Cases[] = {
        { [&] { Page.showContextMenuForReceivedInvite(55); }, "friends_accept_invite_closefriend",
            protocol::FRIENDSYSTEM_ACTION_ACCEPTINVITE },
        { [&] { Page.showContextMenuForSentInvite(55); }, "friends_cancel_invite",
            protocol::FRIENDSYSTEM_ACTION_CANCELINVITE },
        { [&] { Page.showContextMenuForBlacklistedAccount(55); }, "friends_remove_from_blacklist",
            protocol::FRIENDSYSTEM_ACTION_REMOVEFROMBLACKLIST },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.entry);
        Case.open();
        chooseMenuEntry(*m_pMenu, Case.entry);
        EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { Case.action });
        EXPECT_EQ(m_pSession->lastSent().account_id(), 55u);
    }
    // The last request of the loop removes an account from the blacklist; its group reads as
    // NOFRIEND, not as the close friend group used two cases earlier.
    EXPECT_EQ(m_pSession->lastSent().group(), protocol::FRIENDSYSTEM_GROUP_NOFRIEND);
}

TEST_F(FriendsPagesTest, AccountSearchFromTheFriendListResetsAndSearchesOnce)
{
    TFriendsAccountSearchPageController Page(nullptr, &m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    protocol::GameserverMessageFriendSystemData NoResults;
    NoResults.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_ERROR);
    NoResults.mutable_error()->set_error(protocol::FRIENDSYSTEM_ERROR_ACCOUNT_SEARCH_NO_RESULTS);
    // Brings the page into the state of a failed search first, so that the reset below has
    // something to clear.
    m_pSession->receive(NoResults);
    EXPECT_TRUE(Page.showNoResultsFound());

    Page.handleGameAction(std::make_shared<zarno::input::TGameActionFriendsDialogSearchAccount>("Wren Hollow"));
    EXPECT_TRUE(Page.showEmptyTab());
    EXPECT_FALSE(Page.showNoResultsFound());
    EXPECT_TRUE(Page.showLoadingComponent());
    // The vector comparison also proves that the action led to one search and not two.
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_SEARCHACCOUNT });
    EXPECT_EQ(m_pSession->lastSent().search_text(), "Wren Hollow");
}

TEST_F(FriendsPagesTest, InviteAndBlacklistButtonsWaitForTheAnswer)
{
    TFriendsAccountSearchPageController Page(nullptr, &m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    Page.onClickedSearchForCharacter(QStringLiteral("Wren"));
    m_pSession->takeSentActions();
    protocol::GameserverMessageFriendSystemData Found;
    Found.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_ACCOUNTSEARCH);
    auto& Results = *Found.mutable_account_search_results();
    Results.set_account_id(31);
    // The main character comes second in the message on purpose; the list has to move it to the
    // top.
    Results.add_characters()->set_character_name("Wren Alt");
    auto& Main = *Results.add_characters();
    Main.set_character_name("Wren Hollow");
    Main.set_is_main_character(true);
    auto* pOldList = Page.accountCharacterList();
    m_pSession->receive(Found);
    EXPECT_FALSE(Page.showEmptyTab() || Page.showLoadingComponent() || Page.showNoResultsFound());
    EXPECT_TRUE(Page.hasMainCharacter());
    // The page replaces the whole list object with a new answer instead of refilling the old one,
    // so a pointer taken earlier does not show the new characters.
    ASSERT_NE(Page.accountCharacterList(), pOldList);
    EXPECT_EQ(columnOf(Page.accountCharacterList()->model(), TAccountCharactersModel::CharacterNameRole),
        QStringList({ "Wren Hollow", "Wren Alt" }));

    QSignalSpy Disabled(&Page, &TFriendsAccountSearchPageController::disableButtonsAfterClickChanged);
    Page.onClickedInviteAsFriend();
    EXPECT_TRUE(Page.disableButtonsAfterClick());
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_SENDINVITE });
    EXPECT_EQ(m_pSession->lastSent().account_id(), 31u);
    protocol::GameserverMessageFriendSystemData Error;
    Error.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_ERROR);
    Error.mutable_error()->set_error(protocol::FRIENDSYSTEM_ERROR_OTHER);
    // An error counts as an answer too: the buttons have to come back even when the invite failed.
    m_pSession->receive(Error);
    EXPECT_FALSE(Page.disableButtonsAfterClick());

    Page.onClickedSetOnBlacklist();
    EXPECT_TRUE(Page.disableButtonsAfterClick());
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_ADDTOBLACKLIST });
    // The same search result again is enough to release the buttons after the blacklist request.
    m_pSession->receive(Found);
    EXPECT_FALSE(Page.disableButtonsAfterClick());
    // The four changes are: off with the invite, on with the error, off with the blacklist, on
    // with the result.
    EXPECT_EQ(Disabled.count(), 4);
}

TEST_F(FriendsPagesTest, CharacterDetailsOpenOnceAndCloseWithTheBackButton)
{
    TFriendsAccountSearchPageController Page(nullptr, &m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    QSignalSpy BackButton(&Page, &TFriendsAccountSearchPageController::showBackButton);
    Page.openCyclopediaCharacterInfo(501);
    // A second character while the details are open replaces the id, but the back button is
    // already shown and is not announced again.
    Page.openCyclopediaCharacterInfo(502);
    EXPECT_TRUE(Page.showCharacterInfo());
    EXPECT_EQ(Page.characterInfoDialogController().m_CharacterID, 502u);
    ASSERT_EQ(BackButton.count(), 1);
    EXPECT_TRUE(BackButton[0][0].toBool());

    Page.onBackButtonPressed();
    EXPECT_FALSE(Page.showCharacterInfo());
    ASSERT_EQ(BackButton.count(), 2);
    EXPECT_FALSE(BackButton[1][0].toBool());
}

// The characters of a found account are drawn walking, their outfits animated.
TEST_F(FriendsPagesTest, AccountSearchShowsTheCharactersOutfitsAnimated)
{
    TFriendsAccountSearchPageController Page(nullptr, &m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    Page.onClickedSearchForCharacter(QStringLiteral("Wren"));
    m_pSession->receive(wrenHollowFound());
    QQuickItem* pView = loadView("FriendsAccountSearchPage", &Page);
    // No role is given, so the first shown outfit anywhere in the view is taken; the answer holds
    // one character.
    QQuickItem* pOutfit = findShown(pView, QStringLiteral("characterOutfit"));
    ASSERT_NE(pOutfit, nullptr);
    EXPECT_TRUE(pOutfit->property("animated").toBool());
}

// The view offers a search for two letters or more and never while one is loading.
TEST_F(FriendsPagesTest, AccountSearchViewNeedsTwoLetters)
{
    TFriendsAccountSearchPageController Page(nullptr, &m_Engine, m_Window.contentItem());
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    QQuickItem* pView = loadView("FriendsAccountSearchPage", &Page);
    // These two are looked up by name without regard to whether they are shown, unlike with
    // findShown.
    QQuickItem* pField = zarno::qmlcomponents::findItemOrDescendant(pView, "searchField");
    QQuickItem* pButton = zarno::qmlcomponents::findItemOrDescendant(pView, "searchButton");
    ASSERT_TRUE(pField && pButton);

    pField->setProperty("text", "W");
    EXPECT_FALSE(pButton->isEnabled());
    // The key event goes to the focused item, so the field needs the focus before Return can reach
    // it. Return must respect the same limit as the button, or one letter could still start a
    // search.
    pField->forceActiveFocus();
    QTest::keyClick(&m_Window, Qt::Key_Return);
    EXPECT_TRUE(m_pSession->takeSentActions().empty());

    pField->setProperty("text", "Wr");
    EXPECT_TRUE(pButton->isEnabled());
    // The focus is still in the field from before, so the same key now starts the search.
    QTest::keyClick(&m_Window, Qt::Key_Return);
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_SEARCHACCOUNT });
    EXPECT_FALSE(pButton->isEnabled()) << "a search is loading";
}

TEST_F(FriendsPagesTest, BadgesFilterAndAskForVisibility)
{
    TFriendsBadgesPageController Page;
    Page.connectToGameSession(m_pSession);
    // A filter other than the default is set before showing, so that the reset to ShowAll is a
    // real change with one signal.
    Page.setBadgeFilter(TFriendsBadgesPageController::ShowHidden);
    QSignalSpy FilterChanged(&Page, &TFriendsBadgesPageController::badgeFilterChanged);
    Page.showDialogTab();
    EXPECT_EQ(FilterChanged.count(), 1);
    EXPECT_EQ(Page.badgeFilter(), TFriendsBadgesPageController::ShowAll);
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_LOADBADGES });
    // Badges 1 to 4: locked hidden, locked but marked visible, unlocked hidden, unlocked visible.
    m_pSession->receive(badges({ { false, false }, { false, true }, { true, false }, { true, true } }));

    // ShowPublic and ShowHidden go by the visible flag alone. Badge 2 is locked but marked
    // visible, so it appears under both ShowLocked and ShowPublic.
    const struct
    {
        TFriendsBadgesPageController::EBadgeFilter filter;
        QStringList ids;
    } Cases[] = {
        { TFriendsBadgesPageController::ShowAll, { "1", "2", "3", "4" } },
        { TFriendsBadgesPageController::ShowLocked, { "1", "2" } },
        { TFriendsBadgesPageController::ShowUnlocked, { "3", "4" } },
        { TFriendsBadgesPageController::ShowPublic, { "2", "4" } },
        { TFriendsBadgesPageController::ShowHidden, { "1", "3" } },
    };
    // The last case leaves ShowHidden active, and the click below relies on that.
    for (const auto& Case : Cases) {
        Page.setBadgeFilter(Case.filter);
        EXPECT_EQ(columnOf(Page.badges(), friendsbadges::TAccountBadgesModel::BadgeIDRole), Case.ids);
    }

    // The check box of badge 3 under ShowHidden: one request, the row stays until the server answers.
    QQuickItem* pView = loadView("FriendsBadgesPage", &Page);
    QQuickItem* pBox = findShown(pView, "visibleBox", "rowBadgeID", 3);
    ASSERT_NE(pBox, nullptr);
    // The box's centre is mapped to window coordinates, since the click is sent to the window and
    // not to the item.
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pBox->mapToScene(QPointF(pBox->width() / 2, pBox->height() / 2)).toPoint());
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_CHANGEBADGEVISIBILITY });
    EXPECT_EQ(m_pSession->lastSent().badge_id(), 3u);
    EXPECT_TRUE(m_pSession->lastSent().visible());
    // The request asks for badge 3 to become visible, but the row stays under ShowHidden. Unlike a
    // new friend group, the change does not take effect before the answer.
    EXPECT_EQ(columnOf(Page.badges(), friendsbadges::TAccountBadgesModel::BadgeIDRole), QStringList({ "1", "3" }));
}

TEST_F(FriendsPagesTest, ConfigurationShowsFourGroupsAndSendsARowAtOnce)
{
    TFriendsConfigurationPageController Page;
    Page.connectToGameSession(m_pSession);
    Page.showDialogTab();
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_LOADSETTINGS });
    auto& Model = Page.friendSettings();
    // The page shows these four rows before the server has answered, with the flags off and the
    // inspect box free to change.
    EXPECT_EQ(columnOf(Model, TVisibilitySettingsModel::SettingTypeRole), QStringList({ "3", "2", "1", "0" }));
    for (int Row = 0; Row < 4; ++Row) {
        for (const int Role : { TVisibilitySettingsModel::ShowCharacterInfoRole, TVisibilitySettingsModel::AllowInspectRole }) {
            EXPECT_FALSE(Model.index(Row, 0).data(Role).toBool());
        }
        EXPECT_TRUE(Model.index(Row, 0).data(TVisibilitySettingsModel::EnableAllowInspectRole).toBool());
    }

    // Everybody may inspect: the friend groups show it checked and fixed, their own flag unchanged.
    protocol::GameserverMessageFriendSystemData Settings;
    Settings.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_SETTINGS);
    auto& Base = *Settings.add_settings();
    // The group NOFRIEND stands for everybody, so what it allows also covers the friend groups.
    Base.set_friend_group(protocol::FRIENDSYSTEM_GROUP_NOFRIEND);
    Base.set_allow_inspect(true);
    auto& Friends = *Settings.add_settings();
    Friends.set_friend_group(protocol::FRIENDSYSTEM_GROUP_FRIEND);
    Friends.set_show_account_info(true);
    m_pSession->receive(Settings);
    // The answer replaces the four default rows with the two it contains. The friends come first
    // although the message lists them second.
    ASSERT_EQ(Model.rowCount(), 2);
    EXPECT_TRUE(Model.index(0, 0).data(TVisibilitySettingsModel::AllowInspectRole).toBool());
    EXPECT_FALSE(Model.index(0, 0).data(TVisibilitySettingsModel::EnableAllowInspectRole).toBool());
    EXPECT_TRUE(Model.index(0, 0).data(TVisibilitySettingsModel::EnableShowAccountInfoRole).toBool());
    EXPECT_TRUE(Model.index(1, 0).data(TVisibilitySettingsModel::EnableAllowInspectRole).toBool());
    // The row shows the box as checked because of the setting for everybody, while the stored flag
    // of the friends stays false.
    EXPECT_FALSE(Model.items()[0].allowInspect);

    // A click on the friends' character box sends all three of that row's states in one action.
    QQuickItem* pView = loadView("FriendsConfigurationPage", &Page);
    QQuickItem* pBox = findShown(pView, "showCharacterInfoBox", "rowSettingType", 2);
    ASSERT_NE(pBox, nullptr);
    testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pBox->mapToScene(QPointF(pBox->width() / 2, pBox->height() / 2)).toPoint());
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_CHANGESETTING });
    // The message is held in a variable because Sent refers to a part of it and must not outlive
    // it.
    const auto LastSent = m_pSession->lastSent();
    const auto& Sent = LastSent.setting();
    EXPECT_EQ(Sent.friend_group(), protocol::FRIENDSYSTEM_GROUP_FRIEND);
    EXPECT_TRUE(Sent.show_character_info());
    EXPECT_TRUE(Sent.show_account_info());
    // The request carries the state the row shows: inspect goes out as true although the friends'
    // own flag is false.
    EXPECT_TRUE(Sent.allow_inspect());
}

// The friend list and invites documents load without warnings over filled pages.
TEST_F(FriendsPagesTest, FriendListAndInvitesViewsLoad)
{
    TFriendsFriendListPageController FriendList(&m_Engine, m_Window.contentItem());
    FriendList.connectToGameSession(m_pSession);
    FriendList.showDialogTab();
    m_pSession->receive(friendList({ { 3, "carl", protocol::FRIENDSYSTEM_GROUP_CONTACT } }));
    QQuickItem* pList = loadView("FriendsFriendListPage", &FriendList);
    ASSERT_NE(zarno::qmlcomponents::findItemOrDescendant(pList, "friendTable"), nullptr);
    // The table's count shows that the document is really bound to the page's model and did not
    // merely load.
    EXPECT_EQ(zarno::qmlcomponents::findItemOrDescendant(pList, "friendTable")->property("count").toInt(), 1);

    TFriendsInvitesPageController Invites;
    Invites.connectToGameSession(m_pSession);
    Invites.showDialogTab();
    m_pSession->receive(invites(2, 1));
    QQuickItem* pInvites = loadView("FriendsInvitesPage", &Invites);
    // The caption is looked up inside "list0", because the name "listCaption" alone would not say
    // which list it belongs to.
    QQuickItem* pCaption = zarno::qmlcomponents::findItemOrDescendant(
        zarno::qmlcomponents::findItemOrDescendant(pInvites, "list0"), "listCaption");
    ASSERT_NE(pCaption, nullptr);
    // The text is the translation key itself, as with the menu entries.
    EXPECT_EQ(pCaption->property("text").toString(), QStringLiteral("friends_received_invites_header"));
}

// A character's title is drawn in the house's caption style (bold, in the caption colour) on each page that shows
// one.
TEST_F(FriendsPagesTest, CharacterTitlesAreDrawnInTheCaptionStyle)
{
    TFriendsFriendListPageController FriendList(&m_Engine, m_Window.contentItem());
    FriendList.connectToGameSession(m_pSession);
    FriendList.showDialogTab();
    auto Friends = friendList({ { 3, "Carl Ashby", protocol::FRIENDSYSTEM_GROUP_FRIEND } });
    // The helper sets no title, so it is added to the finished message before the session receives
    // it.
    Friends.mutable_friend_list(0)->mutable_character()->set_title("Lamplighter");
    m_pSession->receive(Friends);

    TFriendsInvitesPageController Invites;
    Invites.connectToGameSession(m_pSession);
    Invites.showDialogTab();
    auto Received = invites(1, 0);
    Received.mutable_invite_list(0)->mutable_character()->set_title("Ferryman");
    m_pSession->receive(Received);

    TFriendsAccountSearchPageController Search(nullptr, &m_Engine, m_Window.contentItem());
    Search.connectToGameSession(m_pSession);
    Search.showDialogTab();
    // The title is part of a search result, so this page needs a search before the answer is
    // received.
    Search.onClickedSearchForCharacter(QStringLiteral("Wren"));
    auto Found = wrenHollowFound();
    Found.mutable_account_search_results()->mutable_characters(0)->set_title("Mapmaker");
    m_pSession->receive(Found);

    // Each title text is different, so a page that showed another page's data would fail.
    const struct
    {
        const char* document;
        QObject* controller;
        const char* title;
        const char* text;
    } Pages[] = {
        { "FriendsFriendListPage", &FriendList, "friendTitle", "Lamplighter" },
        { "FriendsInvitesPage", &Invites, "inviteTitle", "Ferryman" },
        { "FriendsAccountSearchPage", &Search, "characterTitle", "Mapmaker" },
    };
    for (const auto& Page : Pages) {
        SCOPED_TRACE(Page.document);
        // The views share one window and pile up in it; the search for the title therefore starts
        // at the view just loaded and not at the window.
        QQuickItem* pView = loadView(Page.document, Page.controller);
        QQuickItem* pTitle = findShown(pView, QString::fromLatin1(Page.title));
        ASSERT_NE(pTitle, nullptr);
        EXPECT_EQ(pTitle->property("text").toString(), QString::fromLatin1(Page.text));
        const QFont Font = pTitle->property("font").value<QFont>();
        EXPECT_TRUE(Font.bold());
        EXPECT_FALSE(Font.italic());
        // The expected colour is looked up by its style name starting from the title item, so a
        // change of the style's colour does not break the test, while a colour of the title's own
        // does.
        EXPECT_EQ(pTitle->property("color").value<QColor>(), gamewindowtest::styleColour(pTitle, "captionTextColor"));
    }
}
