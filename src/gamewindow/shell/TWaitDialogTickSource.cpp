/*
 * Wraps a single-shot timer: one startTick gives at most one tick, and the receiver must call it
 * again for the next.
 */
#include "gamewindow/shell/TWaitDialogTickSource.h"

namespace zarno::gamewindow {

TWaitDialogTickSource::TWaitDialogTickSource()
{
    m_Timer.setSingleShot(true);
    connect(&m_Timer, &QTimer::timeout, this, &TWaitDialogTickSource::tick);
}

TWaitDialogTickSource::~TWaitDialogTickSource() = default;

void TWaitDialogTickSource::startTick(int IntervalMilliseconds)
{
    // Starting a running timer begins the interval anew.
    m_Timer.start(IntervalMilliseconds);
}

void TWaitDialogTickSource::stopTick()
{
    m_Timer.stop();
}

bool TWaitDialogTickSource::isTicking() const
{
    return m_Timer.isActive();
}

} // namespace zarno::gamewindow
