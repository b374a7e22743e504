/*
 * Checks that waitUntil returns true once its condition holds and false at the deadline, and that
 * processEventsFor(0) still delivers queued calls and deferred deletes.
 */
#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPointer>
#include <QTimer>

TEST(EventLoop, WaitUntilSeesTimersFireAndGivesUpAtTheDeadline)
{
    bool Fired = false;
    QTimer::singleShot(20, [&Fired] { Fired = true; });
    EXPECT_TRUE(testsupport::waitUntil([&Fired] { return Fired; }));
    EXPECT_FALSE(testsupport::waitUntil([] { return false; }, 30));
}

TEST(EventLoop, AZeroWaitHandlesWhatIsPendingOnce)
{
    bool Called = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&Called] { Called = true; }, Qt::QueuedConnection);
    // QPointer turns null when its object is destroyed, so the deferred delete shows without
    // touching freed memory.
    QPointer<QObject> pDoomed = new QObject;
    pDoomed->deleteLater();
    testsupport::processEventsFor(0);
    EXPECT_TRUE(Called);
    EXPECT_TRUE(pDoomed.isNull());
}
