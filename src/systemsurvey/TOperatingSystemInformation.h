#pragma once

#include <QString>

namespace systemsurvey {

struct TOperatingSystemInformation
{
    QString Family;
    QString ProductName;
    QString Version; // the version numbers joined with dots
    QString CPUArchitecture; // what the process runs as
    QString OSArchitecture; // "x86_64", "x86", "other" or "unknown"
};

} // namespace systemsurvey
