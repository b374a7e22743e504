#pragma once

#include <QDir>
#include <QString>
#include <QStringList>

namespace zarno::shared {

// The mode the launcher is started in.
enum class ELauncherStartMode {
    FIRST_LAUNCH = 1,
    SKIP_SELF_UPDATE = 2,
    SHOW_UI = 3,
    PATCH = 4,
};

// Starts the launcher detached with the arguments of Mode (PatchArgument only with PATCH);
// false when it cannot be found or started.
bool startLauncher(ELauncherStartMode Mode, const QString& PatchArgument);
bool startLauncherProcess(const QStringList& Arguments);
// Leaves the empty marker "FORCE_PATCH" in the base directory: the next start hands over to the launcher.
void createForcePatchMarker();
// The OpenGL ES library directory beside the executable, or the application directory when it is missing.
QDir getAngleDirectory(bool Older);

// The launcher's command line for a mode.
QStringList getLauncherArguments(ELauncherStartMode Mode, const QString& PatchArgument);
// Path of the launcher executable in StartDirectory or the nearest directory above it that holds one;
// empty when there is none. Only the installation tree is searched, never the working directory.
QString findLauncherExecutable(const QDir& StartDirectory);

} // namespace zarno::shared
