#include "shared/THighlightTimer.h"

#include <QTimer>

namespace shared {

THighlightTimer::THighlightTimer(int IntervalMilliseconds)
    : QObject(nullptr)
    , m_pTimer(new QTimer(this))
{
    m_pTimer->setSingleShot(true);
    m_pTimer->setInterval(IntervalMilliseconds);
    // At expiry `changed` comes first, so listeners of `timeout` already see the highlight off.
    connect(m_pTimer, &QTimer::timeout, this, &THighlightTimer::changed);
    connect(m_pTimer, &QTimer::timeout, this, [this]() { Q_EMIT timeout(m_Protected); });
}

THighlightTimer::~THighlightTimer() = default;

bool THighlightTimer::isHighlighted() const
{
    return m_pTimer->isActive();
}

void THighlightTimer::start()
{
    m_pTimer->start();
    Q_EMIT changed();
}

void THighlightTimer::stop()
{
    if (m_Protected) {
        return;
    }
    m_pTimer->stop();
    Q_EMIT changed();
}

} // namespace shared
