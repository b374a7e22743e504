#include "client/FirstFrameWait.h"

#include <gtest/gtest.h>

#include <QQuickWindow>

namespace {

using zarno::client::waitForFirstFrame;

// A window that is never shown swaps no frame: the cap alone ends the wait, and the start goes on.
TEST(FirstFrameWait, AWindowThatNeverShowsIsWaitedForOnlyUntilTheCap)
{
    QQuickWindow Hidden;
    EXPECT_FALSE(waitForFirstFrame(Hidden, 0));
}

// A shown window ends the wait with its frame, however long the cap is.
TEST(FirstFrameWait, AShownWindowEndsTheWaitWithItsFrame)
{
    QQuickWindow Shown;
    Shown.resize(64, 48);
    Shown.show();
    EXPECT_TRUE(waitForFirstFrame(Shown, 300000));
}

} // namespace
