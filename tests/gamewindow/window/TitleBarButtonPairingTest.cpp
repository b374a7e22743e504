/*
 * Feeds raw hit codes to the title-bar button pairing and compares what press() and release()
 * report: whether the event was handled, and which command it leads to. The pairing object
 * remembers the pressed button between the two calls, so each release is judged against the press
 * before it and the order of calls matters. The helpers that sort hit codes are static and need no
 * press. On platforms other than Windows, the native event filter must also let events through
 * without touching the result.
 */
#include "gamewindow/window/TTitleBarButtonPairing.h"
#include "gamewindow/pointer/TWindowsNativeEventFilter.h"

#include <gtest/gtest.h>

#include <QByteArray>

using zarno::gamewindow::TTitleBarButtonPairing;

namespace {

// Hit codes of the window procedure, written out as the system defines them.
constexpr int HIT_CLIENT = 1;
constexpr int HIT_CAPTION = 2;
constexpr int HIT_SYSMENU = 3;
constexpr int HIT_MINBUTTON = 8;
constexpr int HIT_MAXBUTTON = 9;
constexpr int HIT_LEFT_BORDER = 10;
constexpr int HIT_CLOSE = 20;

TEST(TitleBarButtonPairingTest, AButtonActsOnlyWhenPressedAndReleasedOnItself)
{
    // The handled flags are kept apart from the command because a release over a button is handled
    // even when it does not match the press: 20 then 8 gives true, true and NoCommand.
    struct TRow
    {
        const char* name;
        int pressed;
        int released;
        bool pressHandled;
        bool releaseHandled;
        TTitleBarButtonPairing::ECommand command;
    };
    const TRow Rows[] = {
        { "minimise", HIT_MINBUTTON, HIT_MINBUTTON, true, true, TTitleBarButtonPairing::Minimize },
        { "maximise or restore", HIT_MAXBUTTON, HIT_MAXBUTTON, true, true, TTitleBarButtonPairing::MaximizeOrRestore },
        { "close", HIT_CLOSE, HIT_CLOSE, true, true, TTitleBarButtonPairing::Close },
        { "close pressed, released over minimise", HIT_CLOSE, HIT_MINBUTTON, true, true,
            TTitleBarButtonPairing::NoCommand },
        { "minimise pressed, released over maximise", HIT_MINBUTTON, HIT_MAXBUTTON, true, true,
            TTitleBarButtonPairing::NoCommand },
        { "caption press is left to the system", HIT_CAPTION, HIT_CAPTION, false, false,
            TTitleBarButtonPairing::NoCommand },
        { "release over the caption after a button press", HIT_CLOSE, HIT_CAPTION, true, false,
            TTitleBarButtonPairing::NoCommand },
        { "border", HIT_LEFT_BORDER, HIT_LEFT_BORDER, false, false, TTitleBarButtonPairing::NoCommand },
        { "button released without a press on it", HIT_CAPTION, HIT_CLOSE, false, true,
            TTitleBarButtonPairing::NoCommand },
    };
    for (const TRow& Row : Rows) {
        // Each row needs its own pairing. The row that presses 20 and releases on 2 leaves its
        // press waiting, which could turn a later release on 20 into Close.
        TTitleBarButtonPairing Pairing;
        EXPECT_EQ(Pairing.press(Row.pressed), Row.pressHandled) << Row.name;
        const TTitleBarButtonPairing::TRelease Release = Pairing.release(Row.released);
        EXPECT_EQ(Release.handled, Row.releaseHandled) << Row.name;
        EXPECT_EQ(Release.command, Row.command) << Row.name;
    }
}

TEST(TitleBarButtonPairingTest, AHandledReleaseForgetsThePressSoASecondReleaseDoesNothing)
{
    TTitleBarButtonPairing Pairing;
    Pairing.press(HIT_CLOSE);
    EXPECT_EQ(Pairing.release(HIT_CLOSE).command, TTitleBarButtonPairing::Close);
    EXPECT_EQ(Pairing.pressedButton(), TTitleBarButtonPairing::NoButton);
    EXPECT_EQ(Pairing.release(HIT_CLOSE).command, TTitleBarButtonPairing::NoCommand);

    // A release elsewhere keeps the press waiting for its own button.
    Pairing.press(HIT_MAXBUTTON);
    EXPECT_FALSE(Pairing.release(HIT_CLIENT).handled);
    EXPECT_EQ(Pairing.release(HIT_MAXBUTTON).command, TTitleBarButtonPairing::MaximizeOrRestore);
}

TEST(TitleBarButtonPairingTest, TheFrameAndTheSystemMenuByHitCode)
{
    EXPECT_FALSE(TTitleBarButtonPairing::isNonClientHit(HIT_CLIENT));
    // Code 0 counts as non-client as well; among the codes tried here only HIT_CLIENT does not.
    for (int HitCode : { HIT_CAPTION, HIT_LEFT_BORDER, HIT_CLOSE, 0 }) {
        EXPECT_TRUE(TTitleBarButtonPairing::isNonClientHit(HitCode)) << HitCode;
    }
    for (int HitCode : { HIT_CAPTION, HIT_SYSMENU, HIT_MINBUTTON, HIT_MAXBUTTON }) {
        EXPECT_TRUE(TTitleBarButtonPairing::opensSystemMenu(HitCode)) << HitCode;
    }
    // The close button is refused although its neighbours, minimise and maximise, open the system
    // menu.
    for (int HitCode : { HIT_CLIENT, HIT_CLOSE, HIT_LEFT_BORDER }) {
        EXPECT_FALSE(TTitleBarButtonPairing::opensSystemMenu(HitCode)) << HitCode;
    }
}

#ifndef Q_OS_WIN
TEST(WindowsNativeEventFilterTest, ElsewhereEveryEventPassesOn)
{
    zarno::gamewindow::TWindowsNativeEventFilter Filter(nullptr);
    // A starting value other than zero makes any write by the filter visible, even a write of 0.
    long Result = 7;
    int Message = 0;
    // The Windows type name must pass on too. Message is a plain int, so the filter must not read
    // it as a native message.
    for (const char* Type : { "windows_generic_MSG", "xcb_generic_event_t", "" }) {
        EXPECT_FALSE(Filter.nativeEventFilter(QByteArray(Type), &Message, &Result)) << Type;
    }
    EXPECT_EQ(Result, 7);
}
#endif

} // namespace
