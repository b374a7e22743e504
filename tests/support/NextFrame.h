#pragma once

#include "support/EventLoop.h"

#include <QImage>
#include <QQuickWindow>
#include <QScreen>
#include <QSignalSpy>

namespace testsupport {

// Lets the window draw its next frame, as it does at any moment when the machine is busy: with the frame the scene
// delivers its hover again where the pointer rests, so a test sees what follows a change under a resting pointer.
inline bool renderNextFrame(QQuickWindow& Window)
{
    QSignalSpy Frames(&Window, &QQuickWindow::frameSwapped);
    Window.update();
    return waitUntil([&Frames] { return !Frames.isEmpty(); });
}

// What the window shows now. The software scene graph grabs from its backing store, which the off-screen platform
// shows only through the screen.
inline QImage grabShownWindow(QQuickWindow& Window)
{
    QImage Frame = Window.grabWindow();
    if (Frame.isNull() && Window.screen() != nullptr) {
        Frame = Window.screen()->grabWindow(Window.winId()).toImage();
    }
    return Frame;
}

} // namespace testsupport
