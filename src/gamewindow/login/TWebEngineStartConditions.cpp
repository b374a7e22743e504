#include "gamewindow/login/TWebEngineStartConditions.h"

#include <QCoreApplication>
#include <QProcess>

#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace zarno::gamewindow {

namespace {

const QLatin1String NoSandboxSwitchName("no-sandbox");

// The engine's reading of a switch: one or two leading dashes, the name, and an optional "=value" that does not
// change whether the switch is there. A lone "--" ends the switches.
bool switchesHoldNoSandbox(const QStringList& Tokens)
{
    for (const QString& Token : Tokens) {
        if (Token == QLatin1String("--")) {
            return false;
        }
        if (!Token.startsWith(QLatin1Char('-'))) {
            continue;
        }
        const int NameStart = Token.startsWith(QLatin1String("--")) ? 2 : 1;
        const int ValueStart = Token.indexOf(QLatin1Char('='), NameStart);
        const int NameLength = (ValueStart < 0 ? Token.size() : ValueStart) - NameStart;
        if (Token.midRef(NameStart, NameLength) == NoSandboxSwitchName) {
            return true;
        }
    }
    return false;
}

} // namespace

TWebEngineStartConditions TWebEngineStartConditions::ofThisProcess()
{
    TWebEngineStartConditions Conditions;
#ifdef Q_OS_UNIX
    Conditions.runsAsRoot = geteuid() == 0;
#endif
    Conditions.chromiumFlagsSet = qEnvironmentVariableIsSet("QTWEBENGINE_CHROMIUM_FLAGS");
    Conditions.chromiumFlags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    Conditions.arguments = QCoreApplication::arguments();
    Conditions.sandboxDisabledByEnvironment = qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX");
    return Conditions;
}

bool TWebEngineStartConditions::webViewCanStart() const
{
    if (!runsAsRoot || sandboxDisabledByEnvironment) {
        return true;
    }
    if (chromiumFlagsSet) {
        return switchesHoldNoSandbox(QProcess::splitCommand(QString::fromLocal8Bit(chromiumFlags)));
    }
    // The first argument is the program itself.
    return switchesHoldNoSandbox(arguments.mid(1));
}

} // namespace zarno::gamewindow
