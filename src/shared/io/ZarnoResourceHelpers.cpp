#include "shared/io/ZarnoResourceHelpers.h"

#include "shared/SharedLogging.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QResource>

namespace zarno::shared {

namespace {

[[noreturn]] void raiseCritical(const QString& Message)
{
    qCCritical(lcShared).noquote() << Message;
    throw std::runtime_error(Message.toStdString());
}

} // namespace

QString getExternalResourceFilePath(const QString& Name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("%1_resources.rcc").arg(Name));
}

void registerExternalResources(const std::vector<QString>& Names)
{
    for (const QString& Name : Names) {
        const QString Path = getExternalResourceFilePath(Name);
        if (!QFileInfo::exists(Path)) {
            raiseCritical(QStringLiteral("Could not register resource '%1'. File '%2' not found").arg(Name, Path));
        }
        if (!QResource::registerResource(Path, QString())) {
            raiseCritical(QStringLiteral("Could not register resource '%1' in File '%2'. Error while registering")
                              .arg(Name, Path));
        }
    }
}

QString getMinimapColorImageFileName(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    return QStringLiteral("Minimap_Color_%1_%2_%3.png").arg(Coordinate.x).arg(Coordinate.y).arg(Coordinate.z);
}

QString getMinimapWaypointCostImageFileName(const zarno::worldmap::TWorldMapCoordinate& Coordinate)
{
    return QStringLiteral("Minimap_WaypointCost_%1_%2_%3.png").arg(Coordinate.x).arg(Coordinate.y).arg(Coordinate.z);
}

QString getCrashDumpJsonFileName(const QString& DumpPath)
{
    return QFileInfo(DumpPath).fileName() + QStringLiteral(".json");
}

QStringList getFilePathsInDirectory(const QString& DirectoryPath)
{
    QStringList Paths;
    const QDir Directory(DirectoryPath);
    if (!Directory.exists()) {
        return Paths;
    }
    const QStringList Names = Directory.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& Name : Names) {
        Paths.append(DirectoryPath + QLatin1Char('/') + Name);
    }
    return Paths;
}

} // namespace zarno::shared
