#include "support/PointerMoves.h"

#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QCursor>
#include <QEnterEvent>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>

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
