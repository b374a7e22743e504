#pragma once

#include <QObject>
#include <QTimer>

namespace zarno::gamewindow {

// The heartbeat of a countdown dialog: one tick after each start. A separate object so that tests can drive the
// countdown tick by tick instead of waiting for real time.
class TWaitDialogTickSource : public QObject
{
    Q_OBJECT

public:
    TWaitDialogTickSource();
    ~TWaitDialogTickSource() override;

    // Ticks once after IntervalMilliseconds; a start while waiting restarts the wait.
    virtual void startTick(int IntervalMilliseconds);
    virtual void stopTick();
    virtual bool isTicking() const;

Q_SIGNALS:
    void tick();

private:
    QTimer m_Timer;
};

} // namespace zarno::gamewindow
