#pragma once

#include <QtGlobal>

#include <functional>

class QMessageLogContext;
class QString;

namespace shared {

// Configures "client.log" at LogFilePath (line format "[ yyyy-MM-dd hh:mm:ss,zzz ] message", also echoed
// to standard output) and routes every Qt message into it. Raises std::runtime_error
// "CurrentQtMessageHandler != nullptr" while a handler installed here is still in place.
void setUpLogging(const QString& LogFilePath);

// Called with the text of every Qt message before it is logged, on the thread that emits it,
// so the function must be thread-safe. An empty function stops the forwarding.
void setLogMessageHook(std::function<void(const QString&)> Hook);

// The Qt message handler installed by setUpLogging.
void qtMessageToLog(QtMsgType Type, const QMessageLogContext& Context, const QString& Text);

// Restores Qt's default message handler and forgets the one installed here, so that logging
// can be set up again.
void removeQtMessageHandler();

} // namespace shared
