/*
 * Moves a pointer over tooltip areas in a shown window and checks when a tooltip appears, where it
 * lies and what takes it away. Tests of the resting pointer let elapseTooltipDelays end the wait,
 * while the others call showTooltip directly and skip it. Positions are given as global screen
 * points and checked in window coordinates. The last test builds its own engine and window,
 * because it has to break the tooltip template before the tooltip is created.
 */
#include "TQmlViewTest.h"
#include "qmlcomponents/services/TManualTooltipAreaQuickItem.h"
#include "qmlcomponents/services/TTooltipAreaQuickItem.h"
#include "qmlcomponents/services/TTooltipQuickItem.h"
#include "support/PointerMoves.h"
#include "support/TLogCapture.h"
#include "support/TooltipRest.h"

#include <gtest/gtest.h>

#include <QQmlAbstractUrlInterceptor>
#include <QQuickView>
#include <QTest>

#include <memory>

using zarno::qmlcomponents::TManualTooltipAreaQuickItem;
using zarno::qmlcomponents::TTooltipAreaQuickItem;
using zarno::qmlcomponents::TTooltipQuickItem;

namespace {

// The areas leave the bottom right corner free, where SetUp parks the pointer. The two manual
// areas take their position from the anchor property, which the tests overwrite before showing.
const char* const TooltipsDocument = R"(
import QtQuick 2.5
import com.halvorn.qmlcomponents 1.0
Item {
    width: 400; height: 300
    Tooltip { objectName: "first"; x: 0; y: 0; width: 100; height: 100; text: "First area" }
    Tooltip { objectName: "second"; x: 200; y: 0; width: 100; height: 100; text: "Second area" }
    Tooltip { objectName: "empty"; x: 0; y: 150; width: 100; height: 100 }
    ManualTooltipArea {
        objectName: "manual"; x: 200; y: 150; width: 100; height: 100
        property point anchor: Qt.point(0, 0)
        positionCallback: function() { return anchor }
        delegate: Component { Rectangle { width: 150; height: 40 } }
    }
    // A tooltip whose text makes its size a fraction of a pixel, as a text's measured width does.
    ManualTooltipArea {
        objectName: "fractional"; x: 310; y: 0; width: 80; height: 100
        property point anchor: Qt.point(0, 0)
        positionCallback: function() { return anchor }
        delegate: Component { Rectangle { width: 150.6; height: 40.4; border.width: 1 } }
    }
})";

class TooltipsTest : public qmlcomponentstest::TQmlViewTest
{
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(showDocument(QStringLiteral("Tooltips.qml"), QString::fromUtf8(TooltipsDocument)));
        // A real display keeps the pointer where the last test left it: it starts in the free corner instead.
        moveMouse(QPoint(390, 290));
    }

    // Gives null when no child has both this name and this type.
    template <typename T> T* area(const char* Name) { return m_pView->rootObject()->findChild<T*>(Name); }

    void moveMouse(const QPoint& Position) { testsupport::movePointerTo(*m_pView, Position); }
};

TEST_F(TooltipsTest, RestShowsTheTooltipAndAOnePixelMoveHidesIt)
{
    auto* pFirst = area<TTooltipQuickItem>("first");
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->delayInMs(), 500);

    moveMouse(QPoint(50, 50));
    // Entering the area only starts the delay, and the tooltip stays hidden until it has run out.
    EXPECT_TRUE(pFirst->isDelayTimerActive());
    EXPECT_FALSE(pFirst->tooltipVisible());
    // The rest runs out without waiting for the clock.
    EXPECT_EQ(testsupport::elapseTooltipDelays(m_pView->rootObject()), 1);
    ASSERT_TRUE(pFirst->tooltipVisible());
    ASSERT_NE(pFirst->tooltipItem(), nullptr);
    EXPECT_EQ(pFirst->tooltipItem()->property("text").toString(), "First area");
    // The tooltip hangs on the window's content item, not on its area, so its position reads as
    // window coordinates and its high z value lifts it over the document.
    EXPECT_EQ(pFirst->tooltipItem()->parentItem(), m_pView->contentItem());
    EXPECT_EQ(pFirst->tooltipItem()->z(), 9999);

    // The shown item follows the new text at once, without being hidden and shown again.
    pFirst->setText("Changed while shown");
    EXPECT_EQ(pFirst->tooltipItem()->property("text").toString(), "Changed while shown");

    moveMouse(QPoint(51, 50));
    EXPECT_FALSE(pFirst->tooltipVisible());
    // The move hides the tooltip and also starts a new wait, so resting again would bring it back.
    EXPECT_TRUE(pFirst->isDelayTimerActive());
}

TEST_F(TooltipsTest, EmptyTextNeverShowsAndASecondAreaClosesTheFirst)
{
    auto* pFirst = area<TTooltipQuickItem>("first");
    auto* pSecond = area<TTooltipQuickItem>("second");
    auto* pEmpty = area<TTooltipQuickItem>("empty");

    // Showing it directly leaves the delay out of the question: the missing text alone keeps the
    // tooltip away.
    pEmpty->showTooltip();
    EXPECT_FALSE(pEmpty->tooltipVisible());

    pFirst->showTooltip();
    ASSERT_TRUE(pFirst->tooltipVisible());
    // Nothing hides the first tooltip explicitly, so showing the second one has to close it.
    pSecond->showTooltip();
    EXPECT_FALSE(pFirst->tooltipVisible());
    EXPECT_TRUE(pSecond->tooltipVisible());
}

TEST_F(TooltipsTest, KeyOrClickHidesTheTooltipAndAClickStopsTheWaiting)
{
    auto* pFirst = area<TTooltipQuickItem>("first");
    pFirst->showTooltip();
    ASSERT_TRUE(pFirst->tooltipVisible());
    // The key event goes straight to the area, because the window was only waited for until
    // exposed and may not have keyboard focus.
    QKeyEvent Key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
    QCoreApplication::sendEvent(pFirst, &Key);
    EXPECT_FALSE(pFirst->tooltipVisible());

    // The second half clicks during the wait, before any tooltip shows, and the click must end
    // that wait.
    moveMouse(QPoint(50, 50));
    ASSERT_TRUE(pFirst->isDelayTimerActive());
    testsupport::heldClick(m_pView.get(), Qt::LeftButton, Qt::NoModifier, QPoint(50, 50));
    EXPECT_FALSE(pFirst->isDelayTimerActive());
}

TEST_F(TooltipsTest, TooltipStaysInsideTheWindowOnEverySide)
{
    auto* pManual = area<TManualTooltipAreaQuickItem>("manual");
    ASSERT_NE(pManual, nullptr);
    // The callback answers in screen coordinates, so the window's own origin is added to the
    // anchors. The expected positions stay relative to the window wherever the desktop has put it.
    const QPoint Origin = m_pView->mapToGlobal(QPoint(0, 0));
    struct Case
    {
        QPoint anchor;
        bool above;
        QPointF expected;
    };
    // The tooltip is 150 by 40 in a window of 400 by 300, with its left edge at the anchor. Above
    // means y = 100 - 40 = 60, below means y = 100. At x = 390 it would end at 540 and is moved to
    // 400 - 150 = 250, and above y = 10 it would start at -30 and is moved to 0.
    const std::vector<Case> Cases = {
        { QPoint(100, 100), true, QPointF(100, 60) },
        { QPoint(100, 100), false, QPointF(100, 100) },
        { QPoint(390, 100), true, QPointF(250, 60) }, // 150 wide: its right edge meets the window's
        { QPoint(100, 10), true, QPointF(100, 0) },
        // 40 high under a point 20 above the window's bottom edge: its bottom edge meets the window's.
        { QPoint(100, 280), false, QPointF(100, 260) },
        { QPoint(390, 295), false, QPointF(250, 260) },
    };
    for (const Case& Row : Cases) {
        // Hiding first makes the following call a real show that places the tooltip for this row's
        // anchor and side.
        pManual->hideTooltip();
        pManual->setProperty("anchor", QPointF(Origin + Row.anchor));
        pManual->setShowAbovePosition(Row.above);
        pManual->showTooltip();
        ASSERT_NE(pManual->tooltipItem(), nullptr);
        EXPECT_EQ(pManual->tooltipItem()->position(), Row.expected) << Row.anchor.x() << "," << Row.anchor.y();
    }
}

// A tooltip a fraction of a pixel wider or higher than whole pixels still ends inside the window: its last column and
// row, where its border lies, are drawn.
TEST_F(TooltipsTest, ATooltipOfAFractionalSizeEndsInsideTheWindow)
{
    auto* pFractional = area<TManualTooltipAreaQuickItem>("fractional");
    ASSERT_NE(pFractional, nullptr);
    const QPoint Origin = m_pView->mapToGlobal(QPoint(0, 0));
    // The size is 150.6 by 40.4, so x may be at most 249.4 and y at most 259.6. Placing it by a
    // size cut to 150 would give x = 250 and a right edge at 400.6, outside the window.
    const struct
    {
        const char* name;
        QPoint anchor;
        bool above;
    } Cases[] = {
        { "at the right edge", QPoint(390, 100), false },
        { "at the bottom edge", QPoint(100, 295), false },
        { "in the bottom right corner", QPoint(399, 299), false },
        { "above, at the right edge", QPoint(395, 100), true },
    };
    for (const auto& Case : Cases) {
        pFractional->hideTooltip();
        pFractional->setProperty("anchor", QPointF(Origin + Case.anchor));
        pFractional->setShowAbovePosition(Case.above);
        pFractional->showTooltip();
        const QQuickItem* pTooltip = pFractional->tooltipItem();
        ASSERT_NE(pTooltip, nullptr) << Case.name;
        // Only the bounds are checked, so a position rounded down to a whole pixel, such as x =
        // 249, passes as well as the exact 249.4.
        EXPECT_LE(pTooltip->x() + pTooltip->width(), m_pView->width()) << Case.name;
        EXPECT_LE(pTooltip->y() + pTooltip->height(), m_pView->height()) << Case.name;
        EXPECT_GE(pTooltip->x(), 0) << Case.name;
        EXPECT_GE(pTooltip->y(), 0) << Case.name;
    }
    pFractional->hideTooltip();
}

TEST_F(TooltipsTest, NewDelegateHidesTheShownTooltipFirst)
{
    auto* pManual = area<TManualTooltipAreaQuickItem>("manual");
    pManual->showTooltip();
    ASSERT_TRUE(pManual->tooltipVisible());
    QStringList Order;
    // Both handlers append to one list, which records the order of the signals and not just that
    // they came.
    QObject::connect(pManual, &TManualTooltipAreaQuickItem::tooltipVisibleChanged, [&Order] { Order << "visible"; });
    QObject::connect(pManual, &TManualTooltipAreaQuickItem::delegateChanged, [&Order] { Order << "delegate"; });

    // Whoever listens for the delegate change must find the old delegate's tooltip already hidden.
    pManual->setDelegate(nullptr);

    EXPECT_EQ(Order, QStringList({ "visible", "delegate" }));
}

// Sends the tooltip template to a document that does not load.
class TBrokenTemplateInterceptor : public QQmlAbstractUrlInterceptor
{
public:
    explicit TBrokenTemplateInterceptor(QUrl Broken)
        : m_Broken(std::move(Broken))
    {
    }
    QUrl intercept(const QUrl& Url, DataType) override
    {
        // The broken document's own address does not end in the template's name, so it passes
        // through unchanged.
        return Url.toString().endsWith("TooltipTemplate.qml") ? m_Broken : Url;
    }

private:
    QUrl m_Broken;
};

TEST(TooltipTemplateTest, TemplateFailureIsLoggedAndLeavesTheTooltipIdle)
{
    // This test does not derive from TQmlViewTest, whose suite setup registers the module for the
    // others.
    qmlcomponentstest::registerModuleOnce();
    qmlcomponentstest::TQmlDocumentFixture Documents;
    // The property x has no value, which is a syntax error, so the document can be found but not
    // compiled.
    TBrokenTemplateInterceptor Interceptor(Documents.writeDocument("Broken.qml", "import QtQuick 2.5\nItem { x: }\n"));
    // The engine does not own the interceptor, and this has to be in place before the tooltip
    // below is created.
    Documents.m_Engine.setUrlInterceptor(&Interceptor);
    QQuickWindow Window;
    Window.resize(200, 200);
    Window.show();

    // Capturing starts before the object is created, so the message is caught whether the template
    // is loaded then or on the first show.
    testsupport::TLogCapture Log;
    std::unique_ptr<QObject> pRoot(Documents.createObject(
        "import QtQuick 2.5\nimport com.halvorn.qmlcomponents 1.0\nTooltip { text: \"never shown\" }\n"));
    ASSERT_NE(pRoot, nullptr) << Documents.m_LastError.toStdString();
    auto* pTooltip = qobject_cast<TTooltipQuickItem*>(pRoot.get());
    // An object created from a component has no window until it gets a parent item that is in one.
    pTooltip->setParentItem(Window.contentItem());
    pTooltip->showTooltip();

    EXPECT_FALSE(pTooltip->tooltipVisible());
    EXPECT_FALSE(Log.messages().filter("Tooltip template failed").isEmpty());
    // The interceptor is destroyed before the engine, which must not keep a pointer to it.
    Documents.m_Engine.setUrlInterceptor(nullptr);
}

} // namespace
