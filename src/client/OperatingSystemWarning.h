#pragma once

#include <QDateTime>
#include <QString>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::client {

// What the warning looks at, taken from QSysInfo unless a caller brings its own.
struct TOperatingSystemFacts
{
    QString ProductType;
    QString CpuArchitecture;
    QString ProductVersion;
};

TOperatingSystemFacts currentOperatingSystemFacts();

// Warns on 32-bit Windows and on Windows older than 10; empty on every other system.
QString operatingSystemWarningText(const TOperatingSystemFacts& Facts = currentOperatingSystemFacts());
// Due unless the stored reminder time lies after NowUtc.
bool isOperatingSystemWarningDue(const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions,
    const QDateTime& NowUtc = QDateTime::currentDateTimeUtc());
// The next reminder comes three days after NowUtc; the options are saved so that it holds across restarts.
void postponeOperatingSystemWarning(const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions,
    const QDateTime& NowUtc = QDateTime::currentDateTimeUtc());

} // namespace zarno::client
