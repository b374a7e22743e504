#pragma once

#include "support/EventLoop.h"

#include <QQuickWindow>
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

} // namespace testsupport
