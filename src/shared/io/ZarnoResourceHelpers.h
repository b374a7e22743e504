#pragma once

#include <QString>
#include <QStringList>

#include <vector>

namespace zarno::worldmap {
class TWorldMapCoordinate;
}

namespace zarno::shared {

// "<Name>_resources.rcc" in the application directory, with "/" separators.
QString getExternalResourceFilePath(const QString& Name);
// Registers each named external resource file under ":/"; a missing or unusable file is logged
// at critical level and raised, and the names after it are not registered.
void registerExternalResources(const std::vector<QString>& Names);

QString getMinimapColorImageFileName(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
QString getMinimapWaypointCostImageFileName(const zarno::worldmap::TWorldMapCoordinate& Coordinate);
// The dump's file name followed by ".json".
QString getCrashDumpJsonFileName(const QString& DumpPath);
// "<directory>/<file>" of every visible file, ordered by name ignoring case; empty for a missing directory.
QStringList getFilePathsInDirectory(const QString& DirectoryPath);

} // namespace zarno::shared
