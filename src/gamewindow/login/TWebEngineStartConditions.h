#pragma once

#include <QByteArray>
#include <QStringList>

namespace zarno::gamewindow {

// What decides whether the web engine can start in this process. Run by root with its sandbox on, the engine does
// not start: it ends the whole process at its first web view, without a word to the player.
struct TWebEngineStartConditions
{
    bool runsAsRoot = false;
    // Where the engine takes its switches from: QTWEBENGINE_CHROMIUM_FLAGS alone while it is set, even when empty
    // (split as a command line, where quotes group and are dropped), else the program's arguments (the program's
    // name first).
    bool chromiumFlagsSet = false;
    QByteArray chromiumFlags;
    QStringList arguments;
    // QTWEBENGINE_DISABLE_SANDBOX is set.
    bool sandboxDisabledByEnvironment = false;

    static TWebEngineStartConditions ofThisProcess();
    // False where a web view would end the process. The sandbox is the player's to switch off, never ours.
    bool webViewCanStart() const;
};

} // namespace zarno::gamewindow
