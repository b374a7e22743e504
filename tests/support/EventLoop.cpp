#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QThread>

namespace testsupport {

bool waitUntil(const std::function<bool()>& Condition, int TimeoutMs)
{
    QDeadlineTimer Deadline(TimeoutMs);
    while (!Condition()) {
        if (Deadline.hasExpired()) {
            return Condition();
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QThread::msleep(1);
    }
    return true;
}

void processEventsFor(int Milliseconds)
{
    QDeadlineTimer Deadline(Milliseconds);
    // The deadline is asked after the first round, so that a zero wait, already past it, still handles what is pending.
    for (;;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (Deadline.hasExpired()) {
            return;
        }
        QThread::msleep(1);
    }
}

} // namespace testsupport
