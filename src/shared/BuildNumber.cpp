#include "shared/BuildNumber.h"

namespace zarno::shared {

QString appendBuildNumber(const QString& Version, const QString& BuildNumber)
{
    return BuildNumber.isEmpty() ? Version : Version + QLatin1Char('.') + BuildNumber;
}

QString appendBuildNumber(const QString& Version)
{
    return appendBuildNumber(Version, QString::fromLatin1(ClientBuildNumber));
}

} // namespace zarno::shared
