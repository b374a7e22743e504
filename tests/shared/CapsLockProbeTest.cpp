#include "shared/platform/TCapsLockProbe.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

namespace {

// The off-screen platform has no keyboard to ask; the X11 reading is tested where an X server runs.
TEST(CapsLockProbe, IsOffWithoutAnXServer)
{
    ASSERT_NE(QGuiApplication::platformName(), QLatin1String("xcb"));
    EXPECT_FALSE(zarno::shared::TCapsLockProbe().isCapsLockOn());
}

} // namespace
