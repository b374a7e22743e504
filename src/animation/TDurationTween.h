#pragma once

#include <QtGlobal>

namespace zarno::animation {

// Progress from a start to an end time stamp, clamped to 0..1.
class TDurationTween
{
public:
    TDurationTween(qint64 StartTimestamp, qint64 EndTimestamp);
    virtual ~TDurationTween();

    // True exactly in the update that finishes the tween.
    virtual bool update(qint64 Timestamp);
    virtual bool isFinished() const;
    virtual double getProgress() const;
    virtual qint64 getStartTime() const;
    virtual qint64 getEndTime() const;

private:
    qint64 m_StartTimestamp = 0;
    qint64 m_EndTimestamp = 0;
    // +infinity for an empty span, which is finished from the start.
    double m_ReciprocalDuration = 0.0;
    double m_Progress = 0.0;
    bool m_Finished = false;
};

} // namespace zarno::animation
