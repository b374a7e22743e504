#pragma once

class QQuickWindow;

namespace zarno::client {

// Waits in a local event loop, which takes neither user input nor socket events, until the window has swapped a
// frame or the cap has passed. Returns whether the frame came.
bool waitForFirstFrame(QQuickWindow& Window, int CapMilliseconds);

} // namespace zarno::client
