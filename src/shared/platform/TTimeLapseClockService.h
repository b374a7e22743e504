#pragma once

#include "shared/platform/IClockService.h"

#include <memory>

namespace shared {

// A clock that runs at an adjustable speed on top of another clock. Only the time that passes while it runs counts,
// scaled by the speed at which it passed: time spent paused (speed 0) is never added later.
class TTimeLapseClockService : public IClockService
{
public:
    explicit TTimeLapseClockService(std::shared_ptr<IClockService> pBaseClock);
    ~TTimeLapseClockService() override;

    // Start plus the scaled elapsed time; reading brings the elapsed part up to date.
    qint64 currentNanoseconds() const override;
    QDateTime currentDateTime() const override;

    virtual qint64 startTime() const;
    // Remembers a speed above 0 and stands still.
    virtual void pause();
    // Returns to the speed remembered by pause.
    virtual void resume();
    virtual void setSpeed(double Speed);
    virtual void setStartDateTime(const QDateTime& DateTime);
    virtual void setElapsed(qint64 Nanoseconds);
    double speed() const;

private:
    void update() const;

    std::shared_ptr<IClockService> m_pBaseClock;
    qint64 m_Start = 0;
    mutable qint64 m_LastBaseReading = 0;
    mutable qint64 m_Elapsed = 0;
    double m_Speed = 1.0;
    double m_SavedSpeed = 0.0;
};

} // namespace shared
