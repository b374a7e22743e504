#include "TSidebarTestBench.h"

#include "gamewindow/sidebars/TSidebarPanelControllerBase.h"
#include "qmlcomponents/ComponentCreation.h"

#include <QSignalSpy>
#include <QTest>

using zarno::gamewindow::TSidebarPanelControllerBase;

namespace {

// Every sidebar of these tests is 400 pixels high.
class SidebarFittingTest : public SidebarBench
{
protected:
    void SetUp() override { createManager(400, 400); }

    QQuickItem* widgetPane() const { return sidebar(0).lowerPane(); }
    void setSidebarHeight(int Height) { sidebar(0).sidebarQuickItem()->setProperty("implicitHeight", Height); }
    static int call(TTestSidebarWidget& Widget, const char* pFunction, int Amount)
    {
        return callQml(Widget.widgetQuickItem(), pFunction, { Amount }).toInt();
    }
    QObject* sidebarTimer(const char* pName) const
    {
        return sidebar(0).sidebarQuickItem()->findChild<QObject*>(QLatin1String(pName));
    }
    // Runs a running timer of the document now instead of waiting for it; false when it was not running.
    static bool fireTimer(QObject* pTimer)
    {
        if (!pTimer->property("running").toBool()) {
            return false;
        }
        pTimer->setProperty("running", false);
        return QMetaObject::invokeMethod(pTimer, "triggered");
    }
};

TEST_F(SidebarFittingTest, APlainWidgetIsFiftySevenHighAndNineteenMinimized)
{
    TTestSidebarWidget& Widget = createWidget();
    m_pManager->addWidget(0, &Widget);
    EXPECT_EQ(Widget.height(), 57);
    EXPECT_EQ(Widget.maximizedContentHeight(), 38);
    Widget.minimize();
    EXPECT_EQ(Widget.height(), 19);
    EXPECT_EQ(Widget.maximizedContentHeight(), 38);
    Widget.maximize();
    EXPECT_EQ(Widget.height(), 57);
}

TEST_F(SidebarFittingTest, AMinimizedWidgetComesBackAsHighAsTheSidebarAllows)
{
    const struct
    {
        const char* pName;
        int OtherHeight;
        int Expected;
    } Cases[] = {
        { "room enough", 0, 200 },
        // 81 free: the widget gives up what it can of its own 200 before anybody else is touched.
        { "a tall neighbour", 300, 100 },
    };
    for (const auto& Case : Cases) {
        m_Widgets.clear();
        TTestSidebarWidget& Widget = addWidget(0, 200);
        Widget.minimize();
        EXPECT_EQ(call(Widget, "tryShrink", 50), 50) << Case.pName;
        EXPECT_EQ(Widget.height(), 19) << Case.pName;
        if (Case.OtherHeight > 0) {
            addWidget(0, Case.OtherHeight);
        }
        Widget.maximize();
        EXPECT_EQ(Widget.height(), Case.Expected) << Case.pName;
        EXPECT_EQ(heightsIn(0).back(), Case.OtherHeight > 0 ? Case.OtherHeight : Case.Expected) << Case.pName;
    }
}

TEST_F(SidebarFittingTest, AManualResizeStopsAtTheMinimumAndTakesFromTheWidgetsBelowLowestFirst)
{
    TTestSidebarWidget& Top = addWidget(0, 100);
    addWidget(0, 100);
    addWidget(0, 100);
    const struct
    {
        int Requested;
        std::vector<int> Expected;
    } Steps[] = {
        // The 100 free pixels first, then the lowest widget down to its minimum, then the next.
        { 250, { 250, 93, 57 } },
        // Nothing is left to take: the widget grows by what it got.
        { 400, { 286, 57, 57 } },
        // Shrinking hands the freed height to the widgets below, the lowest first.
        { 0, { 57, 57, 286 } },
    };
    callQml(Top.widgetQuickItem(), "beginManualResize");
    for (const auto& Step : Steps) {
        callQml(Top.widgetQuickItem(), "manualResizeTo", { Step.Requested });
        EXPECT_EQ(heightsIn(0), Step.Expected) << Step.Requested;
    }

    // A maximum below the minimum makes the widget fixed.
    Top.setMaxContentHeight(20);
    EXPECT_FALSE(Top.widgetQuickItem()->property("resizable").toBool());
}

TEST_F(SidebarFittingTest, ALowerWindowShrinksTheLowestWidgetsThenClosesThemGoingUpwards)
{
    const struct
    {
        const char* pName;
        std::vector<int> Heights;
        bool LowestMinimized;
        std::vector<int> Expected;
    } Cases[] = {
        // 30 of the 100 pixels were free; the lowest widget gives the other 70.
        { "lowest shrinks", { 100, 100, 170 }, false, { 100, 100, 100 } },
        { "lowest closes, the next one gives the rest", { 150, 163, 57 }, false, { 150, 150 } },
        { "a minimized widget is closed, not shrunk", { 150, 201, 100 }, true, { 150, 150 } },
    };
    for (const auto& Case : Cases) {
        m_Widgets.clear();
        setSidebarHeight(400);
        for (int Height : Case.Heights) {
            addWidget(0, Height);
        }
        TTestSidebarWidget& Lowest = *m_Widgets.back();
        if (Case.LowestMinimized) {
            Lowest.minimize();
        }
        setSidebarHeight(300);
        EXPECT_EQ(heightsIn(0), Case.Expected) << Case.pName;
        EXPECT_EQ(Lowest.Closes, Case.Expected.size() < Case.Heights.size() ? 1 : 0) << Case.pName;
    }
}

// While the client places the window, a height the window only passes through closes nothing; 50 ms after the checks
// are switched on again the sidebar fits its widgets to the height the window ended with.
TEST_F(SidebarFittingTest, WhileTheWindowIsPlacedTheBoundsChecksWaitAndThenFitTheFinalHeight)
{
    const struct
    {
        int FinalHeight;
        std::vector<int> Expected;
    } Cases[] = {
        { 350, { 100, 100, 100 } },
        // 50 too many: the lowest widget gives 43 down to its minimum and then closes.
        { 250, { 100, 100 } },
    };
    QQuickItem* pSidebar = sidebar(0).sidebarQuickItem();
    QObject* pCheck = sidebarTimer("boundsCheckTimer");
    QObject* pResume = sidebarTimer("boundsCheckResumeTimer");
    ASSERT_NE(pCheck, nullptr);
    ASSERT_NE(pResume, nullptr);
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.FinalHeight);
        m_Widgets.clear();
        setSidebarHeight(400);
        for (int Row = 0; Row < 3; ++Row) {
            addWidget(0, 100);
        }
        // A check asked for just before stops at once with the others.
        Q_EMIT sidebar(0).checkBounds();
        ASSERT_TRUE(pCheck->property("running").toBool());
        pSidebar->setProperty("triggerCheckBoundsEnabled", false);
        EXPECT_FALSE(pCheck->property("running").toBool());

        setSidebarHeight(200);
        Q_EMIT sidebar(0).checkBounds();
        EXPECT_FALSE(pCheck->property("running").toBool());
        EXPECT_EQ(heightsIn(0), (std::vector<int> { 100, 100, 100 }));
        setSidebarHeight(Case.FinalHeight);

        pSidebar->setProperty("triggerCheckBoundsEnabled", true);
        EXPECT_EQ(pResume->property("interval").toInt(), 50);
        Q_EMIT sidebar(0).checkBounds();
        EXPECT_FALSE(pCheck->property("running").toBool()) << "not before the 50 ms";
        ASSERT_TRUE(fireTimer(pResume));
        ASSERT_TRUE(fireTimer(pCheck)) << "the check that waited";
        EXPECT_EQ(heightsIn(0), Case.Expected);
    }
}

class TFixedPanel : public TSidebarPanelControllerBase
{
public:
    TFixedPanel(QQmlEngine* pEngine, int Height)
    {
        QQuickItem* pItem = zarno::qmlcomponents::createQuickItemFromUrl(
            QUrl(QStringLiteral("qrc:/qmlcomponents/ZarnoSidebarPanel.qml")), pEngine, nullptr, nullptr);
        pItem->setHeight(Height);
        setPanelQuickItem(pItem);
    }
};

TEST_F(SidebarFittingTest, TheBoundsCheckTakesAGrownPanePaneFromTheWidgetsButNeverFromThePanels)
{
    addWidget(0, 200);
    addWidget(0, 180);
    TFixedPanel Panel(&m_Engine, 60);
    m_pManager->addPanel(&Panel);
    // The panel pane with its frame takes 64 pixels; 20 were free.
    QTRY_COMPARE(heightsIn(0), (std::vector<int> { 200, 136 }));
    EXPECT_EQ(Panel.panelQuickItem()->height(), 60);

    Q_EMIT sidebar(0).checkBounds();
    QTest::qWait(20);
    EXPECT_EQ(heightsIn(0), (std::vector<int> { 200, 136 }));
}

TEST_F(SidebarFittingTest, AnEnteringWidgetKeepsItsHeightWhenItFitsAndOtherwiseGivesUpItsOwnRoomFirst)
{
    const struct
    {
        const char* pName;
        std::vector<int> Present;
        int Entering;
        std::vector<int> Expected;
        int ClosedRows;
    } Cases[] = {
        { "fits", { 200 }, 100, { 200, 100 }, 0 },
        { "its own room is enough", { 200, 100 }, 150, { 200, 100, 100 }, 0 },
        // 50 missing, 43 of its own: the widget above gives 7, then the newcomer the rest.
        { "the others give what it cannot", { 200, 150 }, 100, { 200, 143, 57 }, 0 },
        // The lowest widget is at its minimum and closes; what that frees the newcomer keeps.
        { "the lowest closes", { 300, 57 }, 80, { 300, 80 }, 1 },
    };
    for (const auto& Case : Cases) {
        m_Widgets.clear();
        for (int Height : Case.Present) {
            addWidget(0, Height);
        }
        addWidget(0, Case.Entering);
        EXPECT_EQ(heightsIn(0), Case.Expected) << Case.pName;
        int Closes = 0;
        for (const std::unique_ptr<TTestSidebarWidget>& pWidget : m_Widgets) {
            Closes += pWidget->Closes;
        }
        EXPECT_EQ(Closes, Case.ClosedRows) << Case.pName;
    }
}

TEST_F(SidebarFittingTest, NeighboursSwapOnlyAtTheFarHalfAndAFreeDragSwapsOverDistance)
{
    TFixedPanel First(&m_Engine, 40);
    TFixedPanel Second(&m_Engine, 40);
    TFixedPanel Third(&m_Engine, 40);
    for (TFixedPanel* pPanel : { &First, &Second, &Third }) {
        m_pManager->addPanel(pPanel);
    }
    QSignalSpy SecondMoved(&Second, &TSidebarPanelControllerBase::positionInSidebarChanged);
    const auto dragPanel = [this](TFixedPanel& Dragged, TFixedPanel& Entered, bool UpperHalf) {
        return callQml(sidebar(0).upperPane(), "swapOnDragOverHalf",
            { QVariant::fromValue<QObject*>(Dragged.panelQuickItem()),
                QVariant::fromValue<QObject*>(Entered.panelQuickItem()), UpperHalf })
            .toBool();
    };
    // The near half of the panel below is no reason to swap; its far half is.
    EXPECT_FALSE(dragPanel(First, Second, true));
    EXPECT_EQ(First.identifier(), 1);
    EXPECT_TRUE(dragPanel(First, Second, false));
    EXPECT_EQ(First.identifier(), 2);
    EXPECT_EQ(Second.identifier(), 1);
    EXPECT_EQ(SecondMoved.count(), 1);
    EXPECT_EQ(First.panelQuickItem()->property("layoutY").toInt(), 40);
    // Panels never leave their column: one that is no neighbour never swaps.
    EXPECT_FALSE(dragPanel(Second, Third, false));

    TTestSidebarWidget& Upper = addWidget(0, 60);
    addWidget(0, 60);
    TTestSidebarWidget& Lower = addWidget(0, 60);
    const auto dragWidget = [this](TTestSidebarWidget& Dragged, TTestSidebarWidget& Entered, bool FreeDrag) {
        return callQml(widgetPane(), "swapOnDragOverHalf",
            { QVariant::fromValue<QObject*>(Dragged.widgetQuickItem()),
                QVariant::fromValue<QObject*>(Entered.widgetQuickItem()), false, FreeDrag })
            .toBool();
    };
    EXPECT_FALSE(dragWidget(Upper, Lower, false));
    EXPECT_TRUE(dragWidget(Upper, Lower, true));
    EXPECT_EQ(Upper.identifier(), 3);
    EXPECT_EQ(Lower.identifier(), 1);
}

} // namespace
