#pragma once

#include "shared/TCrashReportData.h"

#include <QByteArray>
#include <QString>

#include <functional>
#include <mutex>
#include <utility>
#include <vector>

namespace shared {

// The process-wide crash handler: keeps the fields of a crash report and the log lines of the
// last minute, which go into the report when the client crashes.
class TCrashHandler
{
public:
    static TCrashHandler& instance();

    virtual ~TCrashHandler();
    TCrashHandler(const TCrashHandler&) = delete;
    TCrashHandler& operator=(const TCrashHandler&) = delete;

    // Sets "ProductName" and "Version"; DumpDirectory is where crash dumps are to be written.
    void initialize(const QString& Version, const QString& DumpDirectory);
    TCrashReportData& fields();
    void setSessionDumpProvider(std::function<QByteArray()> Provider);
    // The log sink: keeps the messages of the last 60 seconds in the field "LogMessages".
    // Safe to call from any thread.
    void addLogMessage(const QString& Message);
    // As addLogMessage, at a given time in seconds since the epoch.
    void addLogMessageAt(const QString& Message, quint32 NowSeconds);

    // Whether the system's own crash handling runs after ours; start-up switches it off.
    bool m_ForwardCrashToSystem = true;

private:
    TCrashHandler();

    TCrashReportData m_Fields;
    std::mutex m_Mutex; // guards the recent log lines and the session-dump provider
    std::vector<std::pair<quint32, QString>> m_RecentLogMessages;
    std::function<QByteArray()> m_SessionDumpProvider;
};

} // namespace shared
