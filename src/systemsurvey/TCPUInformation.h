/*
 * Plain record of a processor's identity, instruction set support and counts; fields stay empty,
 * false or zero until filled.
 */
#pragma once

#include <QString>

namespace systemsurvey {

struct TCPUInformation
{
    QString Vendor;
    QString Brand;
    bool Is64Bit = false;
    bool HasSSE = false;
    bool HasSSE2 = false;
    quint32 NumaNodeCount = 0;
    quint32 PackageCount = 0;
    quint32 CoreCount = 0;
    quint32 LogicalProcessorCount = 0;
    double MaximumFrequency = 0.0; // megahertz
};

} // namespace systemsurvey
