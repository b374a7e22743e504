#pragma once

#include <QString>

namespace zarno::shared {

// The build of this client, as the login, the about dialog and crash reports name it.
inline constexpr char ClientBuildNumber[] = "14646";

// "Version.BuildNumber"; the version alone when the build number is empty.
QString appendBuildNumber(const QString& Version, const QString& BuildNumber);
// The same with this client's build number.
QString appendBuildNumber(const QString& Version);

} // namespace zarno::shared
