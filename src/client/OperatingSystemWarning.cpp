/*
 * Picks the warning text from the operating system's facts and paces its repeats with a time
 * stored in the client options. The text and the time are judged apart: neither function asks the
 * other.
 */
#include "client/OperatingSystemWarning.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"

#include <QSysInfo>

namespace zarno::client {

TOperatingSystemFacts currentOperatingSystemFacts()
{
    return { QSysInfo::productType(), QSysInfo::currentCpuArchitecture(), QSysInfo::productVersion() };
}

QString operatingSystemWarningText(const TOperatingSystemFacts& Facts)
{
    if (Facts.ProductType != QLatin1String("windows")) {
        return {};
    }
    // Tested before the version, so a 32-bit Windows 10 still gets its warning; "x86_64" and
    // "arm64" pass, "i386" does not.
    if (!Facts.CpuArchitecture.contains(QLatin1String("64"))) {
        return qtTrId("windows_32bit_warning").arg(Facts.ProductVersion);
    }
    // "8.1" is no plain number and reads as 0, so it is warned about like any version before 10.
    if (Facts.ProductVersion.toInt() > 9) {
        return {};
    }
    return qtTrId("windows_old_version_warning").arg(Facts.ProductVersion);
}

bool isOperatingSystemWarningDue(
    const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions, const QDateTime& NowUtc)
{
    // Equal times count as due: postponed on the 1st at 12:00, it returns on the 4th at exactly
    // 12:00.
    return !(NowUtc < pClientOptions->getDateTimeOption(zarno::config::EClientOption::nextOSWarningTimestamp));
}

void postponeOperatingSystemWarning(
    const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions, const QDateTime& NowUtc)
{
    pClientOptions->setDateTimeOption(zarno::config::EClientOption::nextOSWarningTimestamp, NowUtc.addDays(3));
    pClientOptions->saveToJsonFile();
}

} // namespace zarno::client
