#include "shared/net/TTransferWatchdog.h"

#include "shared/platform/IClockService.h"
#include "shared/platform/TClockService.h"

#include <QList>

#include <utility>

namespace shared {

TTransferWatchdog::TTransferWatchdog(std::shared_ptr<IClockService> pClock, QObject* pParent)
    : QObject(pParent)
{
    setClock(std::move(pClock));
    m_CheckTimer.setInterval(CheckIntervalMs);
    connect(&m_CheckTimer, &QTimer::timeout, this, &TTransferWatchdog::checkDeadlines);
}

TTransferWatchdog::~TTransferWatchdog() = default;

void TTransferWatchdog::setClock(std::shared_ptr<IClockService> pClock)
{
    m_pClock = pClock ? std::move(pClock) : std::make_shared<TClockService>();
}

void TTransferWatchdog::watch(QObject* pTransfer, int TimeoutMs)
{
    if (!m_DeadlinesMs.contains(pTransfer)) {
        connect(pTransfer, &QObject::destroyed, this, [this, pTransfer] { forget(pTransfer); });
    }
    m_DeadlinesMs.insert(pTransfer, m_pClock->currentMilliseconds() + TimeoutMs);
    if (!m_CheckTimer.isActive()) {
        m_CheckTimer.start();
    }
}

void TTransferWatchdog::forget(QObject* pTransfer)
{
    if (m_DeadlinesMs.remove(pTransfer) > 0) {
        disconnect(pTransfer, &QObject::destroyed, this, nullptr);
    }
    if (m_DeadlinesMs.isEmpty()) {
        m_CheckTimer.stop();
    }
}

int TTransferWatchdog::watchedCount() const
{
    return m_DeadlinesMs.size();
}

void TTransferWatchdog::checkDeadlines()
{
    const qint64 NowMs = m_pClock->currentMilliseconds();
    QList<QObject*> Expired;
    for (auto It = m_DeadlinesMs.cbegin(); It != m_DeadlinesMs.cend(); ++It) {
        if (NowMs >= It.value()) {
            Expired.append(It.key());
        }
    }
    // A receiver may end or start other transfers: each one is looked up again before it is reported.
    for (QObject* pTransfer : Expired) {
        if (m_DeadlinesMs.contains(pTransfer)) {
            forget(pTransfer);
            Q_EMIT expired(pTransfer);
        }
    }
}

} // namespace shared
