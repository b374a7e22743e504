#include "client/FirstFrameWait.h"

#include <QEventLoop>
#include <QQuickWindow>
#include <QTimer>

namespace zarno::client {

bool waitForFirstFrame(QQuickWindow& Window, int CapMilliseconds)
{
    QEventLoop FirstFrameLoop;
    bool FrameShown = false;
    // Under the threaded render loop the swap is announced on the render thread; the loop hears of it queued.
    QObject::connect(&Window, &QQuickWindow::frameSwapped, &FirstFrameLoop, [&FrameShown, &FirstFrameLoop] {
        FrameShown = true;
        FirstFrameLoop.quit();
    });
    QTimer Cap;
    Cap.setSingleShot(true);
    QObject::connect(&Cap, &QTimer::timeout, &FirstFrameLoop, &QEventLoop::quit);
    Cap.start(CapMilliseconds);
    FirstFrameLoop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    return FrameShown;
}

} // namespace zarno::client
