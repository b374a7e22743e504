/*
 * Checks the game window's feature buttons for the bosstiary, cyclopedia, news, store and social
 * dialog: what makes each one glow, what a click publishes, and what ends the glow. A test builds
 * a button, feeds it news through its slots or through the signals and messages of a session's
 * protocol handler, then clicks it. Published actions are gathered in a collector and read back by
 * type, while signal spies count change notifications. Small session and dialog subclasses supply
 * just the parts a button asks for. The social tests also need a dialog stack installed before the
 * button is used.
 */
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "gamewindow/bosstiary/TBosstiaryButtonController.h"
#include "gamewindow/cyclopedia/TCyclopediaButtonController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/news/TNewsButtonController.h"
#include "gamewindow/social/TSocialButtonController.h"
#include "gamewindow/social/TSocialDialogController.h"
#include "gamewindow/store/TStoreButtonController.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialog.h"
#include "gameactions/actions/social/TGameActionOpenSocialDialog.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_store.pb.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "client/RegisterQmlTypes.h"
#include "support/TIdleGameSession.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <cmath>
#include <memory>
#include <vector>

using zarno::gamewindow::TBosstiaryButtonController;
using zarno::gamewindow::TCyclopediaButtonController;
using zarno::gamewindow::TNewsButtonController;
using zarno::gamewindow::TSocialButtonController;
using zarno::gamewindow::TStoreButtonController;

namespace {

// Collects what a button publishes.
class TPublished
{
public:
    // The lambda captures this and the connection has no context object, so it lasts as long as
    // the button does. The collector must therefore stay at its address and outlive the last
    // publish; the tests declare it after the button and keep both in the same scope.
    template <typename TButton> explicit TPublished(TButton& Button)
    {
        QObject::connect(&Button, &TButton::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Actions.push_back(std::move(pAction)); });
    }

    size_t count() const { return m_Actions.size(); }
    // Looks at the newest action alone. Null means either that nothing was published or that the
    // newest action is of another type, so a test that dereferences the result also relies on the
    // type being right.
    template <typename T> const T* last() const
    {
        return m_Actions.empty() ? nullptr : dynamic_cast<const T*>(m_Actions.back().get());
    }

private:
    // Shared ownership keeps each action alive after the signal returns. Pointers handed out by
    // last() stay valid while further actions arrive, because growing the vector moves the shared
    // pointers and not the actions.
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Actions;
};

// Overrides the getter so that a button connecting to this session listens to a handler the test
// can reach and emit signals on directly.
class TBossHighlightSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>
    getBossBestiaryProtocolMessageHandler() const override
    {
        return pHandler;
    }

    std::shared_ptr<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler> pHandler
        = std::make_shared<zarno::bossbestiary::TBossBestiaryProtocolMessageHandler>(nullptr, nullptr, nullptr);
};

// Finds the timer through the QObject tree, so it depends on the button being the timer's parent.
// The result is null if there is none, and the first match if there are several.
QTimer* highlightTimerOf(QObject& Button)
{
    return Button.findChild<QTimer*>();
}

TEST(BosstiaryButtonTest, HighlightRequestsClicksAndLogout)
{
    TBosstiaryButtonController Button;
    TPublished Published(Button);
    QSignalSpy Changed(&Button, &TBosstiaryButtonController::changed);
    auto pSession = std::make_shared<TBossHighlightSession>();

    // Without a highlight the click opens the bosstiary at no boss and changes nothing.
    Button.onOpenBosstiaryButtonClicked();
    // The assertion guards the dereferences below: a missing action or one of another type stops
    // the test here.
    ASSERT_NE(Published.last<zarno::input::TGameActionOpenCyclopedia>(), nullptr);
    EXPECT_EQ(Published.last<zarno::input::TGameActionOpenCyclopedia>()->tab(), 6);
    EXPECT_EQ(Published.last<zarno::input::TGameActionOpenCyclopedia>()->race(), 0);
    EXPECT_EQ(Changed.count(), 0);

    Button.connectToGameSession(pSession);
    Q_EMIT pSession->pHandler->requestBosstiaryButtonHighlight(17);
    // Repeating race 17 must not notify again, so the count stays at 1; the different race 18 then
    // raises it to 2 although the button is already glowing.
    Q_EMIT pSession->pHandler->requestBosstiaryButtonHighlight(17);
    EXPECT_TRUE(Button.isHighlighted());
    EXPECT_EQ(Changed.count(), 1);
    Q_EMIT pSession->pHandler->requestBosstiaryButtonHighlight(18);
    EXPECT_EQ(Button.highlightedBossRaceID(), 18);
    EXPECT_EQ(Changed.count(), 2);

    // The click opens that boss and ends the highlight.
    Button.onOpenBosstiaryButtonClicked();
    EXPECT_EQ(Published.last<zarno::input::TGameActionOpenCyclopedia>()->race(), 18);
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_EQ(Changed.count(), 3);

    // A request for race 0 ends a highlight; logging out clears one and stops listening.
    Q_EMIT pSession->pHandler->requestBosstiaryButtonHighlight(5);
    Q_EMIT pSession->pHandler->requestBosstiaryButtonHighlight(0);
    EXPECT_FALSE(Button.isHighlighted());
    Q_EMIT pSession->pHandler->requestBosstiaryButtonHighlight(5);
    // Resets the spy so that the single change expected next can come only from the logout.
    Changed.clear();
    Button.connectToGameSession(nullptr);
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_EQ(Changed.count(), 1);
    // pSession still owns the handler, so this signal really is emitted. The button stays dark
    // only if it dropped its connection when the null session was set.
    Q_EMIT pSession->pHandler->requestBosstiaryButtonHighlight(9);
    EXPECT_FALSE(Button.isHighlighted());
}

TEST(BossBestiaryHandlerTest, HighlightMessageKeepsTheLowSixteenBitsOfTheRace)
{
    zarno::bossbestiary::TBossBestiaryProtocolMessageHandler Handler(nullptr, nullptr, nullptr);
    QSignalSpy Requested(
        &Handler, &zarno::bossbestiary::TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight);
    // 0x1FFFF needs 17 bits; cutting off the top one leaves 0xFFFF, or 65535. 0 and 1234 fit and
    // pass unchanged, and 0 must still be signalled, which is why three signals are expected.
    for (const quint32 Race : { 0U, 1234U, 0x1FFFFU }) {
        zarno::protobuf::protocol::GameserverMessageBosstiaryHighlight Message;
        Message.set_race_id(Race);
        Handler.handleBosstiaryHighlightMessage(Message);
    }
    ASSERT_EQ(Requested.count(), 3);
    EXPECT_EQ(Requested.at(0).at(0).value<quint16>(), 0);
    EXPECT_EQ(Requested.at(1).at(0).value<quint16>(), 1234);
    EXPECT_EQ(Requested.at(2).at(0).value<quint16>(), 0xFFFF);
}

TEST(CyclopediaButtonTest, ClickOpensWhatWasLastAnnounced)
{
    TCyclopediaButtonController Button;
    TPublished Published(Button);
    // Clicks first and then reads the newest action, so each call to Open() consumes whatever
    // announcement is pending.
    const auto Open = [&]() {
        Button.onCyclopediaButtonClicked();
        return Published.last<zarno::input::TGameActionOpenCyclopedia>();
    };

    EXPECT_EQ(Open()->tab(), 0);

    Button.onMonsterCyclopediaNewDetailsMessage(321);
    EXPECT_TRUE(Button.isHighlighted());
    // The interval is in milliseconds: 600000 is ten minutes.
    EXPECT_EQ(highlightTimerOf(Button)->interval(), 600000);
    const auto* pBestiary = Open();
    EXPECT_EQ(pBestiary->tab(), 1);
    EXPECT_EQ(pBestiary->race(), 321);
    EXPECT_FALSE(Button.isHighlighted());

    // A later announcement replaces an earlier one of another kind.
    Button.onMonsterCyclopediaNewDetailsMessage(5);
    Button.onCyclopediaMapActiveRaidAdded(zarno::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    const auto* pRaid = Open();
    EXPECT_EQ(pRaid->tab(), 4);
    EXPECT_TRUE(pRaid->coordinate() == zarno::worldmap::TWorldMapCoordinate(32000, 31000, 7));
    // A raid announced without a value carries NaN. It needs isnan because NaN compares unequal
    // even to itself.
    EXPECT_TRUE(std::isnan(pRaid->value()));

    Button.onCyclopediaMapImminentRaidsChanged(zarno::worldmap::TWorldMapCoordinate(1, 2, 3), 2.5F);
    EXPECT_FLOAT_EQ(Open()->value(), 2.5F);

    // A new session forgets the announcement.
    Button.onMonsterCyclopediaNewDetailsMessage(5);
    Button.connectToGameSession(nullptr);
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_EQ(Open()->tab(), 0);
}

TEST(NewsButtonTest, AnnouncedNewsLightTheButtonAndOpenAtOnceWhenMeantForThePlayer)
{
    TNewsButtonController Button;
    TPublished Published(Button);
    QSignalSpy Changed(&Button, &TNewsButtonController::changed);

    // Regular news light the button but publish nothing, even with the second argument false; the
    // same argument with Returner below publishes at once.
    Button.onShowGameNewsMessage(zarno::news::Regular, false);
    EXPECT_TRUE(Button.isHighlighted());
    EXPECT_EQ(Published.count(), 0U);
    EXPECT_EQ(highlightTimerOf(Button)->interval(), 600000);

    // News for returners open the dialog right away and end the glow.
    Button.onShowGameNewsMessage(zarno::news::Returner, false);
    ASSERT_EQ(Published.count(), 1U);
    EXPECT_EQ(Published.last<zarno::input::TGameActionOpenNewsDialog>()->newsType(), zarno::news::Returner);
    EXPECT_FALSE(Button.isHighlighted());

    // Only a notification: the button waits for the click, which carries the announced kind once.
    Button.onShowGameNewsMessage(zarno::news::Tutorial, true);
    EXPECT_TRUE(Button.isHighlighted());
    Button.onOpenNewsButtonClicked();
    EXPECT_EQ(Published.last<zarno::input::TGameActionOpenNewsDialog>()->newsType(), zarno::news::Tutorial);
    // The first click used up the Tutorial announcement, so this one falls back to Regular.
    Button.onOpenNewsButtonClicked();
    EXPECT_EQ(Published.last<zarno::input::TGameActionOpenNewsDialog>()->newsType(), zarno::news::Regular);
    // The glow goes on, off, on and off again in this test, which makes four changes the least
    // that can be expected. Further notifications are allowed.
    EXPECT_GE(Changed.count(), 4);
}

TEST(StoreButtonTest, DeeplinkAndMarksDecideGlowAndTarget)
{
    TStoreButtonController Button;
    TPublished Published(Button);
    zarno::store::TStoreOpenParameters Offer;
    Offer.kind = 4;
    Offer.offerId = 77;
    Offer.source = 3;

    Button.onStoreDeeplinkChanged(Offer);
    EXPECT_TRUE(Button.isHighlighted());
    Button.onOpenStoreButtonClicked();
    EXPECT_TRUE(Published.last<zarno::input::TGameActionOpenStore>()->parameters() == Offer);

    // A deeplink back to the main page ends an unprotected glow.
    Button.onStoreDeeplinkChanged(zarno::store::TStoreOpenParameters());
    EXPECT_FALSE(Button.isHighlighted());

    // A sale protects the glow against that, but opening the store ends it and forgets the deeplink.
    QSignalSpy Changed(&Button, &TStoreButtonController::changed);
    // The first argument is the sale mark and the second the new mark, as the two checks below
    // tell apart.
    Button.onStoreButtonIndicatorsChanged(true, false);
    EXPECT_TRUE(Button.saleFlag());
    EXPECT_FALSE(Button.newFlag());
    Button.onStoreDeeplinkChanged(Offer);
    Button.onStoreDeeplinkChanged(zarno::store::TStoreOpenParameters());
    EXPECT_TRUE(Button.isHighlighted());
    Button.onStoreDeeplinkChanged(Offer);
    Button.onRequestOpenStoreDialog();
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_TRUE(Button.deeplink() == zarno::store::TStoreOpenParameters());
    EXPECT_GE(Changed.count(), 2);

    // The end of the ten minutes stops even a protected glow.
    Button.onStoreButtonIndicatorsChanged(true, true);
    QTimer* pTimer = highlightTimerOf(Button);
    ASSERT_NE(pTimer, nullptr);
    EXPECT_EQ(pTimer->interval(), 600000);
    // Fires the timeout synchronously, without an event loop or a ten-minute wait. It is invoked
    // by name because QTimer's timeout is a private signal that other code cannot emit.
    QMetaObject::invokeMethod(pTimer, "timeout", Qt::DirectConnection);
    EXPECT_FALSE(Button.isHighlighted());
    // Expiry ends the glow but leaves the marks as they were.
    EXPECT_TRUE(Button.newFlag());
}

// A session with nothing but its store.
class TStoreButtonSession : public testsupport::TIdleGameSession
{
public:
    // The storage has to exist before the handler, which is constructed with it. Both go into
    // members inherited from the idle session.
    TStoreButtonSession()
    {
        m_pStoreStorage = std::make_shared<zarno::store::TStoreStorage>();
        m_pStoreProtocolMessageHandler
            = std::make_shared<zarno::store::TStoreProtocolMessageHandler>(m_pStoreStorage, nullptr);
    }
};

TEST(StoreButtonTest, TheSessionsStoreHandlerDrivesTheButton)
{
    namespace pp = zarno::protobuf::protocol;
    TStoreButtonController Button;
    QSignalSpy Changed(&Button, &TStoreButtonController::changed);
    auto pSession = std::make_shared<TStoreButtonSession>();
    Button.connectToGameSession(pSession);
    // Connecting the same session a second time must leave the button working. The change count
    // below is a lower bound, so it does not show whether signals arrive twice.
    Button.connectToGameSession(pSession);
    const auto pHandler = pSession->getStoreProtocolMessageHandler();

    pp::GameserverMessageSetStoreButtonDeeplink Deeplink;
    Deeplink.mutable_store_deeplink()->set_type(pp::STORE_OFFERID_DEEPLINK);
    Deeplink.mutable_store_deeplink()->set_offer_id(77);
    pHandler->handleSetStoreButtonDeeplinkMessage(Deeplink);
    EXPECT_TRUE(Button.isHighlighted());
    EXPECT_EQ(Button.deeplink().offerId, 77U);

    pp::GameserverMessageStoreButtonIndicators Indicators;
    Indicators.set_sale_flag(true);
    pHandler->handleStoreButtonIndicatorsMessage(Indicators);
    EXPECT_TRUE(Button.saleFlag());
    EXPECT_GE(Changed.count(), 1);

    // Offers of the store open its dialog, which ends the glow.
    pp::GameserverMessageStoreOffers Offers;
    Offers.set_category_name("Home");
    pHandler->handleStoreOffersMessage(Offers);
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_TRUE(Button.deeplink() == zarno::store::TStoreOpenParameters());
}

// The social dialog without a view of its own: the button only asks whether it is open.
class TViewlessSocialDialog : public zarno::gamewindow::TSocialDialogController
{
public:
    using TSocialDialogController::TSocialDialogController;

protected:
    // With no item to build, showDialog() can still put the dialog on the stack, which is what the
    // open-dialog test needs.
    void createDialogItem() override { }
};

// Each test gets a fresh fixture, and with it its own stack and dialog. SetUp installs that stack
// as the shared instance and TearDown removes it before the members are destroyed, so it does not
// leak into later tests.
class SocialButtonTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override { zarno::gamewindow::TDialogStackController::setInstance(m_pStack); }
    void TearDown() override { zarno::gamewindow::TDialogStackController::setInstance(nullptr); }

    // The engine and window are declared before the dialog, which receives raw pointers to the
    // engine and to the window's content item. Members are destroyed in reverse order, so the
    // dialog's reference is released first.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TViewlessSocialDialog> m_pDialog
        = std::make_shared<TViewlessSocialDialog>(&m_Engine, m_Window.contentItem(), nullptr);
};

TEST_F(SocialButtonTest, ClickOpensThePageOfTheReason)
{
    TSocialButtonController Button(m_pDialog);
    TPublished Published(Button);
    using Reason = void (TSocialButtonController::*)();
    // A null reason stands for a click with no news before it.
    struct Case
    {
        const char* name;
        Reason reason;
        int page;
    };
    // One button runs through the rows in order, so each row relies on the previous click having
    // ended the glow. Page 5 is both the default and the team list's page; for that row it is the
    // highlight check that shows the news was noticed.
    const Case Cases[] = {
        { "nothing", nullptr, 5 },
        { "invite", &TSocialButtonController::onFriendsInviteReceived, 1 },
        { "friendship", &TSocialButtonController::onFriendshipEstablishedReceived, 0 },
        { "own team", &TSocialButtonController::onOwnTeamUpdateAvailable, 6 },
        { "team list", &TSocialButtonController::onTeamLisUpdateAvailable, 5 },
    };
    for (const Case& Step : Cases) {
        SCOPED_TRACE(Step.name);
        if (Step.reason != nullptr) {
            (Button.*Step.reason)();
            EXPECT_TRUE(Button.isHighlighted());
        }
        Button.onSocialButtonClicked();
        EXPECT_EQ(Published.last<zarno::input::TGameActionOpenSocialDialog>()->page(), Step.page);
        EXPECT_FALSE(Button.isHighlighted());
    }
}

TEST_F(SocialButtonTest, NewsOfTheSameKindNotifiesOnceAndLogoutClears)
{
    TSocialButtonController Button(m_pDialog);
    QSignalSpy Changed(&Button, &TSocialButtonController::changed);
    Button.onFriendsInviteReceived();
    // The same reason again changes nothing, so the count stays at 1 until the null session clears
    // the highlight and makes it 2.
    Button.onFriendsInviteReceived();
    EXPECT_EQ(Changed.count(), 1);
    Button.setGameSession(nullptr);
    EXPECT_FALSE(Button.isHighlighted());
    EXPECT_EQ(Changed.count(), 2);
}

TEST_F(SocialButtonTest, NothingGlowsWhileTheDialogIsOpen)
{
    TSocialButtonController Button(m_pDialog);
    TPublished Published(Button);
    // The news must come before the dialog is shown, since news arriving while it is open is
    // ignored, as the invite below shows.
    Button.onOwnTeamUpdateAvailable();
    m_pDialog->showDialog();
    ASSERT_TRUE(m_pDialog->isDialogOnStack());

    // The open dialog already shows the news: none are added, and an old reason is kept for the page choice.
    Button.onFriendsInviteReceived();
    EXPECT_EQ(Button.highlightReason(), TSocialButtonController::OwnTeamUpdate);
    // Unlike in the previous test, the null session leaves the highlight alone here because the
    // dialog is on the stack.
    Button.setGameSession(nullptr);
    EXPECT_TRUE(Button.isHighlighted());
    Button.onSocialButtonClicked();
    EXPECT_EQ(Published.last<zarno::input::TGameActionOpenSocialDialog>()->page(), 6);
    EXPECT_TRUE(Button.isHighlighted());

    // Once the dialog is off the stack, a click ends the glow again.
    m_pDialog->hideDialog();
    Button.onSocialButtonClicked();
    EXPECT_FALSE(Button.isHighlighted());
}

} // namespace
