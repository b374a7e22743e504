/*
 * Drives a TPremiumPanelController attached to the item from PremiumPanel.qml and checks its
 * visibility, expansion, message list and button highlight. Input arrives through the session's
 * premium and store handlers, the premium time storage, game actions and direct calls; results are
 * read from the controller, the item and the highlight timer. Controller and storages share one
 * manual clock, so days left and highlight time change only when a test moves them. Visibility is
 * decided when a session is connected, so a storage that should count has to be connected before
 * it.
 */
#include "config/TClientOptions.h"
#include "gamewindow/status/TPremiumPanelController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionChangeTutorialModeEnabled.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "player/premium/EPremiumFeature.h"
#include "player/premium/TPremiumMessageRenewPremium.h"
#include "player/premium/TPremiumProtocolMessageHandler.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "qmlcomponents/ComponentCreation.h"
#include "client/RegisterQmlTypes.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"
#include "support/TIdleGameSession.h"
#include "support/TManualClock.h"

#include <gtest/gtest.h>

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTimer>

#include <memory>

using zarno::game::EPremiumFeature;
using zarno::gamewindow::TPremiumPanelController;

namespace {

// A session with nothing but the premium feature lists.
class TPremiumTestSession : public testsupport::TIdleGameSession
{
public:
    std::shared_ptr<zarno::game::TPremiumProtocolMessageHandler> getPremiumProtocolMessageHandler() const override
    {
        return pHandler;
    }

    // Public so that a test can emit the handler's signal itself. Each session creates its own
    // handler, so a signal sent through one session does not come from another.
    std::shared_ptr<zarno::game::TPremiumProtocolMessageHandler> pHandler
        = std::make_shared<zarno::game::TPremiumProtocolMessageHandler>();

    // The store's deeplinks come from the session's store handler.
    TPremiumTestSession()
    {
        m_pStoreProtocolMessageHandler = std::make_shared<zarno::store::TStoreProtocolMessageHandler>(
            std::make_shared<zarno::store::TStoreStorage>(), nullptr);
    }
};

class PremiumPanelControllerTest : public ::testing::Test
{
protected:
    // Runs once before the first test, so the QML types are registered by the time any SetUp loads
    // the document.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/PremiumPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        // If loading fails, GoogleTest skips the test body, which uses m_pItem without checking
        // it.
        ASSERT_NE(m_pItem, nullptr);
        m_Panel.setPanelQuickItem(m_pItem);
    }

    // Premium that ends the given whole days (and a bit) after the clock's date-time.
    void setPremiumDaysLeft(int Days)
    {
        const auto Now = static_cast<quint32>(m_pClock->dateTime.toSecsSinceEpoch());
        // With Days at 2 the end lies two days and ten minutes ahead, so the count of whole days
        // is still 2 if the clock moves on a little.
        m_pStorage->setPremiumTime(true, Now + Days * zarno::game::TPremiumTimeStorage::SecondsPerDay + 600);
    }

    void sendFeatures(std::vector<EPremiumFeature> Features)
    {
        // Emitted on the handler of m_pSession, so the panel hears it only while it is connected
        // to that session.
        Q_EMIT m_pSession->pHandler->newPremiumFeatureList(std::move(Features));
    }

    // Calls the slot directly and needs no session. The values 3 and 0 are a pair that does start
    // the long highlight.
    void sendDeeplink() { m_Panel.onStoreDeeplinkChanged(zarno::store::TStoreOpenParameters { 3, 0 }); }

    // Looks the timer up by object name among the panel's children. The name has to match the one
    // set in the controller, as findChild returns null otherwise.
    QTimer* highlightTimer() { return m_Panel.findChild<QTimer*>(QStringLiteral("premiumPanelHighlightTimer")); }

    static std::shared_ptr<zarno::input::IGameAction> showPremiumPanelAction()
    {
        return std::make_shared<zarno::input::gameactions::TGameActionSimple>(
            zarno::input::GAMEACTION_TogglePremiumPanel);
    }

    // Members are destroyed in reverse order, so m_Panel goes first, while the window and the
    // engine still exist.
    QQmlEngine m_Engine;
    // The window is not shown. An item's isVisible() depends on the item and its parent items, so
    // the checks work without a window on screen.
    QQuickWindow m_Window;
    QQuickItem* m_pItem = nullptr;
    // Has to stay above m_pStorage and m_Panel, whose initialisers take this clock.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pStorage
        = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
    std::shared_ptr<TPremiumTestSession> m_pSession = std::make_shared<TPremiumTestSession>();
    TPremiumPanelController m_Panel { std::make_shared<zarno::config::TClientOptions>(), m_pClock };
};

TEST_F(PremiumPanelControllerTest, ASessionShowsThePanelCollapsedOnlyToPlayersWithFewPremiumDaysOrNone)
{
    struct TCase
    {
        const char* pName;
        bool HasStorage;
        bool IsPremium;
        int DaysLeft; // -1: no end time
        bool Shown;
    };
    // The limit lies between 3 and 4 days left. A missing storage counts like a free player, and
    // premium without an end time does not count as having no days left.
    const TCase Cases[] = {
        { "no storage", false, false, 0, true },
        { "free player", true, false, 0, true },
        { "3 days left", true, true, 3, true },
        { "4 days left", true, true, 4, false },
        { "premium without end", true, true, -1, false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // A new panel and storage for each row, because visibility and expansion would otherwise
        // carry over from the row before.
        TPremiumPanelController Panel { std::make_shared<zarno::config::TClientOptions>(), m_pClock };
        auto pStorage = std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock);
        if (Case.IsPremium) {
            const auto Now = static_cast<quint32>(m_pClock->dateTime.toSecsSinceEpoch());
            // An end time of 0 together with the premium flag stands for premium without end.
            pStorage->setPremiumTime(true,
                Case.DaysLeft < 0 ? 0 : Now + Case.DaysLeft * zarno::game::TPremiumTimeStorage::SecondsPerDay + 600);
        }
        if (Case.HasStorage) {
            Panel.connectToPremiumTimeStorage(pStorage);
        }
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qml/PremiumPanel.qml")), &m_Engine, m_Window.contentItem(), nullptr);
        Panel.setPanelQuickItem(pItem);
        EXPECT_FALSE(pItem->isVisible()) << "hidden from the attachment on";
        // Expanded beforehand so that a collapse can be noticed: a row that shows the panel must
        // end collapsed, the others must still be expanded.
        Panel.maximizePanel();

        Panel.connectToGameSession(m_pSession);

        EXPECT_EQ(pItem->isVisible(), Case.Shown);
        EXPECT_EQ(Panel.isMaximized(), !Case.Shown) << "shown means collapsed; not shown leaves it alone";
    }
}

TEST_F(PremiumPanelControllerTest, ASessionThatShouldNotSeeThePanelLeavesAShownPanelAndNoSessionHidesIt)
{
    // No storage is connected yet, so the player counts as free and the panel appears.
    m_Panel.connectToGameSession(m_pSession);
    ASSERT_TRUE(m_pItem->isVisible());
    setPremiumDaysLeft(10);
    m_Panel.connectToPremiumTimeStorage(m_pStorage);

    // With 10 days left a new session gives no reason to show the panel, but it does not hide one
    // that is already visible.
    m_Panel.connectToGameSession(std::make_shared<TPremiumTestSession>());
    EXPECT_TRUE(m_pItem->isVisible());

    // Created only now, so it counts just the change caused by losing the session. The signal's
    // first argument is the new visibility.
    QSignalSpy Visibility(&m_Panel, &TPremiumPanelController::isVisibleChanged);
    m_Panel.connectToGameSession(nullptr);
    EXPECT_FALSE(m_pItem->isVisible());
    ASSERT_EQ(Visibility.count(), 1);
    EXPECT_FALSE(Visibility.at(0).at(0).toBool());
}

TEST_F(PremiumPanelControllerTest, AFeatureListFillsTheMessagesInOrderAndHighlightsTheCollapsedPanelForFiveSeconds)
{
    m_Panel.connectToPremiumTimeStorage(m_pStorage);
    m_Panel.connectToGameSession(m_pSession);
    QSignalSpy Changed(&m_Panel, &TPremiumPanelController::premiumMessagesChanged);

    // Four features go in and four entries come out at the same positions, with the duplicate and
    // the unknown value 200 kept. The whole list causes a single change signal.
    sendFeatures({ EPremiumFeature::MARKET, EPremiumFeature::RENEW_PREMIUM, EPremiumFeature::MARKET,
        static_cast<EPremiumFeature>(200) });

    EXPECT_EQ(Changed.count(), 1);
    const QList<QObject*> Messages = m_Panel.premiumMessages();
    ASSERT_EQ(Messages.size(), 4);
    EXPECT_EQ(Messages.at(0), Messages.at(2)) << "one message object per feature";
    EXPECT_NE(qobject_cast<zarno::game::TPremiumMessageRenewPremium*>(Messages.at(1)), nullptr);
    EXPECT_EQ(Messages.at(3), nullptr) << "a feature without a message is an empty entry";
    EXPECT_TRUE(m_Panel.highlightMaximizeButton());
    EXPECT_TRUE(highlightTimer()->isActive());
    EXPECT_EQ(highlightTimer()->interval(), 5000);

    // The timer running out ends the highlight.
    QSignalSpy Highlight(&m_Panel, &TPremiumPanelController::highlightMaximizeButtonChanged);
    // Emits the timer's signal by name, so the panel reacts at once and the test need not wait
    // five seconds.
    QMetaObject::invokeMethod(highlightTimer(), "timeout");
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());
    EXPECT_EQ(Highlight.count(), 1);
}

TEST_F(PremiumPanelControllerTest, AFeatureListRestartsTheHighlightOnlyWhenLessThanFiveSecondsAreLeft)
{
    m_Panel.connectToGameSession(m_pSession);
    struct TCase
    {
        const char* pName;
        // Also selects the trigger: 5000 sends a feature list, any other value a store deeplink.
        int FirstMilliseconds; // what the first trigger starts
        qint64 Elapsed;
        int IntervalAfterList;
    };
    // What counts is the time left when the second list arrives. 600000 - 594000 leaves 6000 ms,
    // so the long highlight stays; 600000 - 596000 leaves 4000 ms, so it restarts with 5000. In
    // the first row 2000 ms are left, which also restarts it.
    const TCase Cases[] = {
        { "lists 3 s apart", 5000, 3000, 5000 },
        { "list in a fresh deeplink highlight", 600000, 3000, 600000 },
        { "list with 6 s of the deeplink left", 600000, 594000, 600000 },
        { "list with 4 s of the deeplink left", 600000, 596000, 5000 },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.pName);
        // Clears the highlight of the previous row, whose remaining time would otherwise affect
        // this one.
        m_Panel.stopHighlight();
        if (Case.FirstMilliseconds == 5000) {
            sendFeatures({ EPremiumFeature::MARKET });
        } else {
            sendDeeplink();
        }
        ASSERT_EQ(highlightTimer()->interval(), Case.FirstMilliseconds);
        // Only the manual clock moves. The real timer has hardly run, so it is still active, and
        // the time left has to be worked out from the clock.
        m_pClock->advanceMilliseconds(Case.Elapsed);

        sendFeatures({ EPremiumFeature::VIP_LIST });

        EXPECT_TRUE(m_Panel.highlightMaximizeButton());
        EXPECT_TRUE(highlightTimer()->isActive());
        EXPECT_EQ(highlightTimer()->interval(), Case.IntervalAfterList);
    }
}

TEST_F(PremiumPanelControllerTest, OnlyAStoreOpenRequestOtherThanTheSecondValueOneStartsTheTenMinuteHighlight)
{
    struct TCase
    {
        int Kind;
        int Second;
        bool Highlights;
    };
    // 3/0 and 3/1 differ only in the second value, so the 1 is what prevents the highlight there.
    // 0/0 stays off although its second value is the same as in 3/0, so a first value of 0 matters
    // too.
    for (const TCase& Case :
        { TCase { 0, 0, false }, TCase { 3, 1, false }, TCase { 3, 0, true }, TCase { 1, 5, true } }) {
        SCOPED_TRACE(testing::Message() << Case.Kind << "/" << Case.Second);
        m_Panel.stopHighlight();
        m_Panel.onStoreDeeplinkChanged(zarno::store::TStoreOpenParameters { Case.Kind, Case.Second });
        EXPECT_EQ(m_Panel.highlightMaximizeButton(), Case.Highlights);
    }
}

TEST_F(PremiumPanelControllerTest, TheSessionsStoreDeeplinkHighlightsUntilTheSessionIsLeft)
{
    m_Panel.connectToGameSession(m_pSession);
    zarno::protobuf::protocol::GameserverMessageSetStoreButtonDeeplink Deeplink;
    Deeplink.mutable_store_deeplink()->set_type(zarno::protobuf::protocol::STORE_OFFER_DEEPLINK);
    Deeplink.mutable_store_deeplink()->set_offer_deeplink(
        zarno::protobuf::protocol::STORE_OFFER_DEEPLINK_PREY_WILDCARD);
    // Takes the full path from the protocol message through the session's store handler to the
    // panel, unlike sendDeeplink(), which calls the slot.
    m_pSession->getStoreProtocolMessageHandler()->handleSetStoreButtonDeeplinkMessage(Deeplink);
    EXPECT_TRUE(m_Panel.highlightMaximizeButton());

    // The highlight is ended first; if it were still on from the first message, the last check
    // could not tell whether the second one got through.
    m_Panel.stopHighlight();
    m_Panel.connectToGameSession(std::make_shared<TPremiumTestSession>());
    // m_pSession keeps the old session alive, so its handler can still emit. The panel must have
    // dropped that connection when it switched sessions.
    m_pSession->getStoreProtocolMessageHandler()->handleSetStoreButtonDeeplinkMessage(Deeplink);
    EXPECT_FALSE(m_Panel.highlightMaximizeButton()) << "the old session's deeplink still reached the panel";
}

TEST_F(PremiumPanelControllerTest, ExpandingOrCollapsingEndsTheHighlightAndAnExpandedPanelIsNeverHighlighted)
{
    m_Panel.connectToGameSession(m_pSession);
    sendDeeplink();
    QSignalSpy Maximized(&m_Panel, &TPremiumPanelController::maximziedChanged);

    m_Panel.maximizePanel();
    // The second call changes nothing and must not signal again, hence the count of 1.
    m_Panel.maximizePanel();

    EXPECT_EQ(Maximized.count(), 1);
    EXPECT_TRUE(m_Panel.isMaximized());
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());
    EXPECT_FALSE(highlightTimer()->isActive());

    QSignalSpy Changed(&m_Panel, &TPremiumPanelController::premiumMessagesChanged);
    // An expanded panel still takes over the new list and announces it; just the highlight is left
    // out.
    sendFeatures({ EPremiumFeature::MARKET });
    sendDeeplink();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(m_Panel.premiumMessages().size(), 1);
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());
}

TEST_F(PremiumPanelControllerTest, ShowPremiumPanelActionOnlyEndsTheHighlightForAFreePlayerAndTogglesForOthers)
{
    m_Panel.connectToPremiumTimeStorage(m_pStorage);
    m_Panel.connectToGameSession(m_pSession);
    sendDeeplink();

    // The storage has no premium time set, so the player is free: the action ends the highlight
    // and does not toggle the panel.
    m_Panel.handleGameAction(showPremiumPanelAction());
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());
    EXPECT_FALSE(highlightTimer()->isActive());
    EXPECT_TRUE(m_pItem->isVisible()) << "a free player keeps the panel";

    setPremiumDaysLeft(20);
    sendDeeplink();
    // With 20 days left the same action toggles, so it hides the visible panel as well as ending
    // the highlight.
    m_Panel.handleGameAction(showPremiumPanelAction());
    EXPECT_FALSE(m_Panel.highlightMaximizeButton());
    EXPECT_FALSE(m_pItem->isVisible());

    // Expanded while hidden, to show that the next toggle brings the panel back collapsed.
    m_Panel.maximizePanel();
    m_Panel.handleGameAction(showPremiumPanelAction());
    EXPECT_TRUE(m_pItem->isVisible());
    EXPECT_FALSE(m_Panel.isMaximized());
}

TEST_F(PremiumPanelControllerTest, TutorialModeHidesThePanelAndLeavingItShowsItWhenThePlayerShouldSeeIt)
{
    using zarno::input::TGameActionChangeTutorialModeEnabled;
    m_Panel.connectToPremiumTimeStorage(m_pStorage);
    m_Panel.connectToGameSession(m_pSession);

    m_Panel.handleGameAction(std::make_shared<TGameActionChangeTutorialModeEnabled>(true));
    EXPECT_FALSE(m_pItem->isVisible());
    // Expands the hidden panel, so that leaving tutorial mode has something to collapse when it
    // shows the panel again.
    m_Panel.maximizePanel();
    m_Panel.handleGameAction(std::make_shared<TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_TRUE(m_pItem->isVisible());
    EXPECT_FALSE(m_Panel.isMaximized());

    m_Panel.handleGameAction(std::make_shared<TGameActionChangeTutorialModeEnabled>(true));
    // Premium changes during tutorial mode. Leaving the mode decides anew from the storage, and 30
    // days are above the limit, so the panel stays hidden.
    setPremiumDaysLeft(30);
    m_Panel.handleGameAction(std::make_shared<TGameActionChangeTutorialModeEnabled>(false));
    EXPECT_FALSE(m_pItem->isVisible());
}

TEST_F(PremiumPanelControllerTest, TheRenewalMessageCountsTheStoragesPremiumDays)
{
    setPremiumDaysLeft(2);
    m_Panel.connectToPremiumTimeStorage(m_pStorage);
    m_Panel.connectToGameSession(m_pSession);
    sendFeatures({ EPremiumFeature::RENEW_PREMIUM });
    auto* pRenew = qobject_cast<zarno::game::TPremiumMessageRenewPremium*>(m_Panel.premiumMessages().at(0));
    ASSERT_NE(pRenew, nullptr);
    EXPECT_EQ(pRenew->remainingDays(), 2);

    // No new feature list is sent: the same message object has to follow the storage when its end
    // time changes.
    setPremiumDaysLeft(1);
    EXPECT_EQ(pRenew->remainingDays(), 1);
}

TEST_F(PremiumPanelControllerTest, TheDocumentListsTheMessagesWhileExpandedAndItsButtonTogglesThePanel)
{
    m_Panel.connectToGameSession(m_pSession);
    sendFeatures({ EPremiumFeature::MARKET, EPremiumFeature::VIP_LIST });
    auto* pColumn = m_pItem->findChild<QQuickItem*>(QStringLiteral("premiumMessageColumn"));
    auto* pButton = m_pItem->findChild<QObject*>(QStringLiteral("premiumPanelToggleButton"));
    ASSERT_NE(pColumn, nullptr);
    ASSERT_NE(pButton, nullptr);
    // The messages have already arrived, but the column stays hidden while the panel is collapsed.
    EXPECT_FALSE(pColumn->isVisible());

    // Emits the button's signal by name in place of a mouse click, so this covers the document's
    // link from the button to the controller and back to the column.
    QMetaObject::invokeMethod(pButton, "clicked");
    EXPECT_TRUE(m_Panel.isMaximized());
    EXPECT_TRUE(pColumn->isVisible());
    // Two message rows plus the repeater itself.
    EXPECT_EQ(pColumn->childItems().size(), 3);

    QMetaObject::invokeMethod(pButton, "clicked");
    EXPECT_FALSE(m_Panel.isMaximized());
}

} // namespace
