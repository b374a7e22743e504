#include "support/EventLoop.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QEvent>
#include <QMetaObject>
#include <QObject>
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

bool deliverPostedSoFar(int TimeoutMs)
{
    // Posted events of one thread are delivered in the order they were posted, so a call queued now comes after all.
    QObject Marker;
    bool Delivered = false;
    QMetaObject::invokeMethod(
        &Marker, [&Delivered] { Delivered = true; }, Qt::QueuedConnection);
    return waitUntil([&Delivered] { return Delivered; }, TimeoutMs);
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
