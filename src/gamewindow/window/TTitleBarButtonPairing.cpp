/*
 * Turns hit codes into button commands by remembering the button of the last press and comparing
 * it with the button of the release.
 */
#include "gamewindow/window/TTitleBarButtonPairing.h"

namespace zarno::gamewindow {

bool TTitleBarButtonPairing::opensSystemMenu(int HitCode)
{
    // The close button is not among these codes, so 20 gives false.
    return HitCode == HitCaption || HitCode == HitSystemMenu || HitCode == HitMinimizeButton
        || HitCode == HitMaximizeButton;
}

bool TTitleBarButtonPairing::press(int HitCode)
{
    const EButton Button = buttonOfHitCode(HitCode);
    if (Button == NoButton) {
        return false;
    }
    m_PressedButton = Button;
    return true;
}

TTitleBarButtonPairing::TRelease TTitleBarButtonPairing::release(int HitCode)
{
    TRelease Result;
    const EButton Button = buttonOfHitCode(HitCode);
    if (Button == NoButton) {
        return Result;
    }
    Result.handled = true;
    // Pressing minimize (8) and releasing on close (20) is handled but carries no command;
    // releasing on 8 gives Minimize.
    if (Button == m_PressedButton) {
        switch (Button) {
        case MinimizeButton:
            Result.command = Minimize;
            break;
        case MaximizeButton:
            Result.command = MaximizeOrRestore;
            break;
        case CloseButton:
            Result.command = Close;
            break;
        case NoButton:
            break;
        }
    }
    // Cleared after a match or a mismatch, so a second release without a new press yields no
    // command.
    m_PressedButton = NoButton;
    return Result;
}

TTitleBarButtonPairing::EButton TTitleBarButtonPairing::buttonOfHitCode(int HitCode)
{
    switch (HitCode) {
    case HitMinimizeButton:
        return MinimizeButton;
    case HitMaximizeButton:
        return MaximizeButton;
    case HitCloseButton:
        return CloseButton;
    default:
        return NoButton;
    }
}

} // namespace zarno::gamewindow
