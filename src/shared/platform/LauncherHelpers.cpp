#include "shared/platform/LauncherHelpers.h"

#include "shared/SharedLogging.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/io/ZarnoFileNames.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>

namespace zarno::shared {

QStringList getLauncherArguments(ELauncherStartMode Mode, const QString& PatchArgument)
{
    switch (Mode) {
    case ELauncherStartMode::FIRST_LAUNCH:
        return { QStringLiteral("--first-launch") };
    case ELauncherStartMode::SKIP_SELF_UPDATE:
        return { QStringLiteral("--skip-selfupdate") };
    case ELauncherStartMode::SHOW_UI:
        return { QStringLiteral("--show-ui") };
    case ELauncherStartMode::PATCH:
        return { QStringLiteral("--patch"), PatchArgument };
    }
    return {};
}

QString findLauncherExecutable(const QDir& StartDirectory)
{
    QDir Directory(StartDirectory.absolutePath());
    while (true) {
        const QFileInfo Candidate(Directory.filePath(LAUNCHER_EXECUTABLE_NAME));
        if (Candidate.isFile()) {
            return Candidate.absoluteFilePath();
        }
        if (!Directory.cdUp()) {
            // The file system's root holds no launcher either. The working directory is not searched:
            // it may be any folder, and the client must not start a program found there.
            return {};
        }
    }
}

bool startLauncher(ELauncherStartMode Mode, const QString& PatchArgument)
{
    return startLauncherProcess(getLauncherArguments(Mode, PatchArgument));
}

bool startLauncherProcess(const QStringList& Arguments)
{
    const QString Program = findLauncherExecutable(QDir(QCoreApplication::applicationDirPath()));
    if (Program.isEmpty()) {
        qCWarning(lcShared) << "Could not find the launcher" << LAUNCHER_EXECUTABLE_NAME;
        return false;
    }
    const QString WorkingDirectory = QFileInfo(Program).canonicalPath();
    return QProcess::startDetached(Program, Arguments, WorkingDirectory);
}

void createForcePatchMarker()
{
    QSaveFile Marker(getBaseDirectory().filePath(FORCE_PATCH_FILE_NAME));
    if (Marker.open(QIODevice::WriteOnly)) {
        Marker.commit();
    }
}

QDir getAngleDirectory(bool Older)
{
    const QDir ApplicationDirectory(QCoreApplication::applicationDirPath());
    const QString Name = Older ? ANGLE_V1_DIRECTORY_NAME : ANGLE_CURRENT_DIRECTORY_NAME;
    if (QFileInfo(ApplicationDirectory.filePath(Name)).isDir()) {
        return QDir(ApplicationDirectory.filePath(Name));
    }
    qCWarning(lcShared) << "Could not find Google ANGLE subdirectory in:" << ApplicationDirectory.canonicalPath();
    return ApplicationDirectory;
}

} // namespace zarno::shared
