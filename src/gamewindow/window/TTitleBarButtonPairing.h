#pragma once

namespace zarno::gamewindow {

// Pairs presses and releases of the title-bar buttons by their non-client hit codes, so that a button acts only
// when it is pressed and released on itself; the window procedure's own handling does not do that for frames the
// client draws. Platform-free: the native event filter feeds it the hit codes of its messages.
class TTitleBarButtonPairing
{
public:
    // Non-client hit-test codes of the window procedure.
    enum EHitCode {
        HitClient = 1,
        HitCaption = 2,
        HitSystemMenu = 3,
        HitMinimizeButton = 8,
        HitMaximizeButton = 9,
        HitCloseButton = 20,
    };

    enum EButton {
        NoButton = 0,
        MinimizeButton = 1,
        MaximizeButton = 2,
        CloseButton = 3,
    };

    // What a release asks of the window.
    enum ECommand {
        NoCommand,
        Minimize,
        MaximizeOrRestore,
        Close,
    };

    struct TRelease
    {
        bool handled = false;
        ECommand command = NoCommand;
    };

    // The pointer is over the frame, not over the client area.
    static bool isNonClientHit(int HitCode) { return HitCode != HitClient; }
    // A right press there opens the window's system menu.
    static bool opensSystemMenu(int HitCode);

    // A left press: true when it hit one of the three buttons, which then waits for its release.
    bool press(int HitCode);
    // A left release: handled when it hit one of the three buttons; a command only on the pressed one.
    TRelease release(int HitCode);
    EButton pressedButton() const { return m_PressedButton; }

private:
    static EButton buttonOfHitCode(int HitCode);

    EButton m_PressedButton = NoButton;
};

} // namespace zarno::gamewindow
