/*
 * Runs the sidebar's trade, unjustified points, party hunt, progress, spell list and skills
 * widgets with their real documents and checks what they show, signal and save. A test changes the
 * storages of a session or the manual clock, and the controller carries the change into properties
 * and items that are read back. User input comes in as wheel turns, clicks in a shown window, or
 * signals of the context menu's entries. Most tests connect the controller to the session first;
 * data set before that checks what the widget takes over on connecting.
 */
#include "MenuEntries.h"
#include "ShownWidget.h"
#include "StyleColour.h"
#include "TSpellListTestStorage.h"
#include "TWidgetTestSession.h"
#include "WheelScrolling.h"

#include "gameactions/EGameActionType.h"
#include "support/TManualClock.h"
#include "config/widgets/TSidebarOptions.h"
#include "creatures/TCreature.h"
#include "creatures/TUnjustifiedPointsStorage.h"
#include "cyclopedia/analysers/TExperienceChangeTracker.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "cyclopedia/analysers/TProgressStorage.h"
#include "gamewindow/analysers/TPartyHuntWidgetController.h"
#include "gamewindow/analysers/TProgressWidgetController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/status/TSkillsWidgetController.h"
#include "gamewindow/status/TSpellListWidgetController.h"
#include "gamewindow/status/TUnjustifiedPointsWidgetController.h"
#include "gameactions/actions/client/TGameActionCopyTextToClipboard.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/contexts/TLocationPlayerTradeGameActionContext.h"
#include "gamewindow/trade/TPlayerTradeController.h"
#include "player/TPlayerData.h"
#include "player/TSkillsWidgetEntryData.h"
#include "player/premium/TPremiumTimeStorage.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "trade/TPlayerTradeProtocolMessageHandler.h"
#include "trade/TPlayerTradeStorage.h"
#include "support/PointerMoves.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <map>

using namespace zarno::gamewindow;

namespace {

// Gives the texts whose numbers a test reads their placeholders.
class TStatusWidgetsTestTranslator : public QTranslator
{
public:
    // Qt asks this when a translator is installed and announces no language change for an empty
    // one. The inherited answer would be true, as no translation file is loaded.
    bool isEmpty() const override { return false; }
    // For an unlisted id the null string tells Qt to look further, and in the end the id itself is
    // shown. That is why many expectations here compare with ids such as cancel, while the three
    // listed texts carry the numbers.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        static const std::map<QByteArray, QString> Texts = {
            { "crit_damage_tooltip", QStringLiteral("%1% / %2%") },
            { "time_minutes_short", QStringLiteral("%1 min") },
            { "time_hours_and_minutes_short", QStringLiteral("%1 h %2 min") },
        };
        const auto Found = Texts.find(QByteArray(SourceText));
        return Found != Texts.end() ? Found->second : QString();
    }
};

// The base of the widget tests: the real documents in an engine, a session of the test's making and the one
// context menu (without a view: its entries are read and picked directly).
class StatusWidgetsTest : public ::testing::Test
{
protected:
    // The documents use types that have to be known to QML before an engine loads them; once for
    // the whole suite is enough.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_pSession->giveCharacterConfiguration();
        // The controllers reach the menu through this static instance, so it has to be in place
        // before a test opens one.
        TContextMenuController::setInstance(m_pMenu);
        QCoreApplication::installTranslator(&m_Translator);
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&m_Translator);
        // The instance outlives the fixture, and the next test must not find the menu of this one.
        TContextMenuController::setInstance(nullptr);
    }

    // Looks among the entries of the menu as last opened; tests that are unsure of an entry
    // compare the result with nullptr.
    TContextMenuEntryItem* menuEntry(const QString& Text) const
    {
        return gamewindowtest::menuEntryReading(*m_pMenu, Text);
    }
    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu); }
    // Shows the widget's item at the given height in the window, laid out and drawn once.
    void showWidgetOfHeight(QQuickItem* pWidget, int Height)
    {
        // A fatal assertion leaves just the function it stands in. Callers therefore wrap this
        // helper in ASSERT_NO_FATAL_FAILURE, or they would go on with a null item.
        ASSERT_NE(pWidget, nullptr);
        pWidget->setProperty("widgetHeight", Height);
        ASSERT_NO_FATAL_FAILURE(gamewindowtest::showWidgetInWindow(pWidget, m_Window));
    }
    // Clicks the middle of the item in scene coordinates, so the item has to be shown in m_Window
    // and laid out first; otherwise the point means nothing.
    void clickOn(const QQuickItem& Item)
    {
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            Item.mapToScene(QPointF(Item.width() / 2, Item.height() / 2)).toPoint());
    }
    // Clicks the options button among the buttons of the widget's header line, shown 200 px high.
    void clickOptionsInHeader(QQuickItem* pWidget)
    {
        ASSERT_NO_FATAL_FAILURE(showWidgetOfHeight(pWidget, 200));
        // The search starts at the header's buttons and not at the widget, so an options button
        // placed over the content does not count.
        QQuickItem* pHeaderButtons
            = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("widgetHeaderButtons"));
        ASSERT_NE(pHeaderButtons, nullptr);
        QQuickItem* pOptions
            = zarno::qmlcomponents::findDescendantItem(pHeaderButtons, QStringLiteral("optionsButton"));
        ASSERT_NE(pOptions, nullptr);
        ASSERT_TRUE(pOptions->isVisible());
        clickOn(*pOptions);
    }
    // The party flag and the skull mark are kept by the creature. The tests here call this before
    // they connect a controller to the session.
    void givePlayerCreature(quint32 Id)
    {
        m_pSession->pPlayerCreature = std::make_shared<zarno::creatures::TCreature>(Id);
    }

    TStatusWidgetsTestTranslator m_Translator;
    // Time stands still until a test moves it. The session is built with this clock, so the clock
    // has to be declared first.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>(m_pClock);
    std::shared_ptr<TContextMenuController> m_pMenu = std::make_shared<TContextMenuController>();
    // Controllers are locals of the tests and are gone before the engine and the window they were
    // built with.
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
};

} // namespace

// --- Player trade ---

TEST_F(StatusWidgetsTest, TradeAnEmptyCounterOfferIsNotActiveAndRejectWithoutASessionStillCloses)
{
    // No session is connected in this test, so the widget shows its state without any offer.
    TPlayerTradeController Trade(m_Window.contentItem(), &m_Engine);
    EXPECT_EQ(Trade.tradePartnerName(), "dummy_unknown");
    auto* pAccept = Trade.widgetQuickItem()->findChild<QQuickItem*>("acceptButton");
    auto* pReject = Trade.widgetQuickItem()->findChild<QQuickItem*>("rejectButton");
    ASSERT_NE(pAccept, nullptr);
    EXPECT_FALSE(pAccept->isVisible());
    // With nothing offered there is nothing to reject, and the button reads cancel; the next test
    // has an offer and finds the reject text.
    EXPECT_EQ(pReject->property("text").toString(), "cancel");

    QSignalSpy Closed(&Trade, &TSidebarWidgetControllerBase::widgetClosed);
    // There is no trade to call off on the server's side, but the widget still has to ask for its
    // own closing.
    Trade.rejectTrade();
    EXPECT_EQ(Closed.count(), 1);
}

TEST_F(StatusWidgetsTest, TradeLooksAndInspectsOnlyIndicesWithinTheOffer)
{
    TPlayerTradeController Trade(m_Window.contentItem(), &m_Engine);
    Trade.connectToGameSession(m_pSession);
    // Two null objects are enough: the slots and the checks below work with positions, not with
    // what lies in them.
    m_pSession->pPlayerTradeStorage->setCounterOffer(QStringLiteral("Orrin Tal"), { nullptr, nullptr });
    ASSERT_EQ(Trade.counterOffer().size(), 2);
    EXPECT_EQ(Trade.tradePartnerName(), "Orrin Tal");
    // The slot takes its number from its place in the offer, counted from 0.
    EXPECT_EQ(Trade.counterOffer()[1]->property("slotID").toInt(), 1);
    EXPECT_EQ(Trade.widgetQuickItem()->findChild<QQuickItem*>("rejectButton")->property("text").toString(),
        "player_trade_reject");

    int Looks = 0;
    QObject::connect(m_pSession->pPlayerTradeHandler.get(),
        &zarno::trade::TPlayerTradeProtocolMessageHandler::sendLookTrade, [&Looks] { ++Looks; });
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Trade, &TSidebarWidgetControllerBase::publishGameAction,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    // The offer holds indices 0 and 1. 2 is the first one past the end, 3 lies further out and -1
    // below the start.
    for (int Index : { 3, 2, -1 }) {
        Trade.lookCounterOfferTradeSide(Index);
        Trade.showContextMenuCounterOfferTradeSide(Index);
        // The menu opens for these indices too; it is picking the entry that must not lead to an
        // action.
        Q_EMIT menuEntry("context_inspect_object")->triggered();
    }
    EXPECT_EQ(Looks, 0);
    EXPECT_TRUE(Published.empty());

    Trade.lookCounterOfferTradeSide(1);
    EXPECT_EQ(Looks, 1);
    Trade.showContextMenuCounterOfferTradeSide(1);
    Q_EMIT menuEntry("context_inspect_object")->triggered();
    // Exactly one action for the valid index, and none held back from the three picks before.
    ASSERT_EQ(Published.size(), 1u);
    EXPECT_EQ(Published[0]->type(), zarno::input::GAMEACTION_InspectObject);
    auto pInspect = std::dynamic_pointer_cast<zarno::input::TGameActionInspectObject>(Published[0]);
    ASSERT_TRUE(pInspect);
    auto pContext
        = std::dynamic_pointer_cast<zarno::input::TLocationPlayerTradeGameActionContext>(pInspect->locationContext());
    ASSERT_TRUE(pContext);
    // The context has to carry the index as well as the side, where 1 is the counter offer; with
    // the wrong side the same index would mean an object of the other offer.
    EXPECT_EQ(pContext->index(), 1);
    EXPECT_EQ(pContext->side(), 1);
}

// A side holds up to 255 objects (the offer's count is a byte): a side with more than its height shows a bar beside
// its slots and the wheel reaches the last; a side that fits shows none.
TEST_F(StatusWidgetsTest, TradeObjectsPastTheWidgetsEdgeShowABarAndScrollWithTheWheel)
{
    TPlayerTradeController Trade(m_Window.contentItem(), &m_Engine);
    Trade.connectToGameSession(m_pSession);
    // Twelve slots do not fit the widget's first height, two do. Having both in one widget shows
    // that each side decides about its own bar.
    m_pSession->pPlayerTradeStorage->setOwnOffer(
        QStringLiteral("Tamsin Crowe"), zarno::trade::TPlayerTradeStorage::TOffer(12, nullptr));
    m_pSession->pPlayerTradeStorage->setCounterOffer(
        QStringLiteral("Orrin Tal"), zarno::trade::TPlayerTradeStorage::TOffer(2, nullptr));
    QQuickItem* pWidget = Trade.widgetQuickItem();
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectRowsPastTheEdgeAtTheFirstHeightToScroll(
        m_Window, pWidget, QStringLiteral("ownOfferSlots"), QStringLiteral("tradeSlot")));

    QQuickItem* pOwn = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("ownOfferSlots"));
    const QList<QQuickItem*> Slots = zarno::qmlcomponents::findDescendantItems(pOwn, QStringLiteral("tradeSlot"));
    ASSERT_EQ(Slots.size(), 12);
    // Picks the lowest slot by its position instead of relying on the order in which the search
    // returns the slots.
    const QQuickItem* pLast = *std::max_element(Slots.begin(), Slots.end(),
        [](const QQuickItem* pA, const QQuickItem* pB) { return pA->y() < pB->y(); });
    // Measures anew on each call, in the coordinates of the visible area, so the same lambda gives
    // the place before and after scrolling.
    const auto bottomOfLast = [pOwn, pLast] { return pLast->mapToItem(pOwn, QPointF(0, pLast->height())).y(); };
    // Without this check the test would also pass if nothing had to be scrolled at all.
    ASSERT_GT(bottomOfLast(), pOwn->height()) << "the last slot is in sight already";
    // Negative steps turn towards the end of the list, and twenty are meant to be more than the
    // list needs.
    testsupport::turnWheelOver(m_Window, *pOwn, -20);
    EXPECT_LE(bottomOfLast(), pOwn->height()) << "the wheel does not reach the last slot";

    QQuickItem* pCounter = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("counterOfferSlots"));
    ASSERT_NE(pCounter, nullptr);
    EXPECT_LE(pCounter->property("contentHeight").toReal(), pCounter->height());
    // The bar is recognised by the name of its class, so the test needs no header for it. One that
    // exists but is hidden is allowed.
    for (QQuickItem* pChild : pCounter->childItems()) {
        EXPECT_FALSE(pChild->inherits("QQuickScrollBar") && pChild->isVisible()) << "a bar beside slots that fit";
    }
}

// --- Unjustified points ---

TEST_F(StatusWidgetsTest, UnjustifiedPointsShowTheCurrentAndTheNextSkullByMark)
{
    // Before a session is connected there is no creature to take a mark from, and both sources are
    // empty.
    TUnjustifiedPointsWidgetController Widget(m_Window.contentItem(), &m_Engine);
    EXPECT_EQ(Widget.currentSkullSource(), "");
    EXPECT_EQ(Widget.nextSkullSource(), "");
    givePlayerCreature(42);
    Widget.connectToGameSession(m_pSession);
    QSignalSpy DisplayChanged(&Widget, &TUnjustifiedPointsWidgetController::displayDataChanged);
    const QString Red = QStringLiteral("image://creaturestateflags-playerkiller/3");
    const QString Black = QStringLiteral("image://creaturestateflags-playerkiller/4");
    // Marks 4 and 5 are the two with a current skull. Below 4 there is none and red comes next,
    // after red comes black, and black stays black. Mark 6 lies past the known skulls and reads
    // like no skull.
    const std::vector<std::tuple<quint8, QString, QString>> Cases
        = { { 0, "", Red }, { 1, "", Red }, { 3, "", Red }, { 4, Red, Black }, { 5, Black, Black }, { 6, "", Red } };
    for (const auto& [Mark, Current, Next] : Cases) {
        m_pSession->pPlayerCreature->setPlayerKillerFlag(Mark);
        EXPECT_EQ(Widget.currentSkullSource(), Current) << int(Mark);
        EXPECT_EQ(Widget.nextSkullSource(), Next) << int(Mark);
    }
    // Only the mark changed, and every change refreshed the view.
    EXPECT_EQ(DisplayChanged.count(), 5);

    // The first and third numbers are the day's and the week's percent, which the widget hands on
    // as a part of 1: 100 becomes 1.0 and 0 stays 0.0. The last number is the skull's duration and
    // passes unchanged.
    m_pSession->pUnjustifiedPointsStorage->setUnjustifiedPoints(100, 2, 0, 3, 50, 4, 7);
    EXPECT_FLOAT_EQ(Widget.progressDay(), 1.0F);
    EXPECT_FLOAT_EQ(Widget.progressWeek(), 0.0F);
    EXPECT_EQ(Widget.skullDuration(), 7u);
}

TEST_F(StatusWidgetsTest, UnjustifiedPointsSaveTheMaximizedStateWithHeightZero)
{
    TUnjustifiedPointsWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    // Set on the item itself, as the document would do it, so saving has to read the state back
    // from there.
    Widget.widgetQuickItem()->setProperty("maximized", false);
    Widget.saveWidgetOptions();
    const auto Options = m_pSession->pSidebarOptions->getUnjustifiedPointsWidgetOptions();
    // A widget that is not maximized has no content height worth keeping, and 0 is stored in its
    // place.
    EXPECT_EQ(Options.contentHeight, 0);
    EXPECT_FALSE(Options.contentMaximized);
}

// --- Party hunt ---

TEST_F(StatusWidgetsTest, PartyHuntSessionLengthReadsHoursAndMinutes)
{
    TPartyHuntWidgetController Widget(m_Window.contentItem(), &m_Engine);
    givePlayerCreature(42);
    // The session clock runs for flags 3 to 10, so a flag in that range is needed for a length
    // that follows the clock.
    m_pSession->pPlayerCreature->setPartyFlag(3);
    Widget.connectToGameSession(m_pSession);
    // Read once from the manual clock, which does not move during the loop; the lengths are exact
    // however long the test takes.
    const qint64 Now = m_pClock->dateTime.toSecsSinceEpoch();
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, and the seconds are cut off. Hours do not
    // wrap into days: 360000 seconds read 100:00h.
    for (const auto& [Seconds, Expected] :
        std::vector<std::pair<qint64, QString>> { { 3725, "01:02h" }, { 0, "00:00h" }, { 100 * 3600, "100:00h" } }) {
        m_pSession->pPartyHuntStorage->setSessionStart(static_cast<quint32>(Now - Seconds));
        EXPECT_EQ(Widget.sessionLengthString(), Expected) << Seconds;
    }
}

TEST_F(StatusWidgetsTest, PartyHuntClockRunsOnlyInAPartyAndAStartAfterTheFrozenTimeReadsZero)
{
    TPartyHuntWidgetController Widget(m_Window.contentItem(), &m_Engine);
    givePlayerCreature(42);
    Widget.connectToGameSession(m_pSession);
    // Goes one past the range at the upper end and starts below it, so both of its edges, 2 to 3
    // and 10 to 11, are crossed.
    for (quint8 Flag = 0; Flag <= 11; ++Flag) {
        m_pSession->pPlayerCreature->setPartyFlag(Flag);
        EXPECT_EQ(Widget.isSessionClockRunning(), Flag >= 3 && Flag <= 10) << int(Flag);
    }
    // Left the party at Now: the length stays at what it was then.
    const qint64 Now = m_pClock->dateTime.toSecsSinceEpoch();
    // The order counts: the clock has to run when the start arrives, then leaving the party
    // freezes it at Now, and only after that does time move on.
    m_pSession->pPlayerCreature->setPartyFlag(3);
    m_pSession->pPartyHuntStorage->setSessionStart(static_cast<quint32>(Now - 600));
    m_pSession->pPlayerCreature->setPartyFlag(0);
    m_pClock->dateTime = m_pClock->dateTime.addSecs(3600);
    // 600 seconds had passed on leaving. The hour added since then does not count, or this would
    // read 01:10h.
    EXPECT_EQ(Widget.sessionLengthString(), "00:10h");
    // A start reported after the clock froze would underflow; it reads as no time at all.
    m_pSession->pPartyHuntStorage->setSessionStart(static_cast<quint32>(Now + 60));
    // The difference is -60 seconds, which as an unsigned 32-bit number would be 4294967236
    // seconds, more than a million hours.
    EXPECT_EQ(Widget.sessionLengthString(), "00:00h");
}

TEST_F(StatusWidgetsTest, PartyHuntMenuOffersWhatTheRoleAllows)
{
    TPartyHuntWidgetController Widget(m_Window.contentItem(), &m_Engine);
    givePlayerCreature(42);
    m_pSession->pPlayerCreature->setPartyFlag(4);
    // The leader id equals the id of the player's own creature, which makes the player the leader;
    // the next step changes the id to that of someone else.
    m_pSession->pPartyHuntStorage->setPartyLeaderId(42);
    Widget.connectToGameSession(m_pSession);
    Widget.setPremiumTimeStorage(std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock));

    Widget.requestConfigurationContextMenu();
    EXPECT_EQ(menuTexts(), (QStringList { "partyhunt_rest_for_group", "-", "copy_to_clipboard" }));
    m_pSession->pPartyHuntStorage->setPartyLeaderId(7);
    // Entries are put together when the menu is asked for, so it has to be requested again after
    // each change of role.
    Widget.requestConfigurationContextMenu();
    // A member who does not lead may not reset the session for the group, and the separator goes
    // along with the entry.
    EXPECT_EQ(menuTexts(), (QStringList { "copy_to_clipboard" }));
    m_pSession->pPlayerCreature->setPartyFlag(0);
    Widget.requestConfigurationContextMenu();
    // Outside a party the session concerns nobody else, and the player gets the local reset.
    EXPECT_EQ(menuTexts(), (QStringList { "partyhunt_rest_local", "-", "copy_to_clipboard" }));
}

TEST_F(StatusWidgetsTest, PartyHuntSummaryListsMembersByNameIgnoringCase)
{
    TPartyHuntWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    zarno::cyclopedia::TPartyHuntMember Carol;
    Carol.characterId = 7;
    Carol.gain = 1500;
    zarno::cyclopedia::TPartyHuntMember Bob;
    Bob.characterId = 8;
    m_pSession->pPartyHuntStorage->setPartyLeaderId(7);
    // Carol comes first in the data and has the smaller id, so neither of these orders gives the
    // expected one. A comparison that minds case would also put the capital C before the small b.
    m_pSession->pPartyHuntStorage->setPartyHuntData({ Carol, Bob }, { { 7, "Carol" }, { 8, "bob" } });
    const QString Summary = Widget.summaryText();
    // The line breaks around the names make sure that whole lines are found. The leader's line has
    // a suffix after the name, taken from the leader id 7.
    EXPECT_LT(Summary.indexOf("\nbob\n"), Summary.indexOf("\nCarol (Leader)\n"));
    EXPECT_NE(Summary.indexOf("\thuntinganalyser_gain: 1,500"), -1);
    // The model comes wrapped in a variant as an object, the form in which QML takes it.
    auto* pProxy = qobject_cast<QAbstractItemModel*>(Widget.partyMemberModel().value<QObject*>());
    ASSERT_EQ(pProxy->rowCount(), 2);
    EXPECT_EQ(pProxy->index(0, 0).data(Qt::UserRole + 2).toString(), "bob");
}

// The figures on the widget read with their thousands grouped, as the copied summary does, a loss included.
TEST_F(StatusWidgetsTest, PartyHuntFiguresReadWithTheirThousandsGrouped)
{
    TPartyHuntWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    zarno::cyclopedia::TPartyHuntMember Carol;
    Carol.characterId = 7;
    // The balance is gain minus waste: 78300 - 81500 = -3200. With one member the totals equal
    // that member's own figures.
    Carol.gain = 78300;
    Carol.waste = 81500;
    Carol.damage = 1234567;
    // Stays below a thousand and must come out without a separator.
    Carol.healing = 999;
    m_pSession->pPartyHuntStorage->setPartyHuntData({ Carol }, { { 7, "Carol" } });
    QQuickItem* pWidget = Widget.widgetQuickItem();
    ASSERT_NO_FATAL_FAILURE(showWidgetOfHeight(pWidget, 200));

    const struct
    {
        const char* text;
        const char* figure;
    } Figures[] = { { "totalGain", ": 78,300" }, { "totalWaste", ": 81,500" }, { "totalBalance", ": -3,200" },
        { "memberGain", ": 78,300" }, { "memberBalance", ": -3,200" }, { "memberDamage", ": 1,234,567" },
        { "memberHealing", ": 999" } };
    for (const auto& Figure : Figures) {
        QQuickItem* pText = zarno::qmlcomponents::findDescendantItem(pWidget, QString::fromLatin1(Figure.text));
        ASSERT_NE(pText, nullptr) << Figure.text;
        // Compares the end of the text alone, because the label in front of the colon is not the
        // subject here.
        EXPECT_TRUE(pText->property("text").toString().endsWith(QLatin1String(Figure.figure)))
            << Figure.text << ": " << pText->property("text").toString().toStdString();
    }
}

TEST_F(StatusWidgetsTest, PartyHuntOptionsButtonStandsInTheHeaderAndOpensTheMenu)
{
    TPartyHuntWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    ASSERT_NO_FATAL_FAILURE(clickOptionsInHeader(Widget.widgetQuickItem()));
    EXPECT_NE(menuEntry("copy_to_clipboard"), nullptr) << qPrintable(menuTexts().join(", "));
}

// --- Experience progress ---

TEST_F(StatusWidgetsTest, ProgressTextsFollowAtMostOnceASecondAndAResetRedrawsTheGraphAtOnce)
{
    TProgressWidgetController Widget(m_Window.contentItem(), &m_Engine);
    // The once-a-second limit counts from here, so the clock is set before the widget is
    // connected.
    m_pClock->setMilliseconds(10000);
    Widget.connectToGameSession(m_pSession);
    QSignalSpy Texts(&Widget, &TProgressWidgetController::experienceDataChangedForTexts);
    QSignalSpy Graph(&Widget, &TProgressWidgetController::experienceDataChangedForGraph);
    // 500 ms after connecting is too early for the texts, 1001 ms is just over a second. Two gains
    // therefore make one signal.
    for (qint64 Offset : { 500, 1001 }) {
        m_pClock->setMilliseconds(10000 + Offset);
        m_pSession->pProgressStorage->onExperienceGained(1, 1, 10000 + Offset);
    }
    EXPECT_EQ(Texts.count(), 1);
    // The gains may have redrawn the graph as well; from here on the reset alone is counted.
    Graph.clear();
    m_pSession->pProgressStorage->reset();
    // The clock still stands at the time of the last gain, so the redraw cannot have waited for
    // the next second.
    EXPECT_EQ(Graph.count(), 1);
}

TEST_F(StatusWidgetsTest, ProgressWithoutPremiumHidesGaugeAndGraphAndOffersTheStore)
{
    TProgressWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    // A new premium storage that has been told of no premium time stands for a player without
    // premium.
    Widget.setPremiumTimeStorage(std::make_shared<zarno::game::TPremiumTimeStorage>(m_pClock));
    // The wish to see the gauge and its being visible are two things: the wish stays on, and the
    // missing premium hides the gauge.
    EXPECT_TRUE(m_pSession->pProgressStorage->isDesiredExperienceGaugeVisible());
    EXPECT_FALSE(Widget.isGaugeVisible());
    EXPECT_FALSE(Widget.isGraphVisible());

    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Widget, &TSidebarWidgetControllerBase::publishGameAction,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    Widget.onShowXPGaugeContextMenu();
    EXPECT_EQ(menuTexts(), QStringList { "progress_show_gauge" });
    // The menu uses the place of the shortcut for the note that the entry needs premium.
    EXPECT_EQ(m_pMenu->entries()[0]->shortcutString(), "context_premium_feature");
    // The signal asks for the gauge to be turned off. Without premium it opens the store instead,
    // and the wish checked at the end has to stay as it was.
    Q_EMIT m_pMenu->entries()[0]->toggled(false);
    ASSERT_EQ(Published.size(), 1u);
    auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(Published[0]);
    ASSERT_TRUE(pStore);
    EXPECT_EQ(pStore->parameters().kind, 1);
    EXPECT_EQ(pStore->parameters().categoryKind, 0);
    EXPECT_TRUE(m_pSession->pProgressStorage->isDesiredExperienceGaugeVisible());
}

TEST_F(StatusWidgetsTest, ProgressGaugeTargetAndTimeToNextLevel)
{
    TProgressWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    Widget.onXPGaugeTargetValueSelected(QStringLiteral("0"));
    // A target of 0 is raised to 1 point an hour. The storage keeps the rate per second, hence 1 /
    // 3600, while the widget shows it per hour.
    EXPECT_DOUBLE_EQ(m_pSession->pProgressStorage->getExperienceGaugeTargetValue(), 1.0 / 3600.0);
    EXPECT_EQ(Widget.xpGaugeTargetValueString(), "1");
    Widget.onXPGaugeTargetValueSelected(QStringLiteral("many"));
    // A text that is no number is ignored and leaves the earlier target in place.
    EXPECT_DOUBLE_EQ(m_pSession->pProgressStorage->getExperienceGaugeTargetValue(), 1.0 / 3600.0);

    // Nothing has been gained so far, and without a rate there is no time to name.
    EXPECT_EQ(Widget.timeToNextLevel(), "-");
    // 900 complete seconds of one point each: 60 points per minute.
    auto pTracker = m_pSession->pProgressStorage->actualExperienceTracker();
    for (qint64 Second = 1; Second <= 900; ++Second) {
        // Moves the tracker into the second before adding its point, so that each of the 900
        // seconds holds one.
        pTracker->advance(Second * 1000);
        pTracker->addExperience(1);
    }
    // Closes the last second; one still running would not be a complete part of the measured rate.
    pTracker->advance(901000);
    ASSERT_NEAR(pTracker->getExperiencePerMinute(), 60.0, 1e-6);
    // Level 100 needs 15,694,800 points.
    m_pSession->pPlayerData->setLevel(99);
    // At 60 points a minute, 3570 points take 59.5 minutes and read 59 min, so the minutes are cut
    // and not rounded. 3630 points take 60.5 minutes and switch to hours. 360000 points take
    // exactly 100 hours, and from there on the widget shows a dash.
    const std::vector<std::pair<qint64, QString>> Cases = {
        { 59 * 60 + 30, QStringLiteral("59 min") },
        { 60 * 60 + 30, QStringLiteral("1 h 0 min") },
        { 5999 * 60 + 30, QStringLiteral("99 h 59 min") }, // half a minute short of 100 hours
        { 100 * 3600, QStringLiteral("-") },
    };
    for (const auto& [Needed, Expected] : Cases) {
        // Works backwards from the total, so that exactly the needed number of points is missing.
        m_pSession->pPlayerData->setExperience(15694800 - Needed);
        EXPECT_EQ(Widget.timeToNextLevel(), Expected) << Needed;
    }
}

// The gauge writes the target rate as the widget's other numbers, with thousands separators.
TEST_F(StatusWidgetsTest, ProgressGaugeShowsTheFormattedTarget)
{
    TProgressWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    Widget.onXPGaugeTargetValueSelected(QStringLiteral("1234567"));
    QQuickItem* pTarget
        = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QStringLiteral("gaugeTarget"));
    ASSERT_NE(pTarget, nullptr);
    // Nothing was gained, so the current rate in front is 0. The target is typed without
    // separators and gets them for display.
    EXPECT_EQ(pTarget->property("text").toString(), QStringLiteral("0 / 1,234,567"));
}

// The tooltip over the rows names each number in its long form, the base experience only while the widget shows it.
TEST_F(StatusWidgetsTest, ProgressTooltipNamesEachNumberInItsLongForm)
{
    TProgressWidgetController Widget(m_Window.contentItem(), &m_Engine);
    m_pClock->setMilliseconds(10000);
    Widget.connectToGameSession(m_pSession);
    m_pClock->setMilliseconds(11001);
    // The first number is the base experience, the second the gain shown as the widget's main
    // figure; they differ so that the tooltip's lines cannot be mixed up unnoticed.
    m_pSession->pProgressStorage->onExperienceGained(234567, 1234567, 11001);
    // The texts follow at most once a second: the next report a second on brings the gain to the view.
    m_pClock->setMilliseconds(12002);
    m_pSession->pProgressStorage->onExperienceGained(0, 0, 12002);
    // 0x9C is the character with which Qt separates the longer and shorter forms of one text, from
    // which a text item picks the one that fits. If the figure had no shorter form, the checks on
    // the tooltip below would prove nothing.
    ASSERT_TRUE(Widget.accumulatedXpString().contains(QChar(0x9C))) << "the number has shorter forms to leave out";
    QQuickItem* pTooltip
        = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QStringLiteral("numbersTooltip"));
    ASSERT_NE(pTooltip, nullptr);
    for (const bool ShowBase : { false, true }) {
        SCOPED_TRACE(ShowBase);
        m_pSession->pProgressStorage->setShowBaseXp(ShowBase);
        // Read again in each round, since the text has to follow the switch for the base
        // experience.
        const QString Text = pTooltip->property("text").toString();
        EXPECT_FALSE(Text.contains(QChar(0x9C))) << Text.toStdString();
        EXPECT_TRUE(Text.startsWith(QStringLiteral("progress_xp_gain: 1,234,567\nprogress_xp_per_hour: ")))
            << Text.toStdString();
        // Comparing with ShowBase checks both directions at once: the line is there when it is
        // wanted and gone when it is not.
        EXPECT_EQ(Text.contains(QStringLiteral("\nprogress_base_xp_gain: 234,567\n")), ShowBase) << Text.toStdString();
        EXPECT_TRUE(Text.contains(QStringLiteral("\nprogress_xp_to_level: "))) << Text.toStdString();
    }
}

// At its smallest the analyser is lower than its figures: a bar stands beside them and the wheel reaches the last,
// with the base experience's rows too.
TEST_F(StatusWidgetsTest, ProgressFiguresPastTheSmallestHeightShowABarAndScrollWithTheWheel)
{
    TProgressWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    QQuickItem* pWidget = Widget.widgetQuickItem();
    ASSERT_NE(pWidget, nullptr);
    for (const bool ShowBase : { false, true }) {
        SCOPED_TRACE(ShowBase);
        m_pSession->pProgressStorage->setShowBaseXp(ShowBase);
        // The smallest height is read again in each round, so the test holds even if it depends on
        // the rows shown.
        ASSERT_NO_FATAL_FAILURE(showWidgetOfHeight(pWidget, pWidget->property("minHeight").toInt()));
        QQuickItem* pScroller = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("progressScroller"));
        ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectScrollBarBesideRows(pScroller, QStringLiteral("progressRow")));
        // The area moves by wheel and bar alone.
        EXPECT_FALSE(pScroller->property("interactive").toBool()) << "the figures follow a drag";

        QList<QQuickItem*> Rows = zarno::qmlcomponents::findDescendantItems(pScroller, QStringLiteral("progressRow"));
        // Rows that are switched off stay in the document as invisible items. They would spoil the
        // count and could be taken for the last row.
        Rows.erase(std::remove_if(Rows.begin(), Rows.end(), [](const QQuickItem* pRow) { return !pRow->isVisible(); }),
            Rows.end());
        // The base experience brings two rows of its own, 4 + 2 = 6.
        ASSERT_EQ(Rows.size(), ShowBase ? 6 : 4);
        const QQuickItem* pLast = *std::max_element(Rows.begin(), Rows.end(),
            [](const QQuickItem* pA, const QQuickItem* pB) { return pA->y() < pB->y(); });
        const auto bottomOfLast
            = [pScroller, pLast] { return pLast->mapToItem(pScroller, QPointF(0, pLast->height())).y(); };
        // Makes sure there is something to scroll, as otherwise the wheel check would pass by
        // itself.
        ASSERT_GT(bottomOfLast(), pScroller->height()) << "the last row is in sight already";
        testsupport::turnWheelOver(m_Window, *pScroller, -20);
        EXPECT_LE(bottomOfLast(), pScroller->height()) << "the wheel does not reach the last row";
        testsupport::turnWheelOver(m_Window, *pScroller, 20);
        // Also puts the list back to its start for the second round, where the same widget is
        // measured again.
        EXPECT_EQ(pScroller->property("contentY").toReal(), 0.0) << "the wheel does not bring the first row back";
    }
}

// Like every analyser's, the options button stands in the header line, not over the figures.
TEST_F(StatusWidgetsTest, ProgressOptionsButtonStandsInTheHeaderAndOpensTheMenu)
{
    TProgressWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    ASSERT_NO_FATAL_FAILURE(clickOptionsInHeader(Widget.widgetQuickItem()));
    EXPECT_NE(menuEntry("progress_reset"), nullptr) << qPrintable(menuTexts().join(", "));
}

// --- Spell list widget ---

TEST_F(StatusWidgetsTest, SpellListAllVocationsSetsFourFlagsEachSavedAndStoredOptionsAllApply)
{
    // The widget is given the address of this storage, so the storage is declared first and
    // outlives it. The fields left out keep their defaults, as the filters do not matter here.
    gamewindowtest::TSpellListTestStorage Spells({ { 1, QStringLiteral("Quiet Mending"), 2 } });
    TSpellListWidgetController Widget(&Spells, m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    auto& Proxy = Widget.spellListProxy();
    // All four have to be off at first: the menu entry then starts unchecked, and turning it on
    // changes each of them.
    for (auto Setter : { &TSpellListDataModelSortFilterProxy::setShowDruidSpells,
             &TSpellListDataModelSortFilterProxy::setShowKnightSpells,
             &TSpellListDataModelSortFilterProxy::setShowPaladinSpells,
             &TSpellListDataModelSortFilterProxy::setShowSorcererSpells }) {
        (Proxy.*Setter)(false);
    }
    // Both spies start after the preparation, so they count the effect of the menu entry alone.
    QSignalSpy ConfigChanged(&Proxy, &TSpellListDataModelSortFilterProxy::configChanged);
    QSignalSpy Saved(m_pSession->pSidebarOptions.get(), &zarno::config::TSidebarOptions::spellListWidgetOptionsChanged);
    Widget.onShowContextMenu();
    auto* pAll = menuEntry("spelllist_all_vocations");
    ASSERT_NE(pAll, nullptr);
    EXPECT_FALSE(pAll->checked());
    // The menu has no view here, so the signal is raised as a click on the entry would raise it.
    Q_EMIT pAll->toggled(true);
    EXPECT_EQ(ConfigChanged.count(), 4);
    // Each flag signals its own change and is saved with it, which makes four saves and not one
    // for the whole choice.
    EXPECT_EQ(Saved.count(), 4);
    EXPECT_TRUE(m_pSession->pSidebarOptions->getSpellListWidgetOptions().showSorcererSpells);

    // Options written from outside, several flags apart from the current ones: every one applies.
    zarno::config::TSpellListWidgetOptions Stored = m_pSession->pSidebarOptions->getSpellListWidgetOptions();
    Stored.showUnkownSpells = true;
    Stored.showKnightSpells = false;
    Stored.showFreeSpells = false;
    Stored.showOnlyCurrentLevel = true;
    // Applying a flag signals a change, and a change leads to a save of the current options. The
    // flags not yet applied must not be lost on the way, which is why four differ at once.
    m_pSession->pSidebarOptions->setSpellListWidgetOptions(Stored);
    EXPECT_TRUE(Proxy.showUnknownSpells());
    EXPECT_FALSE(Proxy.showKnightSpells());
    EXPECT_FALSE(Proxy.showFreeSpells());
    EXPECT_TRUE(Proxy.showOnlyCurrentLevel());
}

// The configure button stands in the header, above the list that fills the content: a click on it opens the
// options menu.
TEST_F(StatusWidgetsTest, ASpellListClickOnTheConfigureButtonOpensTheOptionsMenu)
{
    gamewindowtest::TSpellListTestStorage Spells({ { 1, QStringLiteral("Quiet Mending"), 2 } });
    TSpellListWidgetController Widget(&Spells, m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    QQuickItem* pWidget = Widget.widgetQuickItem();
    // The item gets its place from the layout, so the widget has to be shown before the button can
    // be hit by its coordinates.
    ASSERT_NO_FATAL_FAILURE(showWidgetOfHeight(pWidget, 280));
    QQuickItem* pConfigure = zarno::qmlcomponents::findDescendantItem(pWidget, QStringLiteral("configureButton"));
    ASSERT_NE(pConfigure, nullptr);
    ASSERT_TRUE(pConfigure->isVisible());

    clickOn(*pConfigure);
    EXPECT_NE(menuEntry("spelllist_all_vocations"), nullptr) << qPrintable(menuTexts().join(", "));
}

TEST_F(StatusWidgetsTest, SpellListExplainsItselfInLensHelp)
{
    gamewindowtest::TSpellListTestStorage Spells({ { 1, QStringLiteral("Quiet Mending"), 2 } });
    TSpellListWidgetController Widget(&Spells, m_Window.contentItem(), &m_Engine);
    ASSERT_NE(Widget.widgetQuickItem(), nullptr);
    // No session is connected: the help texts belong to the document and are there from the start.
    // They read as ids because the test's translator does not know them.
    QQuickItem* pLenshelp
        = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QStringLiteral("widgetLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), QStringLiteral("spelllistwidget_lenshelp_caption"));
    EXPECT_EQ(pLenshelp->property("content").toString(), QStringLiteral("spelllistwidget_lenshelp"));
}

// --- Skills widget ---

TEST_F(StatusWidgetsTest, SkillsHiddenBarsFollowTheOptionsAndShowAllSavesOncePerChangedRow)
{
    zarno::config::TSkillsWidgetOptions Stored;
    // The numbers are skill types and not row numbers: type 4, the magic level, stands in row 13.
    Stored.invisibleProgressBars = { 4 };
    // Stored before the widget exists, so the bar can be hidden only by what the widget reads on
    // connecting.
    m_pSession->pSidebarOptions->setSkillsWidgetOptions(Stored);
    TSkillsWidgetController Widget(m_Window.contentItem(), &m_Engine);
    QSignalSpy Saved(m_pSession->pSidebarOptions.get(), &zarno::config::TSidebarOptions::skillsWidgetOptionsChanged);
    Widget.connectToGameSession(m_pSession);
    // Taking over the stored options must not write them back.
    EXPECT_EQ(Saved.count(), 0);
    ASSERT_EQ(Widget.skillsModel().size(), 32);
    auto* pMagicLevel = qobject_cast<zarno::game::TSkillsWidgetEntryData*>(Widget.skillsModel()[13]);
    ASSERT_EQ(pMagicLevel->skillType(), 4);
    EXPECT_FALSE(pMagicLevel->progressBarVisible());

    // Calls the document's own request, which leads to the controller as in use, instead of
    // calling the controller directly.
    QMetaObject::invokeMethod(Widget.widgetQuickItem(), "requestContextMenu");
    auto* pAll = menuEntry("show_all_skill_bars");
    ASSERT_NE(pAll, nullptr);
    EXPECT_FALSE(pAll->checked());
    Q_EMIT pAll->toggled(true);
    EXPECT_TRUE(pMagicLevel->progressBarVisible());
    EXPECT_TRUE(m_pSession->pSidebarOptions->getSkillsWidgetOptions().invisibleProgressBars.empty());
    // One bar was hidden, so one row changed, and that makes one save; the rows that were visible
    // before add none.
    EXPECT_EQ(Saved.count(), 1);

    // Written from outside: applied, not saved again.
    Stored.invisibleProgressBars = { 2, 19 };
    m_pSession->pSidebarOptions->setSkillsWidgetOptions(Stored);
    // The second count comes from the options being set in the line above. If the widget saved
    // what it had just applied, there would be more.
    EXPECT_EQ(Saved.count(), 2);
    EXPECT_FALSE(qobject_cast<zarno::game::TSkillsWidgetEntryData*>(Widget.skillsModel()[0])->progressBarVisible());
    // The new list replaces the old one: type 4 is not in it, so its bar stays visible while row 0
    // with type 2 loses its own.
    EXPECT_TRUE(pMagicLevel->progressBarVisible());
}

// A row's bar fills the part its value gives, 0 to 1: a full stamina fills the whole bar, a level half done half of
// it. The configure button stands in the title bar with the widget's own buttons, clear of the rows.
TEST_F(StatusWidgetsTest, SkillsBarsFillThePartTheirValueGivesAndTheConfigureButtonStandsInTheTitleBar)
{
    // 2520 minutes are the full stamina, so 2520 / 2520 = 1 for that bar and 50 / 100 = 0.5 for
    // the level's.
    m_pSession->pPlayerData->setStaminaMinutes(2520);
    m_pSession->pPlayerData->setLevelPercent(50);
    TSkillsWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    // The rows' bars in the rows' order: the repeater puts its rows into the column one after the other.
    const QList<QQuickItem*> Fills
        = zarno::qmlcomponents::findDescendantItems(Widget.widgetQuickItem(), QStringLiteral("progressBarFill"));
    // The search below uses a row's number as an index into the bars, which works only if each row
    // has exactly one.
    ASSERT_EQ(Fills.size(), Widget.skillsModel().size());
    // Looks up a bar by skill type instead of row number and skips rows that are marked as
    // separators.
    const auto fillOf = [&](int Type) -> QQuickItem* {
        for (int Row = 0; Row < Widget.skillsModel().size(); ++Row) {
            auto* pRow = qobject_cast<zarno::game::TSkillsWidgetEntryData*>(Widget.skillsModel()[Row]);
            if (pRow->skillType() == Type && pRow->separatorType() == 0) {
                return Fills[Row];
            }
        }
        return nullptr;
    };
    QQuickItem* pStamina = fillOf(19);
    QQuickItem* pLevel = fillOf(2);
    ASSERT_NE(pStamina, nullptr);
    ASSERT_NE(pLevel, nullptr);
    // The parent of the fill is the whole bar, so the widths are compared with the room there is
    // and not with fixed pixels.
    const double BarWidth = pStamina->parentItem()->width();
    // With a bar of no width both comparisons below would hold as well, 0 against 0.
    ASSERT_GT(BarWidth, 100.0);
    EXPECT_DOUBLE_EQ(pStamina->width(), BarWidth);
    EXPECT_DOUBLE_EQ(pLevel->width(), BarWidth / 2);

    QQuickItem* pConfigure
        = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QStringLiteral("configureButton"));
    QQuickItem* pHeaderButtons
        = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QStringLiteral("widgetHeaderButtons"));
    ASSERT_NE(pConfigure, nullptr);
    ASSERT_NE(pHeaderButtons, nullptr);
    // Being inside the header's button group keeps the button off the rows, wherever the list is
    // scrolled.
    EXPECT_TRUE(pHeaderButtons->isAncestorOf(pConfigure));
}

// At its first 200 px the widget holds about half its rows: a bar shows the rest are there and the wheel reaches them.
TEST_F(StatusWidgetsTest, SkillsRowsPastTheWidgetsEdgeShowABarAndScrollWithTheWheel)
{
    TSkillsWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    EXPECT_EQ(Widget.widgetQuickItem()->property("initialHeight").toInt(), 200 + 19);
    ASSERT_NO_FATAL_FAILURE(gamewindowtest::expectRowsPastTheEdgeAtTheFirstHeightToScroll(
        m_Window, Widget.widgetQuickItem(), QStringLiteral("skillsScroller"), QStringLiteral("skillRow")));
}

TEST_F(StatusWidgetsTest, SkillsCriticalCaptionAndTheBoostButtonRow)
{
    TSkillsWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    // Takes the row's number in the model, which differs from the skill type: row 2 holds type 3.
    auto row = [&Widget](int Index) {
        return qobject_cast<zarno::game::TSkillsWidgetEntryData*>(Widget.skillsModel()[Index]);
    };
    // A chance of 0 is written without decimals, any other here with two. Together with the damage
    // of 0 the tooltip reads 12.50% / 0%.
    for (const auto& [Chance, Expected] : std::vector<std::pair<double, QString>> { { 0.0, "0" }, { 12.5, "12.50" } }) {
        m_pSession->pPlayerData->setSkill(21, Chance, Chance, Chance, 0);
        m_pSession->pPlayerData->setSkill(22, 0, 0, 0, 0);
        // The document calls this before it shows a tooltip. It brings the rows up to date with
        // the player data, so the test need not wait for any other refresh.
        QMetaObject::invokeMethod(Widget.widgetQuickItem(), "beforeTooltipShow");
        EXPECT_EQ(row(22)->tooltip(), Expected + "% / 0%") << Chance;
    }
    m_pSession->pPlayerData->setXpBoostButtonFlag(true);
    QMetaObject::invokeMethod(Widget.widgetQuickItem(), "beforeTooltipShow");
    // The button has a row of its own, directly after the experience gain in row 2, which stays
    // without one.
    EXPECT_TRUE(row(3)->showButton());
    EXPECT_FALSE(row(2)->showButton());
    ASSERT_EQ(row(2)->skillType(), 3);

    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    QObject::connect(&Widget, &TSidebarWidgetControllerBase::publishGameAction,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    // The button's click ends in this call; the action it publishes names category kind 1, unlike
    // the store opened for the premium gauge, which has 0.
    QMetaObject::invokeMethod(Widget.widgetQuickItem(), "openStoreWithXpBoost");
    ASSERT_EQ(Published.size(), 1u);
    EXPECT_EQ(
        std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(Published[0])->parameters().categoryKind, 1);
}

// Each row draws what its entry holds besides its texts: a row that is not to be shown (a combat bonus worth
// nothing) takes no room, the value has the colour of its modifier, a skill its icon with a tooltip of its own, and
// the experience gain lights up for the one update after it changed.
TEST_F(StatusWidgetsTest, SkillsRowsShowTheirIconValueColourAndChangeAndHideWhenNotVisible)
{
    // The three skills share a base of 10 and lie above it, below it and at 0, one for each colour
    // checked below.
    m_pSession->pPlayerData->setSkill(4, 12, 10, 10, 0);
    m_pSession->pPlayerData->setSkill(13, 8, 10, 10, 0);
    m_pSession->pPlayerData->setSkill(14, 0, 10, 10, 0);
    TSkillsWidgetController Widget(m_Window.contentItem(), &m_Engine);
    Widget.connectToGameSession(m_pSession);
    const QList<QQuickItem*> Rows
        = zarno::qmlcomponents::findDescendantItems(Widget.widgetQuickItem(), QStringLiteral("skillRow"));
    // Entries and items are matched by row number from here on, so both lists have to be equally
    // long.
    ASSERT_EQ(Rows.size(), Widget.skillsModel().size());
    const auto entry
        = [&Widget](int Row) { return qobject_cast<zarno::game::TSkillsWidgetEntryData*>(Widget.skillsModel()[Row]); };
    const auto part = [&Rows](int Row, const char* pName) {
        return zarno::qmlcomponents::findDescendantItem(Rows[Row], QString::fromLatin1(pName));
    };
    // These are row numbers. The assertions after them tie three of them to their skill types, so
    // a changed order of rows fails there and not in a puzzling colour check.
    constexpr int Level = 0;
    constexpr int Gain = 2;
    constexpr int MagicLevel = 13;
    constexpr int Sword = 16;
    constexpr int Axe = 17;
    ASSERT_EQ(entry(MagicLevel)->skillType(), 4);
    ASSERT_EQ(entry(Sword)->skillType(), 13);
    ASSERT_EQ(entry(Axe)->skillType(), 14);

    QQuickItem* pMagicValue = part(MagicLevel, "skillValue");
    QQuickItem* pSwordValue = part(Sword, "skillValue");
    QQuickItem* pAxeValue = part(Axe, "skillValue");
    QQuickItem* pMagicIcon = part(MagicLevel, "skillIcon");
    QQuickItem* pLevelIcon = part(Level, "skillIcon");
    QQuickItem* pGainHighlight = part(Gain, "changeHighlight");
    // All six are used without further checks below, so a missing one has to end the test here.
    ASSERT_TRUE(pMagicValue && pSwordValue && pAxeValue && pMagicIcon && pLevelIcon && pGainHighlight);
    // The status bar's colours, which read 4.5:1 on the widget's background.
    const auto styleColour
        = [pMagicValue](const char* pName) { return gamewindowtest::styleColour(pMagicValue, pName); };
    EXPECT_EQ(pMagicValue->property("color").value<QColor>(), styleColour("skillValueAboveBaseColor"));
    EXPECT_EQ(pSwordValue->property("color").value<QColor>(), styleColour("modifierNegativeColor"));
    // A value of 0 is dimmed and not shown in the negative colour, although it lies below its
    // base.
    EXPECT_EQ(pAxeValue->property("color").value<QColor>(), styleColour("dimmedTextColor"));
    EXPECT_TRUE(pMagicIcon->isVisible());
    EXPECT_EQ(pMagicIcon->property("source").toUrl(), QUrl(entry(MagicLevel)->iconSource()));
    EXPECT_FALSE(pLevelIcon->isVisible()) << "the level has no icon";

    // The widget has already been filled with the earlier gain, so this is a change for its next
    // update.
    m_pSession->pPlayerData->setExperienceGainFactors(1.5, 0.0, 0.0, 1.0);
    QMetaObject::invokeMethod(Widget.widgetQuickItem(), "beforeTooltipShow");
    EXPECT_TRUE(pGainHighlight->isVisible());
    // The second refresh finds the same gain, and the light goes out: it lasts for one update.
    QMetaObject::invokeMethod(Widget.widgetQuickItem(), "beforeTooltipShow");
    EXPECT_FALSE(pGainHighlight->isVisible());

    EXPECT_GT(Rows[Level]->height(), 0.0);
    // Set directly on the entry and without a refresh, so the row has to follow the entry's own
    // change. It gives up its height as well as its visibility, or it would leave a gap in the
    // list.
    entry(Level)->setEntryVisible(false);
    EXPECT_EQ(Rows[Level]->height(), 0.0);
    EXPECT_FALSE(Rows[Level]->isVisible());
}
