/*
 * Runs a real TSidebarManager with its QML sidebars in a test window and checks it from outside,
 * by sidebar ids, widget and panel identifiers, heights, signal counts and positions in the scene.
 * SidebarManagerTest builds a fresh manager for each test. Some tests call the manager or a
 * controller directly; the last ones show the window and send mouse events to it, so that QML
 * itself decides what a drag does. Delayed announcements run on the bench's clock: a test advances
 * m_pClock and then lets events run, because the manager notices the new time only there.
 */
#include "TSidebarTestBench.h"

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "qmlcomponents/ComponentCreation.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "support/EventLoop.h"
#include "support/PointerMoves.h"

#include <QMouseEvent>
#include <QQmlComponent>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using zarno::gamewindow::ESidebarPosition;
using zarno::gamewindow::TSidebarController;
using zarno::gamewindow::TSidebarID;
using zarno::gamewindow::TSidebarManager;
using zarno::gamewindow::TSidebarPanelControllerBase;
using zarno::gamewindow::TSidebarWidgetControllerBase;

namespace {

// The keys of the manager's sidebars in the order it iterates them. Right sidebars count from 0
// and left ones from 100, so one right and two left sidebars give 0, 100, 101.
std::vector<int> sidebarIds(const TSidebarManager& Manager)
{
    std::vector<int> Ids;
    for (const auto& Entry : Manager.sidebars()) {
        Ids.push_back(Entry.first);
    }
    return Ids;
}

class SidebarManagerTest : public SidebarBench
{
protected:
    void SetUp() override { createManager(); }

    // Button is the one that changes with this event, Held are those down after it: a press passes
    // left and left, a pull none and left, a release left and none. Events are processed before
    // returning, so the next step sees what this one caused.
    void mouse(QEvent::Type Type, QPointF Point, Qt::MouseButton Button, Qt::MouseButtons Held)
    {
        QMouseEvent Event(Type, Point, Point, m_Window.mapToGlobal(Point.toPoint()), Button, Held, Qt::NoModifier);
        QCoreApplication::sendEvent(&m_Window, &Event);
        QCoreApplication::processEvents();
    }

    // The sidebars as the game window shows them: the left one at the window's left edge, the map beside it, the
    // right one beyond, each drawn above the one before; one left sidebar is open.
    void showLikeTheGameWindow()
    {
        m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, 1);
        // With the map from x 200 to 540 and the right sidebar from 560 on, a test picks its
        // target by x alone: 60 is the left sidebar, 300 the map and 620 the right sidebar.
        m_RightPlaceholder.setX(560);
        QQmlComponent MapDocument(&m_Engine);
        MapDocument.setData(
            "import QtQuick 2.15\nRectangle { x: 200; width: 340; height: 600; color: 'black' }", QUrl());
        m_pMap.reset(qobject_cast<QQuickItem*>(MapDocument.create()));
        // A failed assertion leaves only this function, so callers wrap the call in
        // ASSERT_NO_FATAL_FAILURE to stop as well.
        ASSERT_NE(m_pMap, nullptr) << qPrintable(MapDocument.errorString());
        m_pMap->setParentItem(m_Window.contentItem());
        // stackAfter works only between siblings, so the map needs its parent first. As the newest
        // child the map would otherwise be drawn above the right sidebar too.
        m_RightPlaceholder.stackAfter(m_pMap.get());
        m_Window.resize(800, 600);
        m_Window.show();
        ASSERT_TRUE(testsupport::waitUntil([this] { return m_Window.isExposed(); }));
    }

    // The widget's header pressed and pulled through the points, past the drag threshold first.
    void pullHeader(const TTestSidebarWidget& Widget, const std::vector<QPointF>& Points)
    {
        // Taken anew at each call, because an earlier drag may have moved the row. The point lies
        // in the strip of 19 pixels that stays visible when a widget is minimized.
        const QPointF Header = Widget.widgetQuickItem()->mapToScene(QPointF(60, 8));
        mouse(QEvent::MouseMove, Header, Qt::NoButton, Qt::NoButton);
        mouse(QEvent::MouseButtonPress, Header, Qt::LeftButton, Qt::LeftButton);
        mouse(QEvent::MouseMove, Header + QPointF(0, 5), Qt::NoButton, Qt::LeftButton);
        for (const QPointF& Point : Points) {
            mouse(QEvent::MouseMove, Point, Qt::NoButton, Qt::LeftButton);
        }
    }
    // Separate from pullHeader, so that a test can look at the scene while the button is still
    // held.
    void release(QPointF Point) { mouse(QEvent::MouseButtonRelease, Point, Qt::LeftButton, Qt::NoButton); }

    // Owned here, because setParentItem sets only the visual parent. As a member of the derived
    // fixture it is destroyed before the window of SidebarBench.
    std::unique_ptr<QQuickItem> m_pMap;
};

TEST_F(SidebarManagerTest, StartsWithOneRightSidebarAndOpensAnotherFromAFullSidebarWidthOn)
{
    EXPECT_EQ(sidebarIds(*m_pManager), std::vector<int> { 0 });
    EXPECT_FALSE(m_pManager->canCloseRightSidebar());
    EXPECT_FALSE(m_pManager->canCloseLeftSidebar());
    EXPECT_EQ(m_RightManagerItem.property("controller").value<QObject*>(), m_pManager.get());
    EXPECT_EQ(m_LeftManagerItem.property("controller").value<QObject*>(), m_pManager.get());

    QSignalSpy OptionsChanged(m_pManager.get(), &TSidebarManager::sidebarMangerOptionsChanged);
    // Notifications is the running total. The signal follows the width and not the answer: 175
    // announces although opening stays impossible, the second 175 is no change, and 900 announces
    // although 176 already allowed opening.
    const struct
    {
        int UnusedWidth;
        bool CanOpen;
        int Notifications;
    } Steps[] = { { 0, false, 0 }, { 175, false, 1 }, { 175, false, 1 }, { 176, true, 2 }, { 900, true, 3 } };
    for (const auto& Step : Steps) {
        m_pManager->onUnusedWidthChanged(Step.UnusedWidth);
        EXPECT_EQ(m_pManager->canOpenSidebar(), Step.CanOpen) << Step.UnusedWidth;
        EXPECT_EQ(OptionsChanged.count(), Step.Notifications) << Step.UnusedWidth;
    }

    // The items outlive the manager, so its end must not leave them with a dangling controller.
    m_pManager.reset();
    EXPECT_EQ(m_RightManagerItem.property("controller").value<QObject*>(), nullptr);
}

TEST_F(SidebarManagerTest, LeftSidebarsCloseFromTheGameViewOutwardsAndTheFirstRightOneStays)
{
    QSignalSpy NumberChanged(m_pManager.get(), &TSidebarManager::numberOfSidebarsChanged);
    m_pManager->openAdditionalSidebar(QStringLiteral("LEFT"));
    m_pManager->openAdditionalSidebar(QStringLiteral("left"));
    EXPECT_EQ(sidebarIds(*m_pManager), (std::vector<int> { 0, 100, 101 }));
    EXPECT_TRUE(m_pManager->canCloseLeftSidebar());

    // The left sidebar closest to the game view is the one opened last, with the highest id: 101
    // goes before 100.
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("left"));
    EXPECT_EQ(sidebarIds(*m_pManager), (std::vector<int> { 0, 100 }));
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("Left"));
    EXPECT_EQ(sidebarIds(*m_pManager), std::vector<int> { 0 });
    // With no left sidebar open the call does nothing; it does not fall back to the right side.
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("left"));
    EXPECT_EQ(sidebarIds(*m_pManager), std::vector<int> { 0 });
    EXPECT_FALSE(m_pManager->canCloseLeftSidebar());

    // Every text but "left" means the right side.
    m_pManager->openAdditionalSidebar(QStringLiteral("links"));
    EXPECT_EQ(sidebarIds(*m_pManager), (std::vector<int> { 0, 1 }));
    EXPECT_TRUE(m_pManager->canCloseRightSidebar());
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    // The second call finds only sidebar 0, which cannot be closed.
    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    EXPECT_EQ(sidebarIds(*m_pManager), std::vector<int> { 0 });

    // The signal carries the total of both sides. Eight calls give six values: the left side goes
    // up to 2 and 3 and back to 2 and 1, the right side to 2 and back to 1, and the two calls that
    // found nothing to close stay silent.
    std::vector<size_t> Numbers;
    for (const QList<QVariant>& Emission : NumberChanged) {
        Numbers.push_back(Emission.at(0).value<size_t>());
    }
    EXPECT_EQ(Numbers, (std::vector<size_t> { 2, 3, 2, 1, 2, 1 }));
}

TEST_F(SidebarManagerTest, ValidIdsAreThoseOfOpenSidebars)
{
    m_pManager->setNumberOfSidebars(ESidebarPosition::RIGHT, 2);
    m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, 1);
    // Open are 0, 1 and 100. The invalid ids include the direct neighbours of both ranges, 2, 99
    // and 101, so a check against a single upper bound would fail here.
    const struct
    {
        TSidebarID SidebarId;
        bool Valid;
    } Cases[]
        = { { 0, true }, { 1, true }, { 100, true }, { 2, false }, { 99, false }, { 101, false }, { 255, false } };
    for (const auto& Case : Cases) {
        EXPECT_EQ(m_pManager->isValidSidebarId(Case.SidebarId), Case.Valid) << int(Case.SidebarId);
    }
}

TEST_F(SidebarManagerTest, SettingTheNumberOfSidebarsAnnouncesOnlyARealChangeOnce)
{
    QSignalSpy NumberChanged(m_pManager.get(), &TSidebarManager::numberOfSidebarsChanged);
    QSignalSpy OptionsChanged(m_pManager.get(), &TSidebarManager::sidebarMangerOptionsChanged);
    // Two sidebars open in one call, yet there is one signal, with 3 as the total because right
    // sidebar 0 counts too.
    m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, 2);
    EXPECT_EQ(sidebarIds(*m_pManager), (std::vector<int> { 0, 100, 101 }));
    ASSERT_EQ(NumberChanged.count(), 1);
    EXPECT_EQ(NumberChanged.at(0).at(0).value<size_t>(), 3U);
    EXPECT_EQ(OptionsChanged.count(), 1);

    m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, 2);
    EXPECT_EQ(NumberChanged.count(), 1);
    EXPECT_EQ(OptionsChanged.count(), 1);

    // Closing several at once is one change as well.
    m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, 0);
    EXPECT_EQ(sidebarIds(*m_pManager), std::vector<int> { 0 });
    EXPECT_EQ(NumberChanged.count(), 2);
}

TEST_F(SidebarManagerTest, AWidgetWithoutAPlaceGoesToTheFirstSidebarWithRoomElseNextToTheGameView)
{
    // Right sidebars are 200 pixels high and left ones 400: a widget of 300 fits only on the left.
    m_pManager.reset();
    // The old manager is gone by now. Without the reset, createManager would construct the new one
    // on the same items first and destroy the old one only in the assignment.
    createManager(200, 400);
    m_pManager->setNumberOfSidebars(ESidebarPosition::RIGHT, 2);
    // The right side is searched first, so 150 goes to 0 although 100 has room too. A height of
    // 500 fits nowhere and goes next to the game view, which is the highest id of a side: 101
    // while left sidebars are open, else 1.
    const struct
    {
        const char* pName;
        uint8_t LeftCount;
        int NeededHeight;
        TSidebarID Expected;
    } Cases[] = {
        { "room on the left", 2, 300, 100 },
        { "room on the right", 2, 150, 0 },
        { "no room, left sidebars open", 2, 500, 101 },
        { "no room, no left sidebar", 0, 500, 1 },
    };
    for (const auto& Case : Cases) {
        m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, Case.LeftCount);
        TTestSidebarWidget& Widget = createWidget();
        Widget.setInitialHeight(Case.NeededHeight);
        m_pManager->addWidgetToFreeSidebar(&Widget);
        EXPECT_EQ(int(Widget.sidebarId()), int(Case.Expected)) << Case.pName;
        EXPECT_TRUE(Widget.isShownIn(sidebar(Case.Expected))) << Case.pName;
        // Out again, so that every case finds the sidebars empty.
        sidebar(Case.Expected).removeWidget(&Widget);
    }

    // A missing or closed sidebar also means the first one with room.
    TTestSidebarWidget& Widget = createWidget();
    // After the last case only 0 and 1 are open, so 7 names no sidebar.
    m_pManager->addWidgetToSidebar(7, &Widget);
    EXPECT_EQ(int(Widget.sidebarId()), 0);
}

TEST_F(SidebarManagerTest, WhileAWidgetIsDraggedOnlyTheOtherSidebarsAcceptIt)
{
    m_pManager->setNumberOfSidebars(ESidebarPosition::RIGHT, 2);
    m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, 1);
    TTestSidebarWidget& Widget = addWidget(0, 57);
    QSignalSpy SidebarZeroChanged(&sidebar(0), &TSidebarController::acceptsWidgetDropsChanged);
    QSignalSpy SidebarOneChanged(&sidebar(1), &TSidebarController::acceptsWidgetDropsChanged);

    Widget.onSetDragActive(true);
    EXPECT_FALSE(sidebar(0).acceptsWidgetDrops());
    EXPECT_TRUE(sidebar(1).acceptsWidgetDrops());
    EXPECT_TRUE(sidebar(100).acceptsWidgetDrops());
    // The QML item has to follow the controller, since the drop is handled in the document.
    EXPECT_TRUE(sidebar(100).sidebarQuickItem()->property("acceptsWidgetDrops").toBool());

    Widget.onSetDragActive(false);
    for (TSidebarID SidebarId : { 0, 1, 100 }) {
        EXPECT_FALSE(sidebar(SidebarId).acceptsWidgetDrops()) << int(SidebarId);
    }
    // Sidebar 0 holds the dragged widget and refuses it before, during and after the drag, so
    // nothing changes there. Sidebar 1 goes to true and back to false, which makes two signals.
    EXPECT_EQ(SidebarZeroChanged.count(), 0);
    EXPECT_EQ(SidebarOneChanged.count(), 2);
}

TEST_F(SidebarManagerTest, AMovedWidgetGoesToTheEndOfItsTargetWithItsHeightAndState)
{
    m_pManager->setNumberOfSidebars(ESidebarPosition::LEFT, 1);
    TTestSidebarWidget& First = addWidget(0, 150);
    TTestSidebarWidget& Second = addWidget(0, 80);
    ASSERT_EQ(First.identifier(), 1);

    // Onto its own sidebar: behind the other one, as high as before.
    First.onRequestMoveToSidebar(0);
    EXPECT_EQ(int(First.sidebarId()), 0);
    // A move to the end hands out a new identifier past the highest one: Second has 2, so First
    // gets 3 and its old 1 stays unused. Identifiers give the order of the rows, not their index.
    EXPECT_EQ(First.identifier(), 3);
    EXPECT_EQ(First.height(), 150);
    EXPECT_EQ(heightsIn(0), (std::vector<int> { 80, 150 }));

    // Nowhere: it stays.
    First.onRequestMoveToSidebar(5);
    EXPECT_EQ(int(First.sidebarId()), 0);
    EXPECT_EQ(First.identifier(), 3);

    // Minimized into another sidebar: still minimized there, and it comes back as high as it was.
    Second.minimize();
    Second.onRequestMoveToSidebar(100);
    EXPECT_TRUE(Second.isShownIn(sidebar(100)));
    EXPECT_FALSE(Second.isMaximized());
    // Only the frame of 19 pixels shows; the 61 pixels of content have to survive the move for the
    // 80 below.
    EXPECT_EQ(Second.height(), 19);
    Second.maximize();
    EXPECT_EQ(Second.height(), 80);
}

TEST_F(SidebarManagerTest, ClosingASidebarClosesItsWidgetsAndLetsTheRestSaveOnceLater)
{
    m_pManager->setNumberOfSidebars(ESidebarPosition::RIGHT, 2);
    TTestSidebarWidget& Widget = addWidget(1, 100);
    TTestSidebarWidget& Staying = addWidget(0, 100);
    QSignalSpy WidgetClosed(&Widget, &TSidebarWidgetControllerBase::widgetClosed);
    QSignalSpy ConfigurationChanged(m_pManager.get(), &TSidebarManager::widgetConfigurationChanged);

    m_pManager->closeSidebarClosestToGamewindow(QStringLiteral("right"));
    // At least one signal is required; the exact number is left open.
    EXPECT_GE(WidgetClosed.count(), 1);
    EXPECT_EQ(Widget.widgetQuickItem()->parentItem(), nullptr);
    EXPECT_TRUE(Staying.isShownIn(sidebar(0)));

    // A second change within the delay. Together with the closed sidebar it must lead to a single
    // announcement.
    Staying.onRequestMoveToSidebar(0);
    EXPECT_EQ(ConfigurationChanged.count(), 0);
    // The manager looks at its clock while the events run: the announcement waits for the delay on it.
    m_pClock->advanceMilliseconds(99);
    // The 30 ms are real time, in which an announcement that came too early would show up. The
    // delay itself is 100 ms on the test clock: nothing at 99, due with the next one.
    testsupport::processEventsFor(30);
    EXPECT_EQ(ConfigurationChanged.count(), 0);
    m_pClock->advanceMilliseconds(1);
    ASSERT_TRUE(testsupport::waitUntil([&ConfigurationChanged] { return ConfigurationChanged.count() > 0; }));
    // Far beyond a second delay, so an announcement queued for each change would be counted here.
    m_pClock->advanceMilliseconds(500);
    testsupport::processEventsFor(30);
    EXPECT_EQ(ConfigurationChanged.count(), 1);
}

// A panel with a height given by the test, so that row positions can be worked out. It is created
// without a parent item and gets one when addPanel puts it into the upper pane of the first
// sidebar.
class TTestPanel : public TSidebarPanelControllerBase
{
public:
    TTestPanel(QQmlEngine* pEngine, int Height)
    {
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoSidebarPanel.qml")), pEngine, nullptr, nullptr);
        pItem->setHeight(Height);
        setPanelQuickItem(pItem);
    }
};

TEST_F(SidebarManagerTest, PanelsGoIntoTheFirstSidebarInTheOrderAsked)
{
    TTestPanel Minimap(&m_Engine, 100);
    TTestPanel Inventory(&m_Engine, 150);
    QSignalSpy PanelConfigurationChanged(m_pManager.get(), &TSidebarManager::panelConfigurationChanged);
    m_pManager->addPanel(&Minimap);
    m_pManager->addPanel(&Inventory);
    EXPECT_EQ(Minimap.panelQuickItem()->parentItem(), sidebar(0).upperPane());
    EXPECT_EQ(Minimap.identifier(), 1);
    EXPECT_EQ(Inventory.identifier(), 2);
    // Rows follow each other without a gap, so the second panel starts at the height of the first.
    EXPECT_EQ(Inventory.panelQuickItem()->y(), 100);
    // The panels take their height from the widgets' room.
    EXPECT_EQ(sidebar(0).remainingHeight(), 600 - 250 - 4);

    m_pManager->movePanelToEnd(&Minimap);
    // As with widgets, the end of the column is a new identifier after the highest: 2 is taken, so
    // Minimap gets 3. Inventory moves up to 0 and Minimap starts below its 150 pixels.
    EXPECT_EQ(Minimap.identifier(), 3);
    EXPECT_EQ(Inventory.panelQuickItem()->y(), 0);
    EXPECT_EQ(Minimap.panelQuickItem()->y(), 150);
    m_pClock->advanceMilliseconds(100);
    ASSERT_TRUE(testsupport::waitUntil([&PanelConfigurationChanged] { return PanelConfigurationChanged.count() > 0; }));
    // Two additions and one move fall within one delay and are announced together.
    EXPECT_EQ(PanelConfigurationChanged.count(), 1);
}

TEST_F(SidebarManagerTest, TheButtonColumnOpensAndClosesSidebarsOfItsSide)
{
    QQuickItem* pColumn = zarno::qmlcomponents::createQuickItemFromUrl(
        QUrl(QStringLiteral("qrc:/qml/SidebarManager.qml")), &m_Engine, m_Window.contentItem(), &m_Window);
    // The column passes its side on to the manager, so its buttons open 100 and 101 here and never
    // touch right sidebar 0.
    pColumn->setProperty("position", QStringLiteral("left"));
    pColumn->setProperty("controller", QVariant::fromValue(static_cast<QObject*>(m_pManager.get())));
    QQuickItem* pAdd = zarno::qmlcomponents::findDescendantItem(pColumn, QStringLiteral("addSidebarButton"));
    QQuickItem* pRemove = zarno::qmlcomponents::findDescendantItem(pColumn, QStringLiteral("removeSidebarButton"));
    ASSERT_NE(pAdd, nullptr);
    ASSERT_NE(pRemove, nullptr);

    // Without a translation the tooltips read as their ids.
    EXPECT_FALSE(pAdd->property("active").toBool());
    EXPECT_EQ(pAdd->property("tooltip").toString(), QStringLiteral("sidebar_manager_add_not_possible_tooltip"));
    EXPECT_EQ(pRemove->property("tooltip").toString(), QStringLiteral("sidebar_manager_remove_not_possible_tooltip"));
    // 176 is the smallest unused width that allows another sidebar.
    m_pManager->onUnusedWidthChanged(176);
    EXPECT_TRUE(pAdd->property("active").toBool());
    EXPECT_EQ(pAdd->property("tooltip").toString(), QStringLiteral("sidebar_manager_add_tooltip"));

    // Emitting the signal skips the pointer, so the window need not be shown yet.
    QMetaObject::invokeMethod(pAdd, "clicked");
    EXPECT_EQ(sidebarIds(*m_pManager), (std::vector<int> { 0, 100 }));
    EXPECT_TRUE(pRemove->property("active").toBool());
    EXPECT_EQ(pRemove->property("tooltip").toString(), QStringLiteral("sidebar_manager_remove_tooltip"));
    QMetaObject::invokeMethod(pRemove, "clicked");
    EXPECT_EQ(sidebarIds(*m_pManager), std::vector<int> { 0 });

    // The remove button stays in place for the next sidebar: a double click on it closes one.
    m_pManager->onUnusedWidthChanged(600);
    QMetaObject::invokeMethod(pAdd, "clicked");
    QMetaObject::invokeMethod(pAdd, "clicked");
    ASSERT_EQ(sidebarIds(*m_pManager).size(), 3U);
    // From here on real clicks are sent. They need an exposed window and a column laid out in it,
    // since the positions of the buttons are mapped to the scene.
    pColumn->setHeight(300);
    m_Window.resize(100, 300);
    m_Window.show();
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_Window.isExposed(); }));
    testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pRemove->mapToScene(QPointF(pRemove->width() / 2, pRemove->height() / 2)).toPoint());
    // Three were open, and both presses hit the button, yet only one sidebar closes.
    EXPECT_EQ(sidebarIds(*m_pManager).size(), 2U);
    // Each click on the add button opens one more: a double click opens two.
    testsupport::heldDoubleClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
        pAdd->mapToScene(QPointF(pAdd->width() / 2, pAdd->height() / 2)).toPoint());
    EXPECT_EQ(sidebarIds(*m_pManager).size(), 4U);
    QQuickItem* pLenshelp = zarno::qmlcomponents::findDescendantItem(pColumn, QStringLiteral("sidebarManagerLenshelp"));
    ASSERT_NE(pLenshelp, nullptr);
    EXPECT_EQ(pLenshelp->property("caption").toString(), QStringLiteral("sidebar_manager_lenshelp_caption"));
    // Deleted while the manager and the window it refers to still exist.
    delete pColumn;
}

// Given a widget in the left sidebar and the map beside it, drawn above that sidebar as in the game window, when the
// widget is dragged by its header over the map, then it is drawn above the map; dropped on the right sidebar it moves
// there and is drawn in its row again.
TEST_F(SidebarManagerTest, AWidgetDraggedFromTheLeftSidebarPassesAboveTheMap)
{
    ASSERT_NO_FATAL_FAILURE(showLikeTheGameWindow());
    TTestSidebarWidget& Widget = addWidget(100, 120);
    QQuickItem* pFace
        = zarno::qmlcomponents::findDescendantItem(Widget.widgetQuickItem(), QStringLiteral("widgetFace"));
    ASSERT_NE(pFace, nullptr);
    const QPointF OverMap(300, 50);
    // The first point is still inside the left sidebar, so the drag is under way before the
    // pointer crosses to the map.
    pullHeader(Widget, { QPointF(100, 13), OverMap });
    // The header was gripped at (60, 8) of the face, and that same point has to lie under the
    // pointer now.
    EXPECT_EQ(pFace->mapToScene(QPointF(60, 8)), OverMap) << "the face follows the pointer";
    // What is drawn at a point of the face over the map: the topmost rectangle there, in the scene's drawing order.
    QQuickItem* pTop = zarno::qmlcomponents::findTopmostItemOfClass(
        OverMap + QPointF(20, 50), m_Window.contentItem()->childItems(), "QQuickRectangle");
    ASSERT_NE(pTop, nullptr);
    EXPECT_NE(pTop, m_pMap.get()) << "the map is drawn over the widget";
    EXPECT_TRUE(pFace->isAncestorOf(pTop)) << "drawn above the map";
    // During the drag the face hangs below the game window item, whose z of 1000 lifts it above
    // sidebars and map. Its row stays behind in the sidebar.
    EXPECT_EQ(pFace->parentItem(), &m_GameWindowItem);

    const QPointF OverRightSidebar(620, 50);
    // The pointer enters the target before the button goes up, so the sidebar already knows of the
    // drag when the drop comes.
    mouse(QEvent::MouseMove, OverRightSidebar, Qt::NoButton, Qt::LeftButton);
    release(OverRightSidebar);
    EXPECT_TRUE(Widget.isShownIn(sidebar(0)));
    EXPECT_EQ(pFace->parentItem(), Widget.widgetQuickItem()) << "back in its row";
    EXPECT_EQ(pFace->position(), QPointF(0, 0));
}

// Given widgets dragged by their headers, then a widget pulled over the far half of the one below it takes that row,
// and a widget of the right sidebar, which is drawn above the left one, drops into the left sidebar: the dragged
// widget's own row, under the pointer all the way, lets the drag through.
TEST_F(SidebarManagerTest, AWidgetPulledByItsHeaderSwapsRowsOrChangesSidebarsWhicheverIsDrawnAbove)
{
    ASSERT_NO_FATAL_FAILURE(showLikeTheGameWindow());
    TTestSidebarWidget& Upper = addWidget(0, 60);
    TTestSidebarWidget& Lower = addWidget(0, 60);
    const QPointF Start = Upper.widgetQuickItem()->mapToScene(QPointF(60, 8));
    std::vector<QPointF> Down;
    // Small steps, as a hand would pull. The pointer starts 8 pixels below the top of Upper; Lower
    // covers 60 to 120 and its far half begins at 90, so the swap is due in the last steps, and
    // the end at 118 is still on that row.
    for (int Step = 10; Step <= 110; Step += 10) {
        Down.push_back(Start + QPointF(0, Step));
    }
    pullHeader(Upper, Down);
    release(Down.back());
    EXPECT_EQ(Upper.identifier(), 2) << "the pulled widget takes the lower row";
    // Neighbours exchange their identifiers, unlike a move to the end, which would have given
    // Upper a 3.
    EXPECT_EQ(Lower.identifier(), 1);

    const QPointF OverLeftSidebar(60, 50);
    // Lower is in the top row now. It crosses the map in two steps before it reaches the left
    // sidebar.
    pullHeader(Lower, { QPointF(500, 50), QPointF(300, 50), OverLeftSidebar });
    release(OverLeftSidebar);
    EXPECT_TRUE(Lower.isShownIn(sidebar(100))) << "dropped into the left sidebar";
    EXPECT_TRUE(Upper.isShownIn(sidebar(0)));
}

} // namespace
