#include "support/PointerMoves.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QRect>
#include <QScreen>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <iterator>

namespace testsupport {

namespace {

// Whether the platform has reported the pointer at Global to any window: as a move, or as an entry from outside.
class TPointerReportWatch : public QObject
{
public:
    explicit TPointerReportWatch(const QPoint& Global)
        : m_Global(Global)
    {
        QCoreApplication::instance()->installEventFilter(this);
    }
    ~TPointerReportWatch() override { QCoreApplication::instance()->removeEventFilter(this); }

    bool reported() const { return m_Reported; }

    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pWatched->isWindowType()) {
            if (pEvent->type() == QEvent::MouseMove) {
                m_Reported = m_Reported || static_cast<QMouseEvent*>(pEvent)->globalPos() == m_Global;
            } else if (pEvent->type() == QEvent::Enter) {
                m_Reported = m_Reported || static_cast<QEnterEvent*>(pEvent)->globalPos() == m_Global;
            }
        }
        return false;
    }

private:
    QPoint m_Global;
    bool m_Reported = false;
};

} // namespace

void movePointerOffEveryWindow()
{
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr
        || QGuiApplication::primaryScreen() == nullptr) {
        return;
    }
    const QRect Screen = QGuiApplication::primaryScreen()->geometry();
    const QWindowList Windows = QGuiApplication::topLevelWindows();
    const auto offEveryWindow = [&Windows](const QPoint& Point) {
        return std::none_of(Windows.cbegin(), Windows.cend(), [&Point](const QWindow* pWindow) {
            return pWindow->isVisible() && pWindow->frameGeometry().contains(Point);
        });
    };
    // Past the screen's edge is the last choice: an X server keeps the pointer on the screen, the off-screen
    // platform does not.
    const QPoint Places[] = { Screen.bottomRight(), Screen.topRight(), Screen.bottomLeft(), Screen.topLeft(),
        Screen.bottomRight() + QPoint(Screen.width(), Screen.height()) };
    const QPoint* pFree = std::find_if(std::cbegin(Places), std::cend(Places), offEveryWindow);
    const QPoint Global = pFree != std::cend(Places) ? *pFree : Places[4];
    QCursor::setPos(Global);
    // Qt drops a move to where it last saw the pointer: a test's first move to the point where the last test left
    // it would be no move at all. A move there, over a window never shown, is where Qt last saw it now.
    QWindow Away;
    Away.setGeometry(QRect(Global - QPoint(1, 1), QSize(3, 3)));
    QTest::mouseMove(&Away, QPoint(1, 1));
    // The platform's leave of a window the pointer was over is handled here, not in the test.
    QCoreApplication::processEvents();
}

void passesWhileHeld()
{
    for (int Pass = 0; Pass < 3; ++Pass) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(deliverPostedSoFar()) << "the event loop did not come round while the button was held";
    }
}

void heldClick(QWindow* pWindow, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, QPoint Position)
{
    QTest::mousePress(pWindow, Button, Modifiers, Position);
    passesWhileHeld();
    QTest::mouseRelease(pWindow, Button, Modifiers, Position);
    passesWhileHeld();
}

void heldDoubleClick(QWindow* pWindow, Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, QPoint Position)
{
    heldClick(pWindow, Button, Modifiers, Position);
    // QTest's release moves its clock past the double-click interval so that two of its clicks stay two; a hand's
    // second press comes within it, and the platform makes the pair a double click.
    QTest::lastMouseTimestamp -= QTest::mouseDoubleClickInterval;
    heldClick(pWindow, Button, Modifiers, Position);
}

void heldDrag(QWindow& Window, const QPoint& From, const QPoint& To, int Steps, Qt::MouseButton Button,
    Qt::KeyboardModifiers Modifiers)
{
    QTest::mousePress(&Window, Button, Modifiers, From);
    passesWhileHeld();
    for (int Step = 1; Step <= Steps; ++Step) {
        QTest::mouseMove(&Window, From + (To - From) * Step / Steps);
        passesWhileHeld();
    }
    QTest::mouseRelease(&Window, Button, Modifiers, To);
    passesWhileHeld();
}

void movePointerTo(QWindow& Window, const QPoint& Position)
{
    const QPoint Global = Window.mapToGlobal(Position);
    // Where the pointer does not move, or moves outside the window, nothing is reported to it.
    if (QCursor::pos() != Global && Window.geometry().contains(Global)) {
        const TPointerReportWatch Watch(Global);
        QCursor::setPos(Global);
        EXPECT_TRUE(waitUntil([&Watch] { return Watch.reported(); }))
            << "the platform never reported the pointer at " << Position.x() << "," << Position.y();
    } else {
        QCursor::setPos(Global);
    }
    QTest::mouseMove(&Window, Position);
    QCoreApplication::processEvents();
}

} // namespace testsupport
