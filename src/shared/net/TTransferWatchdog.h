#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>

#include <memory>

namespace shared {

class IClockService;

// Ends transfers that run past their timeout. The time is read from a clock service, not from the timer, so that
// tests move a manual clock instead of waiting; the timer only looks at the clock now and then while something
// is watched.
class TTransferWatchdog : public QObject
{
    Q_OBJECT

public:
    // How often the clock is read while a transfer is watched: the precision of every timeout.
    static constexpr int CheckIntervalMs = 100;

    // Without a clock the watchdog reads the monotonic clock of its own (never a replay's clock).
    explicit TTransferWatchdog(std::shared_ptr<IClockService> pClock = nullptr, QObject* pParent = nullptr);
    ~TTransferWatchdog() override;

    void setClock(std::shared_ptr<IClockService> pClock);
    // Starts the timeout of a transfer; it is forgotten when the transfer object is destroyed.
    void watch(QObject* pTransfer, int TimeoutMs);
    void forget(QObject* pTransfer);
    int watchedCount() const;

Q_SIGNALS:
    // Once per transfer, which is forgotten before the signal.
    void expired(QObject* pTransfer);

private:
    void checkDeadlines();

    std::shared_ptr<IClockService> m_pClock;
    QHash<QObject*, qint64> m_DeadlinesMs;
    QTimer m_CheckTimer;
};

} // namespace shared
