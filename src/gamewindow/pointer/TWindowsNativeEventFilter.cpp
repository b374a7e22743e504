/*
 * Filters the native messages of the mouse over a window's frame. The filter object checks that it
 * was given a Windows message, then passes it with its own button pairing and the cursor
 * controller to a free function that does the work. A left press on the title bar is remembered in
 * the pairing and judged at the matching release, so both messages must go through the same filter
 * object. Returning true ends the message here, while false lets it go on to Qt.
 */
#include "gamewindow/pointer/TWindowsNativeEventFilter.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/pointer/TMouseCursorController.h"

#include <QByteArray>

#include <exception>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace zarno::gamewindow {

#ifdef Q_OS_WIN
namespace {

bool handleWindowsNativeMessage(
    const MSG& Message, long* pResult, TTitleBarButtonPairing& TitleBarButtons, TMouseCursorController* pController)
{
    // In the WM_NC button messages wParam holds the hit-test code of the spot under the pointer.
    // WM_NCHITTEST carries no such code, so its case must not use this value.
    const int HitCode = static_cast<int>(Message.wParam);
    switch (Message.message) {
    case WM_NCHITTEST: {
        // The hit code is the answer to this message and not part of it, so the default procedure
        // is asked for it here.
        const LRESULT Hit = DefWindowProcA(Message.hwnd, Message.message, Message.wParam, Message.lParam);
        if (pController != nullptr) {
            pController->setNonClientArea(TTitleBarButtonPairing::isNonClientHit(static_cast<int>(Hit)));
        }
        if (pResult != nullptr) {
            *pResult = static_cast<long>(Hit);
        }
        return false;
    }
    case WM_NCRBUTTONDOWN:
        if (!TTitleBarButtonPairing::opensSystemMenu(HitCode)) {
            return false;
        }
        // Both messages carry the pointer's screen position in lParam, so it can be handed on as
        // it is.
        DefWindowProcA(Message.hwnd, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(Message.hwnd), Message.lParam);
        return true;
    case WM_NCLBUTTONDOWN:
        return TitleBarButtons.press(HitCode);
    case WM_NCLBUTTONUP: {
        const TTitleBarButtonPairing::TRelease Release = TitleBarButtons.release(HitCode);
        // Zero stands for no command, as none of the SC_ values used below is zero.
        WPARAM Command = 0;
        switch (Release.command) {
        case TTitleBarButtonPairing::Minimize:
            Command = SC_MINIMIZE;
            break;
        case TTitleBarButtonPairing::MaximizeOrRestore: {
            WINDOWPLACEMENT Placement {};
            // GetWindowPlacement needs the length filled in before the call. If the call fails,
            // the window counts as not maximized and SC_MAXIMIZE is sent.
            Placement.length = sizeof(Placement);
            const bool Maximized
                = GetWindowPlacement(Message.hwnd, &Placement) && Placement.showCmd == SW_SHOWMAXIMIZED;
            Command = Maximized ? SC_RESTORE : SC_MAXIMIZE;
            break;
        }
        case TTitleBarButtonPairing::Close:
            Command = SC_CLOSE;
            break;
        case TTitleBarButtonPairing::NoCommand:
            break;
        }
        if (Command != 0) {
            DefWindowProcA(Message.hwnd, WM_SYSCOMMAND, Command, Message.lParam);
        }
        // Handled is kept apart from the command, so a release can be swallowed even when no
        // command was sent.
        return Release.handled;
    }
    default:
        return false;
    }
}

} // namespace
#endif

TWindowsNativeEventFilter::TWindowsNativeEventFilter(TMouseCursorController* pMouseCursorController)
    : m_pMouseCursorController(pMouseCursorController)
{
}

TWindowsNativeEventFilter::~TWindowsNativeEventFilter() = default;

bool TWindowsNativeEventFilter::nativeEventFilter(const QByteArray& EventType, void* pMessage, long* pResult)
{
#ifdef Q_OS_WIN
    // Only for this event type does the pointer lead to an MSG, so the check must come before the
    // cast below.
    if (EventType != "windows_generic_MSG" || pMessage == nullptr) {
        return false;
    }
    try {
        return handleWindowsNativeMessage(
            *static_cast<const MSG*>(pMessage), pResult, m_TitleBarButtons, m_pMouseCursorController);
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "A native window message could not be handled:" << Error.what();
        return false;
    }
#else
    Q_UNUSED(EventType)
    Q_UNUSED(pMessage)
    Q_UNUSED(pResult)
    return false;
#endif
}

} // namespace zarno::gamewindow
