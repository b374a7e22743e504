#include "support/EventLoop.h"

#include <gtest/gtest.h>

#include <QTimer>

TEST(EventLoop, WaitUntilSeesTimersFireAndGivesUpAtTheDeadline)
{
    bool Fired = false;
    QTimer::singleShot(20, [&Fired] { Fired = true; });
    EXPECT_TRUE(testsupport::waitUntil([&Fired] { return Fired; }));
    EXPECT_FALSE(testsupport::waitUntil([] { return false; }, 30));
}
