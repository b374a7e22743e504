#include "shared/platform/TCapsLockProbe.h"

#include <gtest/gtest.h>

#include <QGuiApplication>

// After every Qt header: Xlib's macros would clash with Qt's names.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {

// Locks or unlocks Caps Lock on the test's X server, as a key press that toggles it would.
void lockCapsOfProbeTest(bool Locked)
{
    Display* pDisplay = XOpenDisplay(nullptr);
    ASSERT_NE(pDisplay, nullptr);
    XkbLockModifiers(pDisplay, XkbUseCoreKbd, LockMask, Locked ? LockMask : 0);
    XSync(pDisplay, False);
    XCloseDisplay(pDisplay);
}

TEST(CapsLockProbe, ReadsTheLockedModifierOfTheKeyboard)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        GTEST_SKIP() << "needs the X server the test runs on";
    }
    const zarno::shared::TCapsLockProbe Probe;
    ASSERT_NO_FATAL_FAILURE(lockCapsOfProbeTest(true));
    EXPECT_TRUE(Probe.isCapsLockOn());
    ASSERT_NO_FATAL_FAILURE(lockCapsOfProbeTest(false));
    EXPECT_FALSE(Probe.isCapsLockOn());
}

} // namespace
