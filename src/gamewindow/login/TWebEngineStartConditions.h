#pragma once

#include <QByteArray>
#include <QStringList>

namespace zarno::gamewindow {

// What decides whether the web engine can start in this process. Run by root with its sandbox on, the engine does
// not start: it ends the whole process at its first web view, without a word to the player.
struct TWebEngineStartConditions
{
    bool runsAsRoot = false;
    // The engine's own switches: QTWEBENGINE_CHROMIUM_FLAGS, and the program's arguments, which it reads as well
    // (the program's name first).
    QByteArray chromiumFlags;
    QStringList arguments;
    // QTWEBENGINE_DISABLE_SANDBOX is set.
    bool sandboxDisabledByEnvironment = false;

    static TWebEngineStartConditions ofThisProcess();
    // False where a web view would end the process. The sandbox is the player's to switch off, never ours.
    bool webViewCanStart() const;
};

} // namespace zarno::gamewindow
