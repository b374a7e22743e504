#pragma once

#include <QObject>
#include <QTimer>

#include <memory>

namespace shared {

class IClockService;

// Emits `settled` once a delay has passed since the last `restart`, so that a burst of changes is answered once.
// The delay is measured on a clock service, not by the timer, so that tests move a manual clock instead of waiting;
// the timer only looks at the clock now and then while a delay runs.
class TClockDebounce : public QObject
{
    Q_OBJECT

public:
    // How often the clock is read while a delay runs: the precision of the delay.
    static constexpr int CheckIntervalMs = 10;

    // Without a clock the delay reads a monotonic clock of its own.
    explicit TClockDebounce(int DelayMs, QObject* pParent = nullptr);
    ~TClockDebounce() override;

    void setClock(std::shared_ptr<IClockService> pClock);
    bool isRunning() const;

public Q_SLOTS:
    // Starts the delay again from now.
    void restart();
    void stop();

Q_SIGNALS:
    void settled();

private:
    void check();

    const int m_DelayMs;
    std::shared_ptr<IClockService> m_pClock;
    // -1 while no delay runs.
    qint64 m_SettlesAtMs = -1;
    QTimer m_CheckTimer;
};

} // namespace shared
