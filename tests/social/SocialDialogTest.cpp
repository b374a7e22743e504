/*
 * Drives the social dialog and its button from outside: game actions and server messages go in,
 * and the tests read the dialog's tab, its place on the stack, its signals and the friend-system
 * actions it sends. The fixture gives each test a fresh dialog and session, and the session plays
 * the server in both directions. Opening a page can itself send actions, so a test that compares
 * sent actions empties the session's list first. Requests stay unanswered until a test feeds a
 * reply.
 */
#include "TSocialDialogFixture.h"

#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/social/TFriendsAccountSearchPageController.h"
#include "gamewindow/social/TFriendsInvitesPageController.h"
#include "gamewindow/social/TSocialButtonController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/social/TGameActionFriendsDialogSearchAccount.h"
#include "gameactions/actions/social/TGameActionOpenSocialDialog.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/payload_social.pb.h"
#include "client/RegisterQmlTypes.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
using zarno::gamewindow::TMessageDialogController;
using zarno::gamewindow::TSocialButtonController;
using zarno::gamewindow::TSocialDialogController;
using socialtest::TFriendsTestSession;

// The data type is set beside the error part because protobuf does not derive one from the other.
// The text may be empty but not null, since a string is built from it.
protocol::GameserverMessageFriendSystemData friendSystemError(protocol::EProtocolFriendSystemError Error, const char* pText)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(protocol::FRIENDSYSTEM_DATATYPE_ERROR);
    Message.mutable_error()->set_error(Error);
    Message.mutable_error()->set_error_message(pText);
    return Message;
}

protocol::GameserverMessageFriendSystemData friendSystemNotice(protocol::FRIENDSYSTEM_DATATYPE Kind)
{
    protocol::GameserverMessageFriendSystemData Message;
    Message.set_data_type(Kind);
    return Message;
}

class SocialDialogTest : public socialtest::TSocialDialogFixture
{
};

} // namespace

// The action numbers the pages from 0; a number without a page opens the friend list.
TEST_F(SocialDialogTest, OpenActionOpensItsTab)
{
    // Page numbers and tab values are separate scales, so the table names each pair. The rows
    // share one dialog that is not closed in between: every row after the first also tests opening
    // over the page left by the row before, for instance page 1 over the friend list.
    const struct
    {
        int page;
        TSocialDialogController::EDialogTab tab;
    } Cases[] = {
        { 0, TSocialDialogController::FriendList },
        { 1, TSocialDialogController::Invites },
        { 4, TSocialDialogController::FriendsConfiguration },
        { 5, TSocialDialogController::JoinTeam },
        { 6, TSocialDialogController::AssembleTeam },
        { 9, TSocialDialogController::FriendList },
        { -1, TSocialDialogController::FriendList },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.page);
        // Has to exist before the dialog opens, or warnings logged while the view loads would be
        // missed.
        testsupport::TLogCapture Log;
        openAt(Case.page);
        EXPECT_EQ(m_pDialog->dialogTab(), Case.tab);
        EXPECT_TRUE(m_pDialog->isDialogOnStack());
        ASSERT_NE(m_pDialog->dialogItem(), nullptr);
        // The tests carry no pictures: only warnings of another kind count.
        const QStringList Warnings
            = Log.messages().filter(QRegularExpression(QStringLiteral("qrc:/qml/(Social|Friends)")));
        // Equal sizes mean that every collected warning is about pictures; with no warnings both
        // sizes are 0 and the check holds as well.
        EXPECT_TRUE(Warnings.filter(QRegularExpression(QStringLiteral("QML Image|image provider"))).size() == Warnings.size())
            << Warnings.join('\n').toStdString();
    }
    // The loop leaves the dialog open, so this is a real close, and it also puts the tab back to
    // its initial state.
    m_pDialog->requestClose();
    EXPECT_FALSE(m_pDialog->isDialogOnStack());
    EXPECT_EQ(m_pDialog->dialogTab(), TSocialDialogController::NoTabInitialState);
}

TEST_F(SocialDialogTest, OpeningOnAnotherTabRebuildsTheViewAfterClosing)
{
    openAt(0);
    // Drops what the first opening sent, so that the last check sees just the second one.
    m_pSession->takeSentActions();
    // Kept for comparing addresses only; the view behind it may be gone after the second opening
    // and must not be accessed.
    const QQuickItem* pFirstView = m_pDialog->dialogItem();
    QStringList Order;
    // Ends the two connections with the test: the fixture closes the dialog again afterwards.
    QObject Listening;
    QObject::connect(m_pDialog.get(), &TSocialDialogController::dialogClosed, &Listening, [&] { Order << "closed"; });
    QObject::connect(m_pDialog.get(), &TSocialDialogController::dialogTabChanged, &Listening,
        [&] { Order << QString::number(m_pDialog->dialogTab()); });
    openAt(2);
    // Three signals in a fixed order: the tab first falls to value 0, then the dialog reports its
    // closing, then page 2 arrives as tab value 3. The lambda reads the tab while the signal is
    // emitted, so each number is the state a listener sees at that moment.
    EXPECT_EQ(Order, QStringList({ "0", "closed", "3" }));
    EXPECT_NE(m_pDialog->dialogItem(), pFirstView);
    EXPECT_TRUE(m_pSession->takeSentActions().empty()) << "the account search asks only when it searches";
}

TEST_F(SocialDialogTest, TabSwitchesFromTheViewHideTheOldPageAndShowTheNew)
{
    openAt(5);
    EXPECT_TRUE(m_pDialog->refreshButtonVisible());
    QSignalSpy TabChanged(m_pDialog.get(), &TSocialDialogController::dialogTabChanged);
    QSignalSpy ButtonsChanged(m_pDialog.get(), &TSocialDialogController::buttonVisibleChanged);
    // Asking for the tab already shown emits neither signal.
    m_pDialog->requestTabSwitch(TSocialDialogController::JoinTeam);
    EXPECT_EQ(TabChanged.count(), 0);
    EXPECT_EQ(ButtonsChanged.count(), 0);

    m_pSession->takeSentActions();
    // Moves the page away from the list expected below; otherwise the check could not tell a reset
    // on showing from a value that had never changed.
    m_pDialog->invitesPage().setShownListType(zarno::gamewindow::TFriendsInvitesPageController::Blacklist);
    m_pDialog->requestTabSwitch(TSocialDialogController::Invites);
    EXPECT_FALSE(m_pDialog->refreshButtonVisible());
    EXPECT_EQ(TabChanged.count(), 1);
    EXPECT_EQ(ButtonsChanged.count(), 1);
    EXPECT_EQ(m_pDialog->invitesPage().shownListType(), zarno::gamewindow::TFriendsInvitesPageController::ReceivedInvites);
    // Showing the page asks for both lists, and comparing vectors fixes their order too.
    EXPECT_EQ(m_pSession->takeSentActions(),
        (std::vector<int> { protocol::FRIENDSYSTEM_ACTION_LOADINVITELIST, protocol::FRIENDSYSTEM_ACTION_LOADBLACKLIST }));
}

TEST_F(SocialDialogTest, SearchActionTurnsToTheAccountSearchAndSearches)
{
    openAt(0);
    m_pSession->takeSentActions();
    m_pDialog->handleGameAction(std::make_shared<zarno::input::TGameActionFriendsDialogSearchAccount>("Ansel Brook"));
    EXPECT_EQ(m_pDialog->dialogTab(), TSocialDialogController::AccountSearch);
    // Exactly one action: turning to the page adds no request of its own to that of the search.
    EXPECT_EQ(m_pSession->takeSentActions(), std::vector<int> { protocol::FRIENDSYSTEM_ACTION_SEARCHACCOUNT });
    EXPECT_TRUE(m_pDialog->accountSearchPage().showLoadingComponent());

    // The page's details bring the dialog's back button, which closes them again.
    m_pDialog->accountSearchPage().openCyclopediaCharacterInfo(5);
    EXPECT_TRUE(m_pDialog->backButtonVisible());
    m_pDialog->signalBackButtonClicked();
    EXPECT_FALSE(m_pDialog->backButtonVisible());
    EXPECT_FALSE(m_pDialog->accountSearchPage().showCharacterInfo());
}

TEST_F(SocialDialogTest, NotAvailableErrorClosesTheDialogAndLeavesItsMessage)
{
    openAt(0);
    // The error comes without a text, so the message checked below is the client's own and not one
    // passed on from the server.
    m_pSession->receive(friendSystemError(protocol::FRIENDSYSTEM_ERROR_NO_MAINCHARACTER, ""));
    EXPECT_FALSE(m_pDialog->isDialogOnStack());
    auto& Message = m_pDialog->messageDialog();
    EXPECT_TRUE(Message.isDialogOnStack());
    ASSERT_NE(Message.dialogItem(), nullptr);
    EXPECT_EQ(Message.dialogItem()->property("caption").toString(), QStringLiteral("error"));
    EXPECT_EQ(Message.dialogItem()->property("message").toString(), QStringLiteral("friends_function_not_available"));
    Message.onDialogReturnKeyPressed();
    EXPECT_FALSE(Message.isDialogOnStack());
}

TEST_F(SocialDialogTest, ServerErrorTextStaysPlainAndTheDialogOpen)
{
    openAt(2);
    // The markup must come through unchanged and be shown as plain text, so the link appears as
    // typed and does not become one.
    m_pSession->receive(friendSystemError(protocol::FRIENDSYSTEM_ERROR_OTHER, "<a href=\"http://x\">Not now</a>"));
    EXPECT_TRUE(m_pDialog->isDialogOnStack());
    auto& Message = m_pDialog->messageDialog();
    ASSERT_NE(Message.dialogItem(), nullptr);
    EXPECT_EQ(Message.dialogItem()->property("message").toString(), QStringLiteral("<a href=\"http://x\">Not now</a>"));
    EXPECT_EQ(Message.messageDialogTextFormat(), TMessageDialogController::PLAIN_TEXT);
    EXPECT_FALSE(m_pDialog->accountSearchPage().showLoadingComponent());
}

// The account search's field has the keyboard when its page shows, and again once an error over the dialog is
// answered.
TEST_F(SocialDialogTest, TheSearchFieldTakesTheKeyboardBackAfterAnError)
{
    m_Window.show();
    openAt(2);
    ASSERT_NE(m_pDialog->dialogItem(), nullptr);
    QQuickItem* pField
        = zarno::qmlcomponents::findDescendantItem(m_pDialog->dialogItem(), QStringLiteral("searchField"));
    ASSERT_NE(pField, nullptr);
    // Focus may settle only once events have run, hence the wait. The test stops here on failure,
    // as the last check would then mean nothing.
    ASSERT_TRUE(testsupport::waitUntil([&] { return m_Window.activeFocusItem() == pField; }));

    m_pSession->receive(friendSystemError(protocol::FRIENDSYSTEM_ERROR_OTHER, "Not now"));
    auto& Message = m_pDialog->messageDialog();
    ASSERT_NE(Message.dialogItem(), nullptr);
    // Return must not be sent before the message has the keyboard, or the search field would
    // receive it.
    ASSERT_TRUE(testsupport::waitUntil([&] { return Message.dialogItem()->hasActiveFocus(); }));
    QTest::keyClick(&m_Window, Qt::Key_Return);
    EXPECT_FALSE(Message.isDialogOnStack());
    EXPECT_TRUE(m_pDialog->isDialogOnStack());
    // Checked without a wait: the focus has to be back as soon as the key click returns.
    EXPECT_EQ(m_Window.activeFocusItem(), pField);
}

TEST_F(SocialDialogTest, ANewSessionClosesTheDialogAndTheOldOneIsNoLongerHeard)
{
    openAt(1);
    // The fixture's pointer is not replaced, so the old session stays alive and can still receive.
    // The silence afterwards therefore comes from the dialog having let go of it, not from the
    // session being gone.
    const auto pOld = m_pSession;
    m_pDialog->setGameSession(std::make_shared<TFriendsTestSession>());
    EXPECT_FALSE(m_pDialog->isDialogOnStack());
    pOld->receive(friendSystemError(protocol::FRIENDSYSTEM_ERROR_OTHER, "stale"));
    EXPECT_FALSE(m_pDialog->messageDialog().isDialogOnStack());
}

TEST_F(SocialDialogTest, RefreshAsksForTheTeamListOnlyWithPremium)
{
    QSignalSpy Requests(m_pSession->pTeamFinder.get(),
        &zarno::teamfinder::TTeamFinderProtocolMessageHandler::sendTeamFinderJoinTeam);
    m_pDialog->onRefreshButtonClicked();
    EXPECT_FALSE(m_pDialog->hasPremium());
    EXPECT_EQ(Requests.count(), 0);
    QSignalSpy Premium(m_pDialog.get(), &TSocialDialogController::premiumTimeChanged);
    m_pPremium->setPremiumTime(true, 0);
    EXPECT_GE(Premium.count(), 1);
    EXPECT_TRUE(m_pDialog->hasPremium());
    m_pDialog->onRefreshButtonClicked();
    EXPECT_EQ(Requests.count(), 1);
}

TEST_F(SocialDialogTest, ButtonLightsForFriendNoticesOnlyWhileTheDialogIsClosed)
{
    // Notices reach the button from the session, but whether they light it depends on the dialog
    // being open, so it is given both.
    TSocialButtonController Button(m_pDialog);
    Button.setGameSession(m_pSession);
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Button, &TSocialButtonController::publishGameAction,
        [&Published](const std::shared_ptr<zarno::input::IGameAction>& pAction) { Published.push_back(pAction); });

    openAt(0);
    m_pSession->receive(friendSystemNotice(protocol::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE));
    EXPECT_FALSE(Button.isHighlighted());
    m_pDialog->requestClose();

    m_pSession->receive(friendSystemNotice(protocol::FRIENDSYSTEM_DATATYPE_FRIENDINVITE_NOTICE));
    EXPECT_EQ(Button.highlightReason(), TSocialButtonController::FriendInvite);
    // A later notice replaces the reason of an earlier one, without a click in between.
    m_pSession->receive(friendSystemNotice(protocol::FRIENDSYSTEM_DATATYPE_FRIENDSHIP_NOTICE));
    EXPECT_EQ(Button.highlightReason(), TSocialButtonController::Friendship);
    // A click publishes one action and clears the highlight. The asserts guard the element access
    // and the cast result used after them.
    Button.onSocialButtonClicked();
    ASSERT_EQ(Published.size(), 1u);
    const auto* pOpen = dynamic_cast<zarno::input::TGameActionOpenSocialDialog*>(Published[0].get());
    ASSERT_NE(pOpen, nullptr);
    EXPECT_EQ(pOpen->page(), 0) << "the friend list";
    EXPECT_FALSE(Button.isHighlighted());
}
