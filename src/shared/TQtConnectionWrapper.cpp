/*
 * Turns a burst of source signals into one deferred signal by way of a zero-interval single-shot
 * timer.
 */
#include "shared/TQtConnectionWrapper.h"

#include <QTimer>

namespace shared {

TQtConnectionWrapper::TQtConnectionWrapper()
    : QObject(nullptr)
    , m_pAsyncTimer(new QTimer())
{
    m_pAsyncTimer->setSingleShot(true);
    m_pAsyncTimer->setInterval(0);
    connect(m_pAsyncTimer, &QTimer::timeout, this, &TQtConnectionWrapper::signal);
}

TQtConnectionWrapper::~TQtConnectionWrapper()
{
    // Sources are detached before the timer is deleted, so that no emission can start a timer that
    // is gone.
    m_ConnectionManager.disconnectAll();
    delete m_pAsyncTimer;
}

void TQtConnectionWrapper::rearm()
{
    m_EmissionCounter = 0;
}

void TQtConnectionWrapper::onSignalEmitted()
{
    ++m_EmissionCounter;
    // Only the emission that raises the counter from 0 to 1 starts the timer; rearm sets it back
    // to 0.
    if (m_OnlyOnce && m_EmissionCounter != 1) {
        return;
    }
    m_pAsyncTimer->start();
}

void TQtConnectionWrapper::onAsyncTimerTimeout()
{
    Q_EMIT signal();
}

} // namespace shared
