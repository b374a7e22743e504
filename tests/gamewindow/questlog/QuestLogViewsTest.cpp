/*
 * Drives the quest log dialog and the quest tracker widget through their controllers, over a
 * session with a message handler, quest log storage and a clock that the tests move by hand.
 * Server messages built by small helpers go into the handler, and the tests then read the lists
 * and flags that the controllers expose. In the other direction, published game actions and
 * requests for a quest line are recorded in two vectors of the fixture. A controller follows the
 * server data only once it has been given the session, so the order of attaching, opening and
 * answering is part of what each test checks. The tracker tests reuse the quest log fixture and
 * record their actions in the same vector.
 */
#include "TWidgetTestSession.h"

#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "gamewindow/questlog/TQuestTrackerInfo.h"
#include "gamewindow/questlog/TQuestTrackerWidgetController.h"
#include "gamewindow/questlog/TQuestLogController.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "gameactions/actions/features/TGameActionChangeTrackedQuestflags.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_features.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "client/RegisterQmlTypes.h"
#include "questlog/TQmlQuestLine.h"
#include "questlog/TQmlQuestLinePart.h"
#include "questlog/TQuestLogProtocolMessageHandler.h"
#include "questlog/TQuestLogStorage.h"
#include "support/PointerMoves.h"
#include "support/TLogCapture.h"
#include "support/TManualClock.h"
#include "support/ViewRows.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonObject>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <tuple>
#include <vector>

using zarno::gamewindow::TQuestLogController;
using zarno::gamewindow::TQuestTrackerWidgetController;
using TChange = zarno::input::TGameActionChangeTrackedQuestflags;

namespace {

// A session with a quest log, its handler and the character's configuration.
class TQuestLogTestSession : public gamewindowtest::TWidgetTestSession
{
public:
    explicit TQuestLogTestSession(std::shared_ptr<::shared::IClockService> pClock)
        : TWidgetTestSession(pClock)
    {
        giveCharacterConfiguration();
        // The handler gets the same clock that the tests hold, so moving that clock also moves the
        // time the handler works with.
        m_pQuestLogProtocolMessageHandler
            = std::make_shared<zarno::questlog::TQuestLogProtocolMessageHandler>(m_pQuestLogStorage, pClock);
    }
    zarno::questlog::TQuestLogProtocolMessageHandler& handler() const { return *m_pQuestLogProtocolMessageHandler; }
};

// Each tuple is id, name, completed. The lines enter the message in the order given, so a test
// passes them unsorted to show that the controller does the sorting.
zarno::protobuf::protocol::GameserverMessageQuestLog questLogOf(
    const std::vector<std::tuple<quint32, const char*, bool>>& Lines)
{
    zarno::protobuf::protocol::GameserverMessageQuestLog Message;
    for (const auto& [Id, Name, Completed] : Lines) {
        auto* pLine = Message.add_quest_lines();
        pLine->set_quest_line_id(Id);
        pLine->set_name(Name);
        pLine->set_completed(Completed);
    }
    return Message;
}

// Each part's description is derived from its name: "Shore" gets "Shore text".
zarno::protobuf::protocol::GameserverMessageQuestLine questLineOf(
    quint32 LineId, const std::vector<std::pair<quint32, const char*>>& Parts)
{
    zarno::protobuf::protocol::GameserverMessageQuestLine Message;
    Message.set_quest_line_id(LineId);
    for (const auto& [Id, Name] : Parts) {
        auto* pFlag = Message.add_quest_flags();
        pFlag->set_questflag_id(Id);
        pFlag->set_name(Name);
        pFlag->set_description(std::string(Name) + " text");
    }
    return Message;
}

// Each tuple is id, quest line name, part name. Complete tells a full list from a partial update,
// which adds to what is already tracked; CanTrack fills the remaining slots, where 0 means no
// further flag can be tracked. Descriptions follow the part name, so "Ferry" becomes "Ferry text",
// which is what the tracker tests compare.
zarno::protobuf::protocol::GameserverMessageTrackQuestflags trackedOf(
    bool Complete, quint32 CanTrack, const std::vector<std::tuple<quint32, const char*, const char*>>& Flags)
{
    zarno::protobuf::protocol::GameserverMessageTrackQuestflags Message;
    Message.set_complete_list(Complete);
    Message.set_remaining_tracking_slots(CanTrack);
    for (const auto& [Id, Line, Name] : Flags) {
        auto* pInfo = Message.add_questflags();
        pInfo->set_questflag_id(Id);
        pInfo->set_quest_line_name(Line);
        pInfo->set_quest_line_part(Name);
        pInfo->set_description(std::string(Name) + " text");
    }
    return Message;
}

// Reads one text from each item through a pointer to its getter and keeps the item order, so a
// single comparison checks both content and sorting. The cast is unchecked: every item in the list
// must really be a T.
template <typename T> QStringList questLogNamesOf(const QList<QObject*>& Items, QString (T::*Name)() const)
{
    QStringList Names;
    for (QObject* pItem : Items) {
        Names.append((static_cast<T*>(pItem)->*Name)());
    }
    return Names;
}

class QuestLogViewsTest : public ::testing::Test
{
protected:
    // Runs once per test suite. QuestTrackerTest inherits it, so a process that runs both suites
    // registers the types twice.
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        // The dialog stack and the context menu are reached through global instances, so both are
        // set before a test opens anything.
        zarno::gamewindow::TDialogStackController::setInstance(
            std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr));
        // The fixture keeps its own pointer to this menu, which lets tests read the entries that a
        // controller put there.
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        m_Window.resize(800, 600);
        // The placeholder has to be inside the window, otherwise the dialog opened in it would not
        // get the mouse events sent to that window.
        m_Placeholder.setParentItem(m_Window.contentItem());
        m_Placeholder.setSize(QSizeF(800, 600));
        // Starts far beyond the 5,000 ms highlight limit, so a complete tracking list is old from
        // the beginning unless a test turns the clock back.
        m_pClock->setMilliseconds(100000);
        QObject::connect(&m_Controller, &TQuestLogController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
        // Records the id of each quest line asked for, in order, so tests can tell which line was
        // requested and how often.
        QObject::connect(m_pSession->getQuestLogProtocolMessageHandler().get(),
            &zarno::questlog::TQuestLogProtocolMessageHandler::sendGetQuestLine,
            [this](const zarno::protobuf::protocol::GameclientMessageGetQuestLine& Message) {
                m_RequestedLines.push_back(Message.quest_line_id());
            });
    }
    void TearDown() override
    {
        // The controller lets go of the session while the global instances still exist. They are
        // cleared afterwards so that the next test does not start with this one's objects.
        m_Controller.setGameSession(nullptr);
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
    }

    // Needs at least one published action, and the newest one must be a tracking change, because
    // the cast is unchecked. The reference stays valid as long as m_Published holds that action.
    const TChange& lastChange() const { return static_cast<const TChange&>(*m_Published.back()); }

    // Declaration order matters from here on: the session is built from the clock, and
    // m_Controller takes the addresses of the engine and the placeholder, so those must be
    // constructed first.
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<TQuestLogTestSession> m_pSession = std::make_shared<TQuestLogTestSession>(m_pClock);
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    QQuickItem m_Placeholder;
    TQuestLogController m_Controller { &m_Engine, &m_Placeholder, nullptr };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
    std::vector<quint32> m_RequestedLines;
};

} // namespace

// The real view opens empty, asks for the log and lists the lines by name; a completed line says so.
TEST_F(QuestLogViewsTest, OpeningAsksForTheLogAndListsItsLinesByName)
{
    m_Controller.setGameSession(m_pSession);
    // Gives the controller a line before opening; without it, the later check that the list is
    // empty would pass even if opening cleared nothing.
    m_pSession->handler().handleQuestLogMessage(questLogOf({ { 1, "Old", false } }));
    // Created after the first log was handled and just before opening, so it counts only the
    // requests that opening causes.
    QSignalSpy Requests(&m_pSession->handler(), &zarno::questlog::TQuestLogProtocolMessageHandler::sendGetQuestLog);
    // Collects log messages while the view loads. A message that names the dialog's QML file means
    // that it loaded with errors or warnings.
    testsupport::TLogCapture Log;
    m_Controller.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog));
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    EXPECT_FALSE(Log.contains(QStringLiteral("QuestlogDialog.qml"))) << Log.messages().join('\n').toStdString();
    EXPECT_EQ(Requests.count(), 1);
    EXPECT_TRUE(m_Controller.questLines().isEmpty()) << "the list empties until the server answers";

    m_pSession->handler().handleQuestLogMessage(
        questLogOf({ { 3, "The Salt Road", false }, { 9, "Emberfall", true }, { 4, "ashen vale", false } }));
    using zarno::questlog::TQmlQuestLine;
    // The order is case-sensitive: "ashen vale" comes last because lower-case letters follow
    // upper-case ones. The completed line is first only through its name, not because it is
    // completed.
    EXPECT_EQ(questLogNamesOf<TQmlQuestLine>(m_Controller.questLines(), &TQmlQuestLine::questLineName),
        QStringList({ "Emberfall", "The Salt Road", "ashen vale" }));
    const auto* pCompleted = static_cast<TQmlQuestLine*>(m_Controller.questLines().at(0));
    EXPECT_EQ(pCompleted->questLineID(), 9);
    EXPECT_EQ(pCompleted->displayText(), qtTrId("quest_line_completed").arg("Emberfall"));
    EXPECT_EQ(static_cast<TQmlQuestLine*>(m_Controller.questLines().at(1))->displayText(), "The Salt Road");

    m_Controller.closeButtonPressed();
    EXPECT_EQ(m_Controller.dialogItem(), nullptr);
}

// The details' Back button becomes the list's Close in the same place: a double click on Back goes back to the list
// and leaves the log open.
TEST_F(QuestLogViewsTest, ADoubleClickOnBackShowsTheListAndKeepsTheLogOpen)
{
    m_Controller.setGameSession(m_pSession);
    m_Controller.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog));
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    // Switches the view to its details directly, so the test needs no quest line and no server
    // answer.
    m_Controller.dialogItem()->setProperty("detailsShown", true);
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    // Rendering a frame completes the pending layout, so the button's position and size are final
    // before the click point is computed from them.
    m_Window.grabWindow();
    QQuickItem* pBack
        = zarno::qmlcomponents::findDescendantItem(m_Controller.dialogItem(), QStringLiteral("closeButton"));
    ASSERT_NE(pBack, nullptr);

    // The point is computed once, before the first press. Both clicks therefore land on the same
    // spot, although the button there changes its meaning after the first one.
    testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pBack->mapToScene(QPointF(pBack->width() / 2, pBack->height() / 2)).toPoint());
    ASSERT_NE(m_Controller.dialogItem(), nullptr) << "the log stays open";
    EXPECT_FALSE(m_Controller.dialogItem()->property("detailsShown").toBool());
}

// Choosing a line clears the parts before the server answers, so the parts of the previous line
// are never shown under the new one. Only an answer for the chosen line fills them again.
TEST_F(QuestLogViewsTest, ChoosingALineEmptiesItsPartsAtOnceAndListsTheAnswerByName)
{
    m_Controller.setGameSession(m_pSession);
    m_pSession->handler().handleQuestLogMessage(
        questLogOf({ { 3, "The Salt Road", false }, { 9, "Emberfall", false } }));
    m_Controller.questLineDetailsRequest(3);
    m_pSession->handler().handleQuestLineMessage(questLineOf(3, { { 32, "Shore" }, { 31, "Ferry" } }));
    using zarno::questlog::TQmlQuestLinePart;
    EXPECT_EQ(questLogNamesOf<TQmlQuestLinePart>(m_Controller.selectedQuestLineParts(), &TQmlQuestLinePart::name),
        QStringList({ "Ferry", "Shore" }));
    EXPECT_EQ(static_cast<TQmlQuestLinePart*>(m_Controller.selectedQuestLineParts().at(0))->questflagID(), 31);

    QSignalSpy Parts(&m_Controller, &TQuestLogController::selectedQuestLinePartsChanged);
    m_Controller.questLineDetailsRequest(9);
    EXPECT_EQ(Parts.count(), 1);
    EXPECT_TRUE(m_Controller.selectedQuestLineParts().isEmpty());
    EXPECT_EQ(m_RequestedLines, (std::vector<quint32> { 3, 9 }));
    // The answer for another line leaves the shown parts alone.
    m_pSession->handler().handleQuestLineMessage(questLineOf(3, { { 33, "Harbour" } }));
    EXPECT_EQ(Parts.count(), 1);
    m_pSession->handler().handleQuestLineMessage(questLineOf(9, { { 91, "Kindle" } }));
    EXPECT_EQ(Parts.count(), 2);
    EXPECT_EQ(m_Controller.selectedQuestLineParts().size(), 1);
}

// Follows one flag from selection to tracked. The controller only sends a wish to track;
// isTracked() and canTrackAdditionalQuestflags() change with the server's list, not with the
// request.
TEST_F(QuestLogViewsTest, TrackingFollowsTheServersListAndTheCanTrackByte)
{
    m_Controller.setGameSession(m_pSession);
    QSignalSpy Tracking(&m_Controller, &TQuestLogController::trackingChanged);
    // No tracking message has arrived yet, so the selected part is untracked and no slot counts as
    // free.
    m_Controller.selectedQuestflag(31);
    m_Controller.selectedQuestflag(31);
    EXPECT_EQ(Tracking.count(), 1) << "the same part twice tells once";
    EXPECT_FALSE(m_Controller.isTracked());
    EXPECT_FALSE(m_Controller.canTrackAdditionalQuestflags());

    m_Controller.setTrackingOfQuestflag(true);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(lastChange().questIds(), std::vector<quint16> { 31 });
    EXPECT_EQ(lastChange().operation(), TChange::StartTracking);
    EXPECT_FALSE(m_Controller.isTracked()) << "only the server's answer tracks";

    // The second signal comes from this message; the first came from selecting the part. Flag 31
    // is now tracked, and the slot count of 0 rules out others.
    m_pSession->handler().handleTrackedQuestflagsMessage(trackedOf(true, 0, { { 31, "The Salt Road", "Ferry" } }));
    EXPECT_EQ(Tracking.count(), 2);
    // With the can-track byte 0 only a tracked flag can be changed (the view enables its box).
    EXPECT_TRUE(m_Controller.isTracked());
    EXPECT_FALSE(m_Controller.canTrackAdditionalQuestflags());
    // Flag 32 is not in the server's list and no slot is left, so both answers are false and the
    // view has no reason to enable its box.
    m_Controller.selectedQuestflag(32);
    EXPECT_FALSE(m_Controller.isTracked() || m_Controller.canTrackAdditionalQuestflags());

    m_Controller.questTrackerButtonPressed();
    // The type is asserted first because the cast below does not check it.
    ASSERT_EQ(m_Published.back()->type(), zarno::input::TGameActionToggleWidget::Type);
    const auto& Toggle = static_cast<const zarno::input::TGameActionToggleWidget&>(*m_Published.back());
    EXPECT_EQ(Toggle.widgetId(), 10);
    EXPECT_EQ(Toggle.value(), 255);
}

// When the configuration loads, the stored ids are sent as one StartTracking action. An empty set
// is sent too, rather than being skipped.
TEST_F(QuestLogViewsTest, TheSavedIdentifiersAreSentWhenTheConfigurationLoadsAlsoWhenNone)
{
    m_Controller.setGameSession(m_pSession);
    const auto pConfiguration = m_pSession->getCharacterConfigurationManager();
    // Emitting the signal by hand takes the place of loading a configuration.
    Q_EMIT pConfiguration->configurationLoadedForCharacter();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_TRUE(lastChange().questIds().empty());
    EXPECT_EQ(lastChange().operation(), TChange::StartTracking);

    // The ids are expected back in stored order, 40 before 7, so they must not be sorted on the
    // way.
    m_pSession->getQuestLogStorage()->fromJson(QJsonObject { { "trackedQuests", QJsonArray { 40, 7 } } });
    Q_EMIT pConfiguration->configurationLoadedForCharacter();
    EXPECT_EQ(lastChange().questIds(), (std::vector<quint16> { 40, 7 }));

    // Another session's configuration no longer reaches the controller.
    m_Controller.setGameSession(nullptr);
    Q_EMIT pConfiguration->configurationLoadedForCharacter();
    // Still two: one action for each load while the session was attached, none for the load after
    // it was removed.
    EXPECT_EQ(m_Published.size(), 2u);
}

// The chosen quest line is the line, not its row: a new log that sorts it elsewhere keeps it chosen and shown by
// "show", and a log without it leaves nothing chosen.
TEST_F(QuestLogViewsTest, TheChosenLineStaysWithItsLineThroughANewLog)
{
    m_Controller.setGameSession(m_pSession);
    m_Window.show();
    m_Controller.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_OpenQuestLog));
    ASSERT_NE(m_Controller.dialogItem(), nullptr);
    QQuickItem* pList = zarno::qmlcomponents::findDescendantItem(m_Controller.dialogItem(), "questLineList");
    QQuickItem* pShow = zarno::qmlcomponents::findDescendantItem(m_Controller.dialogItem(), "showButton");
    ASSERT_NE(pList, nullptr);
    ASSERT_NE(pShow, nullptr);
    // The names of the lines whose rows look chosen.
    const auto chosenLines = [&] {
        QStringList Chosen;
        for (const int Row : testsupport::viewRowsShowing(
                 pList, m_Controller.questLines().size(), QStringLiteral("questLineHighlight"))) {
            Chosen << static_cast<zarno::questlog::TQmlQuestLine*>(m_Controller.questLines().at(Row))->questLineName();
        }
        return Chosen;
    };
    // Clicks the middle of the item. The position is mapped when called, so it is right even if
    // the item has moved since the last click.
    const auto click = [this](QQuickItem* pItem) {
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    };

    m_pSession->handler().handleQuestLogMessage(
        questLogOf({ { 3, "The Salt Road", false }, { 9, "Emberfall", false }, { 4, "ashen vale", false } }));
    EXPECT_EQ(chosenLines(), QStringList());
    EXPECT_FALSE(pShow->isEnabled());
    ASSERT_NE(testsupport::viewRowItem(pList, 1), nullptr);
    click(testsupport::viewRowItem(pList, 1));
    EXPECT_EQ(chosenLines(), QStringList { "The Salt Road" });

    // A new line sorts before it.
    m_pSession->handler().handleQuestLogMessage(questLogOf({ { 3, "The Salt Road", false }, { 9, "Emberfall", false },
        { 4, "ashen vale", false }, { 5, "Dunmere", false } }));
    EXPECT_EQ(chosenLines(), QStringList { "The Salt Road" });
    ASSERT_TRUE(pShow->isEnabled());
    click(pShow);
    EXPECT_EQ(m_RequestedLines, std::vector<quint32> { 3 });
    // "Show" led to the details; this goes back to the list, whose rows the next checks look at.
    m_Controller.dialogItem()->setProperty("detailsShown", false);

    m_pSession->handler().handleQuestLogMessage(questLogOf({ { 9, "Emberfall", false }, { 4, "ashen vale", false } }));
    EXPECT_EQ(chosenLines(), QStringList());
    EXPECT_FALSE(pShow->isEnabled());
    m_pSession->handler().handleQuestLogMessage(
        questLogOf({ { 3, "The Salt Road", false }, { 9, "Emberfall", false }, { 4, "ashen vale", false } }));
    EXPECT_EQ(chosenLines(), QStringList()) << "a line that left and came back was not picked again";
}

namespace {

// Adds a tracker widget to the quest log fixture. Its actions go into the same m_Published, so
// lastChange() works for it as well; m_Controller gets no session in these tests.
class QuestTrackerTest : public QuestLogViewsTest
{
protected:
    void SetUp() override
    {
        // The base set-up comes first because it sizes the window, sets the clock and installs the
        // menu that the tracker uses.
        QuestLogViewsTest::SetUp();
        m_pTracker = std::make_unique<TQuestTrackerWidgetController>(m_Window.contentItem(), &m_Engine);
        QObject::connect(m_pTracker.get(), &TQuestTrackerWidgetController::publishGameAction,
            [this](const std::shared_ptr<zarno::input::IGameAction>& pAction) { m_Published.push_back(pAction); });
    }
    void TearDown() override
    {
        // The tracker goes first, while the session, the window and the global menu are still
        // there.
        m_pTracker.reset();
        QuestLogViewsTest::TearDown();
    }

    // Each description contains its part name, so the list shows the order of the entries.
    QStringList shownDescriptions() const
    {
        return questLogNamesOf<zarno::gamewindow::TQuestTrackerInfo>(
            m_pTracker->questTrackerList(), &zarno::gamewindow::TQuestTrackerInfo::description);
    }
    // Row is the position after sorting and must exist in the list.
    bool entryUpdated(int Row) const
    {
        return static_cast<zarno::gamewindow::TQuestTrackerInfo*>(m_pTracker->questTrackerList().at(Row))->updated();
    }

    std::unique_ptr<TQuestTrackerWidgetController> m_pTracker;
};

} // namespace

// Entries sort by quest line, then mission; an entry of a partial update has no line name, sorts first and is
// highlighted until the first periodic update more than 5,000 ms later.
TEST_F(QuestTrackerTest, EntriesSortAndAFreshUpdateIsHighlightedForFiveSeconds)
{
    // Handled before the tracker is connected, so connecting must pick up what the storage already
    // holds. Ferry and Shore share a quest line, which makes the mission name decide between them.
    m_pSession->handler().handleTrackedQuestflagsMessage(trackedOf(true, 1,
        { { 21, "The Salt Road", "Shore" }, { 11, "Emberfall", "Kindle" }, { 22, "The Salt Road", "Ferry" } }));
    m_pTracker->connectToGameSession(m_pSession);
    EXPECT_EQ(shownDescriptions(), QStringList({ "Kindle text", "Ferry text", "Shore text" }));
    EXPECT_FALSE(entryUpdated(0)) << "a complete list counts as old once the clock is past 5,000 ms";
    EXPECT_FALSE(m_pTracker->highlightPending());

    // A partial update: the three earlier entries stay and this one makes four. Its empty line
    // name sorts before "Emberfall", so it takes row 0.
    m_pSession->handler().handleTrackedQuestflagsMessage(trackedOf(false, 0, { { 31, "", "Wander" } }));
    ASSERT_EQ(m_pTracker->questTrackerList().size(), 4);
    const auto* pNew = static_cast<zarno::gamewindow::TQuestTrackerInfo*>(m_pTracker->questTrackerList().at(0));
    // The tooltip joins line name and mission with " / ", so an empty line name leaves the
    // separator at the front.
    EXPECT_EQ(pNew->tooltip(), QStringLiteral(" / Wander"));
    EXPECT_TRUE(pNew->updated());

    // Watches this one object. A count of 1 at the end shows that the entry was changed in place,
    // since a rebuilt list would hold a different object and leave the count at 0.
    QSignalSpy Changed(pNew, &zarno::gamewindow::TQuestTrackerInfo::updatedChanged);
    // The update arrived at 100,000 ms. At 105,000 its age is exactly 5,000 and it stays
    // highlighted; at 105,001 it is over the limit. Moving the clock is not enough, as the state
    // is reworked in triggerUpdate().
    m_pClock->advanceMilliseconds(5000);
    m_pTracker->triggerUpdate();
    EXPECT_TRUE(entryUpdated(0)) << "exactly 5,000 ms is still fresh";
    m_pClock->advanceMilliseconds(1);
    m_pTracker->triggerUpdate();
    EXPECT_FALSE(entryUpdated(0));
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_FALSE(m_pTracker->highlightPending());
}

// A complete list is aged from clock zero, not from its arrival. Received at 4,000 it is fresh,
// and at 5,001 it is old, although only 1,001 ms have passed since it came.
TEST_F(QuestTrackerTest, ACompleteListIsFreshOnlyWhileTheClockReadsAtMostFiveSeconds)
{
    m_pClock->setMilliseconds(4000);
    m_pSession->handler().handleTrackedQuestflagsMessage(trackedOf(true, 1, { { 11, "Emberfall", "Kindle" } }));
    m_pTracker->connectToGameSession(m_pSession);
    EXPECT_TRUE(entryUpdated(0));
    m_pClock->setMilliseconds(5001);
    m_pTracker->triggerUpdate();
    EXPECT_FALSE(entryUpdated(0));
}

TEST_F(QuestTrackerTest, TheMenusRemoveOneOrAllAndOpenTheQuestLog)
{
    // Without a session no menu opens.
    m_pTracker->onShowContextMenuForQuestflag(11);
    EXPECT_FALSE(m_pMenu->hasEntries());
    m_pTracker->requestConfigurationContextMenu();
    EXPECT_FALSE(m_pMenu->hasEntries());

    // From here on the tracker has a session, and the same call that did nothing before fills the
    // menu.
    m_pTracker->connectToGameSession(m_pSession);
    m_pTracker->requestConfigurationContextMenu();
    ASSERT_EQ(m_pMenu->entries().size(), 2);
    EXPECT_EQ(m_pMenu->entries().at(0)->text(), qtTrId("quest_tracker_track_new"));
    EXPECT_EQ(m_pMenu->entries().at(1)->text(), qtTrId("quest_tracker_remove_all"));
    // Emitting the entry's signal stands for the user choosing it. Nothing is tracked in this
    // session, yet the action is still published, with an empty set.
    Q_EMIT m_pMenu->entries().at(1)->triggered();
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_TRUE(lastChange().questIds().empty()) << "with nothing tracked the set stays empty";
    EXPECT_EQ(lastChange().operation(), TChange::StopTracking);
    Q_EMIT m_pMenu->entries().at(0)->triggered();
    EXPECT_EQ(m_Published.back()->type(), zarno::input::GAMEACTION_OpenQuestLog);

    // Quest ids in the action have 16 bits: 65536 + 11 = 65547 is cut down to 11. The entry is
    // offered although no flag is tracked here, so the menu does not depend on the flag being in
    // the list.
    m_pTracker->onShowContextMenuForQuestflag(65536 + 11);
    // One entry, not three: opening this menu replaces the two entries of the previous one.
    ASSERT_EQ(m_pMenu->entries().size(), 1);
    EXPECT_EQ(m_pMenu->entries().at(0)->text(), qtTrId("quest_tracker_remove_tracked"));
    Q_EMIT m_pMenu->entries().at(0)->triggered();
    EXPECT_EQ(lastChange().questIds(), std::vector<quint16> { 11 });
    EXPECT_EQ(lastChange().operation(), TChange::StopTracking);
}
