#pragma once

#include <QtGlobal>

namespace zarno::animation {

// Progress from a start to an end time stamp, clamped to 0..1.
class TDurationTween
{
public:
    TDurationTween(qint64 StartTimestamp, qint64 EndTimestamp);
    virtual ~TDurationTween();

    // True while the tween still runs after this update.
    virtual bool update(qint64 Timestamp);
    bool finished() const { return m_Finished; }
    double progress() const { return m_Progress; }
    qint64 startTimestamp() const { return m_StartTimestamp; }
    qint64 endTimestamp() const { return m_EndTimestamp; }

private:
    qint64 m_StartTimestamp = 0;
    qint64 m_EndTimestamp = 0;
    double m_Progress = 0.0;
    bool m_Finished = false;
};

} // namespace zarno::animation
