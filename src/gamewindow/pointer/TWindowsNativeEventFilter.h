#pragma once

#include "gamewindow/window/TTitleBarButtonPairing.h"

#include <QAbstractNativeEventFilter>

namespace zarno::gamewindow {

class TMouseCursorController;

// Tells the mouse-cursor controller when the pointer is over the window frame, lets the title-bar buttons act only
// when pressed and released on themselves, and opens the system menu on a right click on the caption. Acts only on
// the Windows message stream; everywhere else every event passes on untouched.
class TWindowsNativeEventFilter : public QAbstractNativeEventFilter
{
public:
    // The controller owns the filter and outlives it.
    explicit TWindowsNativeEventFilter(TMouseCursorController* pMouseCursorController);
    ~TWindowsNativeEventFilter() override;

    bool nativeEventFilter(const QByteArray& EventType, void* pMessage, long* pResult) override;

private:
    TMouseCursorController* m_pMouseCursorController = nullptr;
    TTitleBarButtonPairing m_TitleBarButtons;
};

} // namespace zarno::gamewindow
