#include "shared/platform/TClockDebounce.h"

#include "shared/platform/IClockService.h"
#include "shared/platform/TClockService.h"

#include <utility>

namespace shared {

TClockDebounce::TClockDebounce(int DelayMs, QObject* pParent)
    : QObject(pParent)
    , m_DelayMs(DelayMs)
{
    setClock(nullptr);
    m_CheckTimer.setInterval(CheckIntervalMs);
    connect(&m_CheckTimer, &QTimer::timeout, this, &TClockDebounce::check);
}

TClockDebounce::~TClockDebounce() = default;

void TClockDebounce::setClock(std::shared_ptr<IClockService> pClock)
{
    m_pClock = pClock ? std::move(pClock) : std::make_shared<TClockService>();
}

bool TClockDebounce::isRunning() const
{
    return m_SettlesAtMs >= 0;
}

void TClockDebounce::restart()
{
    m_SettlesAtMs = m_pClock->currentMilliseconds() + m_DelayMs;
    if (!m_CheckTimer.isActive()) {
        m_CheckTimer.start();
    }
}

void TClockDebounce::stop()
{
    m_SettlesAtMs = -1;
    m_CheckTimer.stop();
}

void TClockDebounce::check()
{
    if (m_SettlesAtMs < 0 || m_pClock->currentMilliseconds() < m_SettlesAtMs) {
        return;
    }
    stop();
    Q_EMIT settled();
}

} // namespace shared
