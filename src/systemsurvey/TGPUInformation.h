#pragma once

#include <QString>

namespace systemsurvey {

struct TGPUInformation
{
    QString Name;
    quint64 AdapterRAM = 0; // bytes; only the low 32 bits are filled
    quint32 VendorID = 0; // 0 when unknown
    quint32 DeviceID = 0;
    QString DriverVersion; // empty when unknown
};

} // namespace systemsurvey
