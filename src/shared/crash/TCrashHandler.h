#pragma once

#include "shared/crash/TCrashReportData.h"

#include <QByteArray>
#include <QString>

#include <atomic>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace shared {

// The process-wide crash handler. When the client crashes on a fatal signal it writes, into the dump
// directory, "<ID>.dmp" (signal, fault address, registers, raw backtrace, the words of a window of the crashed
// thread's stack that point into code, and the memory map; never other stack bytes, never the heap), "<ID>.dmp.json"
// (the report fields, indented) and, when a provider is set, "<ID>.dmp.session" (the bytes the provider returns).
//
// A signal handler may not allocate or lock, and the crashed thread may hold any lock, so the report is
// serialised ahead of time: whenever a field or a recent log line changes, the bytes are prepared again
// under a mutex and published through an atomic pointer that the handler only reads.
class TCrashHandler
{
public:
    static TCrashHandler& instance();

    virtual ~TCrashHandler();
    TCrashHandler(const TCrashHandler&) = delete;
    TCrashHandler& operator=(const TCrashHandler&) = delete;

    // Installs the fatal-signal handlers for DumpDirectory (replacing an earlier set-up) and sets
    // "ProductName" and "Version".
    void initialize(const QString& Version, const QString& DumpDirectory);
    TCrashReportData& fields();
    // The live game session hands in its recording; an empty function clears it, which the session must do
    // before it goes so that a crash never calls into a session that no longer exists. The provider runs
    // inside the signal handler after the dump and the report are on disk, so it must return quickly; it must
    // never return secrets such as the clear content of the login block.
    void setSessionDumpProvider(std::function<QByteArray()> Provider);
    // The log sink: keeps the messages of the last 60 seconds in the field "LogMessages".
    // Safe to call from any thread.
    void addLogMessage(const QString& Message);
    // As addLogMessage, at a given time in seconds since the epoch.
    void addLogMessageAt(const QString& Message, quint32 NowSeconds);

    // The identifier of the files a crash would write now (a new one per initialize); empty before.
    QString dumpIdentifier() const;

    // Whether the system's own crash handling (a core dump) runs after ours; start-up switches it off.
    std::atomic<bool> m_ForwardCrashToSystem { true };

private:
    struct TDumpTarget;
    struct TPreparedReport;

    TCrashHandler();
    void prepareReport();
    void installSignalHandlers();
    static void onFatalSignal(int Signal, void* pSignalInfo, void* pContext);
    void handleFatalSignal(int Signal, void* pSignalInfo, void* pContext);

    template <typename T>
    static void publish(std::atomic<T*>& Slot, std::unique_ptr<T> pNew, std::deque<std::unique_ptr<T>>& Retired);

    TCrashReportData m_Fields;
    std::mutex m_LogMutex; // guards the recent log lines
    std::vector<std::pair<quint32, QString>> m_RecentLogMessages;

    // What the signal handler reads. Replaced objects are kept a while, so that a handler running on another
    // thread never reads freed memory.
    mutable std::mutex m_PublishMutex; // serialises preparing and publishing
    std::atomic<TDumpTarget*> m_pDumpTarget { nullptr };
    std::atomic<TPreparedReport*> m_pPreparedReport { nullptr };
    std::atomic<std::function<QByteArray()>*> m_pSessionDumpProvider { nullptr };
    std::deque<std::unique_ptr<TDumpTarget>> m_RetiredDumpTargets;
    std::deque<std::unique_ptr<TPreparedReport>> m_RetiredReports;
    std::deque<std::unique_ptr<std::function<QByteArray()>>> m_RetiredProviders;
    QString m_DumpIdentifier;
    bool m_SignalHandlersInstalled = false;
};

} // namespace shared
