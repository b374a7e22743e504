#pragma once

#include <QAnimationDriver>
#include <QCoreApplication>
#include <QVariantAnimation>

namespace testsupport {

// The clock of Qt Quick's animations and QML timers, moved only by the test. Installed while it lives; every run of
// the animation system starts at 0, and step() moves time on and lets the animations and timers catch up.
class TSteppedAnimationDriver : public QAnimationDriver
{
public:
    TSteppedAnimationDriver()
    {
        QObject::connect(this, &QAnimationDriver::started, this, [this] { m_Elapsed = 0; });
        install();
        // While only pauses run (a QML Timer is one), the animation system would wait for them on a timer of the
        // wall clock; an endless animation keeps it on this driver.
        m_KeepAlive.setStartValue(0.0);
        m_KeepAlive.setEndValue(1.0);
        m_KeepAlive.setDuration(1000);
        m_KeepAlive.setLoopCount(-1);
        m_KeepAlive.start();
        QCoreApplication::sendPostedEvents();
    }
    ~TSteppedAnimationDriver() override
    {
        m_KeepAlive.stop();
        uninstall();
    }

    qint64 elapsed() const override { return m_Elapsed; }

    // Runs posted events first: the animation system starts what was asked to run with a queued call.
    void step(qint64 Milliseconds)
    {
        QCoreApplication::sendPostedEvents();
        m_Elapsed += Milliseconds;
        advance();
        QCoreApplication::sendPostedEvents();
    }

    // Moves on in steps of at most StepMilliseconds, so that timers chained to each other fire in turn.
    void run(qint64 Milliseconds, qint64 StepMilliseconds = 10)
    {
        for (qint64 Done = 0; Done < Milliseconds; Done += StepMilliseconds) {
            step(qMin(StepMilliseconds, Milliseconds - Done));
        }
    }

private:
    qint64 m_Elapsed = 0;
    QVariantAnimation m_KeepAlive;
};

} // namespace testsupport
