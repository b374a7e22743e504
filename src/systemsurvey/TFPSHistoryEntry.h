#pragma once

#include <QDateTime>

namespace systemsurvey {

// One sample of the frame-rate history.
struct TFPSHistoryEntry
{
    double MaxFPS = 0.0;
    double MinFPS = 0.0;
    double AverageFPS = 0.0;
    QDateTime TimeStamp; // local time when the sample was taken
};

} // namespace systemsurvey
