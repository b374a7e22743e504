#include "gamewindow/login/TWebEngineStartConditions.h"

#include <QCoreApplication>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zarno::gamewindow {

namespace {

const QLatin1String NoSandboxSwitch("--no-sandbox");

} // namespace

TWebEngineStartConditions TWebEngineStartConditions::ofThisProcess()
{
    TWebEngineStartConditions Conditions;
#ifdef Q_OS_UNIX
    Conditions.runsAsRoot = geteuid() == 0;
#endif
    Conditions.chromiumFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    Conditions.arguments = QCoreApplication::arguments();
    Conditions.sandboxDisabledByEnvironment = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    return Conditions;
}

bool TWebEngineStartConditions::webViewCanStart() const
{
    if (!runsAsRoot || sandboxDisabledByEnvironment || arguments.contains(NoSandboxSwitch)) {
        return true;
    }
    return QString::fromLocal8Bit(chromiumFlags).split(QLatin1Char(' '), Qt::SkipEmptyParts).contains(NoSandboxSwitch);
}

} // namespace zarno::gamewindow
