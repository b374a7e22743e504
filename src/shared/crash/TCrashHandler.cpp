#include "shared/crash/TCrashHandler.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <algorithm>
#include <cstring>
#include <string>

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <time.h>
#include <ucontext.h>
#include <unistd.h>

namespace shared {

namespace {

const quint32 RECENT_LOG_SECONDS = 60;
const QString LOG_MESSAGES_FIELD = QStringLiteral("LogMessages");
const QString TIMESTAMP_FIELD = QStringLiteral("Timestamp");
// Stands in for the crash time in the prepared report. Searched together with the key and its real quotes,
// which a field value can never contain unescaped.
const char* const TIMESTAMP_MARKER = "@crash-timestamp@";
const std::size_t RETIRED_KEPT = 8;

const int FATAL_SIGNALS[] = { SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS };
const std::size_t ALTERNATE_STACK_SIZE = 256 * 1024;
const std::size_t STACK_WINDOW_SIZE = 16 * 1024;
const int BACKTRACE_DEPTH = 128;
const unsigned SESSION_DUMP_SECONDS = 10;

// Everything below runs inside the signal handler: only async-signal-safe calls, no allocation.

std::atomic<long> s_HandlingThread { 0 };
// Set once a crash is being handled: from then on nothing published is freed, so the handler never reads
// freed memory however busy the other threads still are.
std::atomic<bool> s_Crashing { false };
unsigned char s_StackWindow[STACK_WINDOW_SIZE];
struct TAddressRange
{
    unsigned long long begin;
    unsigned long long end;
};
const int MAX_CODE_RANGES = 4096;
TAddressRange s_CodeRanges[MAX_CODE_RANGES];
char s_CopyBuffer[4096];
void* s_Backtrace[BACKTRACE_DEPTH];

bool writeAll(int File, const void* pData, std::size_t Size)
{
    const char* pBytes = static_cast<const char*>(pData);
    while (Size > 0) {
        const ssize_t Written = ::write(File, pBytes, Size);
        if (Written < 0 && errno == EINTR) {
            continue;
        }
        if (Written <= 0) {
            return false;
        }
        pBytes += Written;
        Size -= static_cast<std::size_t>(Written);
    }
    return true;
}

bool writeText(int File, const char* pText)
{
    return writeAll(File, pText, std::strlen(pText));
}

bool writeUnsigned(int File, unsigned long long Value, unsigned Base, int MinimumDigits = 1)
{
    char Digits[32];
    int Count = 0;
    do {
        Digits[Count++] = "0123456789abcdef"[Value % Base];
        Value /= Base;
    } while (Value != 0 && Count < 32);
    while (Count < MinimumDigits && Count < 32) {
        Digits[Count++] = '0';
    }
    char Text[32];
    for (int Index = 0; Index < Count; ++Index) {
        Text[Index] = Digits[Count - 1 - Index];
    }
    return writeAll(File, Text, static_cast<std::size_t>(Count));
}

bool writeHex(int File, unsigned long long Value)
{
    return writeText(File, "0x") && writeUnsigned(File, Value, 16, 16);
}

const char* signalName(int Signal)
{
    switch (Signal) {
    case SIGSEGV:
        return "SIGSEGV";
    case SIGBUS:
        return "SIGBUS";
    case SIGFPE:
        return "SIGFPE";
    case SIGILL:
        return "SIGILL";
    case SIGABRT:
        return "SIGABRT";
    case SIGTRAP:
        return "SIGTRAP";
    case SIGSYS:
        return "SIGSYS";
    default:
        return "signal";
    }
}

int openForWriting(const char* pPath)
{
    return ::open(pPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

struct TRegister
{
    const char* name;
    unsigned long long value;
};

// The general-purpose registers of the interrupted thread; returns how many were filled.
int readRegisters(const ucontext_t* pContext, TRegister* pRegisters, int Capacity)
{
    int Count = 0;
#if defined(__x86_64__)
    static const struct
    {
        const char* name;
        int index;
    } Names[] = { { "rip", REG_RIP }, { "rsp", REG_RSP }, { "rbp", REG_RBP }, { "rax", REG_RAX }, { "rbx", REG_RBX },
        { "rcx", REG_RCX }, { "rdx", REG_RDX }, { "rsi", REG_RSI }, { "rdi", REG_RDI }, { "r8", REG_R8 },
        { "r9", REG_R9 }, { "r10", REG_R10 }, { "r11", REG_R11 }, { "r12", REG_R12 }, { "r13", REG_R13 },
        { "r14", REG_R14 }, { "r15", REG_R15 }, { "eflags", REG_EFL } };
    for (const auto& Name : Names) {
        if (Count < Capacity) {
            pRegisters[Count++]
                = { Name.name, static_cast<unsigned long long>(pContext->uc_mcontext.gregs[Name.index]) };
        }
    }
#elif defined(__aarch64__)
    static const char* const Names[]
        = { "x0", "x1", "x2", "x3", "x4", "x5", "x6", "x7", "x8", "x9", "x10", "x11", "x12", "x13", "x14", "x15", "x16",
              "x17", "x18", "x19", "x20", "x21", "x22", "x23", "x24", "x25", "x26", "x27", "x28", "x29", "x30" };
    for (int Index = 0; Index < 31 && Count < Capacity; ++Index) {
        pRegisters[Count++] = { Names[Index], pContext->uc_mcontext.regs[Index] };
    }
    if (Count + 2 <= Capacity) {
        pRegisters[Count++] = { "sp", pContext->uc_mcontext.sp };
        pRegisters[Count++] = { "pc", pContext->uc_mcontext.pc };
    }
#else
    (void)pContext;
    (void)pRegisters;
    (void)Capacity;
#endif
    return Count;
}

unsigned long long stackPointer(const TRegister* pRegisters, int Count)
{
    for (int Index = 0; Index < Count; ++Index) {
        if (std::strcmp(pRegisters[Index].name, "rsp") == 0 || std::strcmp(pRegisters[Index].name, "sp") == 0) {
            return pRegisters[Index].value;
        }
    }
    return 0;
}

int hexDigitValue(char Character)
{
    if (Character >= '0' && Character <= '9') {
        return Character - '0';
    }
    if (Character >= 'a' && Character <= 'f') {
        return Character - 'a' + 10;
    }
    return 0;
}

// The executable mappings of our process, read from /proc/self/maps line by line ("begin-end perms ...");
// returns how many were filled.
int readCodeRanges(TAddressRange* pRanges, int Capacity)
{
    const int Maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (Maps < 0) {
        return 0;
    }
    enum EField { Begin, End, Permissions, Rest };
    int Count = 0;
    EField Field = Begin;
    int PermissionIndex = 0;
    TAddressRange Range { 0, 0 };
    ssize_t Read = 0;
    while ((Read = ::read(Maps, s_CopyBuffer, sizeof(s_CopyBuffer))) > 0) {
        for (ssize_t Index = 0; Index < Read; ++Index) {
            const char Character = s_CopyBuffer[Index];
            if (Character == '\n') {
                Field = Begin;
                PermissionIndex = 0;
                Range = { 0, 0 };
            } else if (Field == Begin) {
                Field = Character == '-' ? End : Begin;
                Range.begin = Character == '-' ? Range.begin : Range.begin * 16 + hexDigitValue(Character);
            } else if (Field == End) {
                Field = Character == ' ' ? Permissions : End;
                Range.end = Character == ' ' ? Range.end : Range.end * 16 + hexDigitValue(Character);
            } else if (Field == Permissions) {
                if (PermissionIndex == 2 && Character == 'x' && Count < Capacity) {
                    pRanges[Count++] = Range;
                }
                Field = ++PermissionIndex == 4 ? Rest : Permissions;
            }
        }
    }
    ::close(Maps);
    return Count;
}

bool isCode(unsigned long long Address, const TAddressRange* pRanges, int Count)
{
    for (int Index = 0; Index < Count; ++Index) {
        if (Address >= pRanges[Index].begin && Address < pRanges[Index].end) {
            return true;
        }
    }
    return false;
}

// Reads memory of our own process without faulting: an unmapped page only shortens the read.
std::size_t readOwnMemory(unsigned long long Address, void* pBuffer, std::size_t Size)
{
    iovec Local { pBuffer, Size };
    iovec Remote { reinterpret_cast<void*>(Address), Size };
    const ssize_t Read = ::process_vm_readv(::getpid(), &Local, 1, &Remote, 1, 0);
    return Read > 0 ? static_cast<std::size_t>(Read) : 0;
}

bool writeDumpFile(const char* pPath, int Signal, const siginfo_t* pInfo, const ucontext_t* pContext)
{
    const int File = openForWriting(pPath);
    if (File < 0) {
        return false;
    }
    bool Ok = writeText(File, "Zarno crash dump 1\nsignal ") && writeUnsigned(File, static_cast<unsigned>(Signal), 10)
        && writeText(File, " ") && writeText(File, signalName(Signal)) && writeText(File, "\ncode ")
        && writeUnsigned(File, static_cast<unsigned>(pInfo != nullptr ? pInfo->si_code : 0), 10)
        && writeText(File, "\naddress ")
        && writeHex(File, reinterpret_cast<unsigned long long>(pInfo != nullptr ? pInfo->si_addr : nullptr))
        && writeText(File, "\nthread ")
        && writeUnsigned(File, static_cast<unsigned long long>(::syscall(SYS_gettid)), 10)
        && writeText(File, "\n\nregisters\n");

    TRegister Registers[40];
    const int RegisterCount = pContext != nullptr ? readRegisters(pContext, Registers, 40) : 0;
    for (int Index = 0; Ok && Index < RegisterCount; ++Index) {
        Ok = writeText(File, Registers[Index].name) && writeText(File, " ") && writeHex(File, Registers[Index].value)
            && writeText(File, "\n");
    }

    // backtrace() was called once at set-up, so it loads nothing now.
    const int Depth = ::backtrace(s_Backtrace, BACKTRACE_DEPTH);
    Ok = Ok && writeText(File, "\nbacktrace\n");
    for (int Index = 0; Ok && Index < Depth; ++Index) {
        Ok = writeHex(File, reinterpret_cast<unsigned long long>(s_Backtrace[Index])) && writeText(File, "\n");
    }

    // The stack may hold anything the crashed thread worked on, a password or a session key among it, and a full
    // report uploads the dump: of its window only the words that point into code are written (the return
    // addresses a developer walks the crash by), each with its offset from the stack pointer.
    const unsigned long long StackPointer = stackPointer(Registers, RegisterCount);
    const std::size_t StackBytes
        = StackPointer != 0 ? readOwnMemory(StackPointer, s_StackWindow, STACK_WINDOW_SIZE) : 0;
    const int CodeRangeCount = readCodeRanges(s_CodeRanges, MAX_CODE_RANGES);
    Ok = Ok && writeText(File, "\nstack ") && writeHex(File, StackPointer) && writeText(File, " ")
        && writeUnsigned(File, StackBytes, 10) && writeText(File, "\n");
    for (std::size_t Offset = 0; Ok && Offset + sizeof(unsigned long long) <= StackBytes;
         Offset += sizeof(unsigned long long)) {
        unsigned long long Word = 0;
        std::memcpy(&Word, s_StackWindow + Offset, sizeof(Word));
        if (isCode(Word, s_CodeRanges, CodeRangeCount)) {
            Ok = writeText(File, "+") && writeUnsigned(File, Offset, 16, 4) && writeText(File, " ")
                && writeHex(File, Word) && writeText(File, "\n");
        }
    }
    // Nothing else of the window stays in memory either.
    std::memset(s_StackWindow, 0, sizeof(s_StackWindow));

    // The memory map turns the raw addresses into module offsets.
    Ok = Ok && writeText(File, "\nmaps\n");
    const int Maps = ::open("/proc/self/maps", O_RDONLY | O_CLOEXEC);
    if (Maps >= 0) {
        ssize_t Read = 0;
        while (Ok && (Read = ::read(Maps, s_CopyBuffer, sizeof(s_CopyBuffer))) > 0) {
            Ok = writeAll(File, s_CopyBuffer, static_cast<std::size_t>(Read));
        }
        ::close(Maps);
    }
    return ::close(File) == 0 && Ok;
}

} // namespace

// Paths of the files of one dump, ready for open(2).
struct TCrashHandler::TDumpTarget
{
    std::string dumpPath;
    std::string reportPath;
    std::string sessionPath;
};

// The report as indented JSON, split where the crash time goes.
struct TCrashHandler::TPreparedReport
{
    std::string beforeTimestamp;
    std::string afterTimestamp;
};

TCrashHandler& TCrashHandler::instance()
{
    static TCrashHandler Handler;
    return Handler;
}

TCrashHandler::TCrashHandler()
{
    m_Fields.setChangeObserver([this]() { prepareReport(); });
    prepareReport();
}

TCrashHandler::~TCrashHandler()
{
    if (m_SignalHandlersInstalled) {
        for (const int Signal : FATAL_SIGNALS) {
            ::signal(Signal, SIG_DFL);
        }
    }
    m_Fields.setChangeObserver({});
    delete m_pDumpTarget.exchange(nullptr);
    delete m_pPreparedReport.exchange(nullptr);
    delete m_pSessionDumpProvider.exchange(nullptr);
}

void TCrashHandler::initialize(const QString& Version, const QString& DumpDirectory)
{
    {
        std::lock_guard<std::mutex> Lock(m_PublishMutex);
        m_DumpIdentifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString Base = QDir(DumpDirectory).absoluteFilePath(m_DumpIdentifier);
        auto pTarget = std::make_unique<TDumpTarget>();
        pTarget->dumpPath = QFile::encodeName(Base + QStringLiteral(".dmp")).toStdString();
        pTarget->reportPath = QFile::encodeName(Base + QStringLiteral(".dmp.json")).toStdString();
        pTarget->sessionPath = QFile::encodeName(Base + QStringLiteral(".dmp.session")).toStdString();
        publish(m_pDumpTarget, std::move(pTarget), m_RetiredDumpTargets);
        installSignalHandlers();
    }
    m_Fields.set(QStringLiteral("ProductName"), QStringLiteral("Zarno Client"));
    m_Fields.set(QStringLiteral("Version"), Version);
}

TCrashReportData& TCrashHandler::fields()
{
    return m_Fields;
}

void TCrashHandler::setSessionDumpProvider(std::function<QByteArray()> Provider)
{
    std::lock_guard<std::mutex> Lock(m_PublishMutex);
    publish(m_pSessionDumpProvider,
        Provider ? std::make_unique<std::function<QByteArray()>>(std::move(Provider)) : nullptr, m_RetiredProviders);
}

QString TCrashHandler::dumpIdentifier() const
{
    std::lock_guard<std::mutex> Lock(m_PublishMutex);
    return m_DumpIdentifier;
}

void TCrashHandler::addLogMessage(const QString& Message)
{
    addLogMessageAt(Message, static_cast<quint32>(QDateTime::currentSecsSinceEpoch()));
}

void TCrashHandler::addLogMessageAt(const QString& Message, quint32 NowSeconds)
{
    // Held while the field is set, so that concurrent loggers publish their lists in order.
    std::lock_guard<std::mutex> Lock(m_LogMutex);
    // Unsigned arithmetic on purpose: an entry from the "future" (clock set back) ages out too.
    m_RecentLogMessages.erase(std::remove_if(m_RecentLogMessages.begin(), m_RecentLogMessages.end(),
                                  [NowSeconds](const std::pair<quint32, QString>& Entry) {
                                      return quint32(NowSeconds - Entry.first) > RECENT_LOG_SECONDS;
                                  }),
        m_RecentLogMessages.end());
    m_RecentLogMessages.emplace_back(NowSeconds, Message);

    QJsonArray Entries;
    for (const auto& [Seconds, Text] : m_RecentLogMessages) {
        Entries.append(QJsonObject {
            { QStringLiteral("Timestamp"), static_cast<qint64>(Seconds) }, { QStringLiteral("Message"), Text } });
    }
    m_Fields.set(LOG_MESSAGES_FIELD, QString::fromUtf8(QJsonDocument(Entries).toJson(QJsonDocument::Compact)));
}

void TCrashHandler::prepareReport()
{
    // Held from the snapshot to the publishing: otherwise a report prepared from older fields on one thread
    // could replace a newer one published meanwhile by another, and the crash would report stale fields.
    std::lock_guard<std::mutex> Lock(m_PublishMutex);
    TCrashReportData Snapshot(m_Fields);
    Snapshot.set(TIMESTAMP_FIELD, QString::fromLatin1(TIMESTAMP_MARKER));
    const QByteArray Json = Snapshot.toJsonDocument().toJson(QJsonDocument::Indented);
    const QByteArray Marker = QByteArrayLiteral("\"") + TIMESTAMP_MARKER + QByteArrayLiteral("\"");
    const int Key = Json.indexOf(QByteArrayLiteral("\"Timestamp\": ") + Marker);
    const int At = Json.indexOf(Marker, Key) + 1; // inside the quotes

    auto pReport = std::make_unique<TPreparedReport>();
    pReport->beforeTimestamp = Json.left(At).toStdString();
    pReport->afterTimestamp = Json.mid(At + static_cast<int>(std::strlen(TIMESTAMP_MARKER))).toStdString();
    publish(m_pPreparedReport, std::move(pReport), m_RetiredReports);
}

template <typename T>
void TCrashHandler::publish(std::atomic<T*>& Slot, std::unique_ptr<T> pNew, std::deque<std::unique_ptr<T>>& Retired)
{
    T* pOld = Slot.exchange(pNew.release());
    if (pOld != nullptr) {
        Retired.emplace_back(pOld);
    }
    while (Retired.size() > RETIRED_KEPT && !s_Crashing.load()) {
        Retired.pop_front();
    }
}

void TCrashHandler::installSignalHandlers()
{
    if (m_SignalHandlersInstalled) {
        return;
    }
    // A stack overflow leaves no room for the handler on the thread's own stack. The alternate stack is
    // per thread; this one serves the thread that sets up the handler, the GUI thread.
    // Never freed: a crash during exit may still need it.
    static char* const pAlternateStack = new char[ALTERNATE_STACK_SIZE];
    stack_t Stack {};
    Stack.ss_sp = pAlternateStack;
    Stack.ss_size = ALTERNATE_STACK_SIZE;
    ::sigaltstack(&Stack, nullptr);

    // The first call of backtrace() loads the unwinder; that must not happen inside the handler.
    void* Frames[4];
    ::backtrace(Frames, 4);

    struct sigaction Action
    {
    };
    Action.sa_sigaction = [](int Signal, siginfo_t* pInfo, void* pContext) { onFatalSignal(Signal, pInfo, pContext); };
    Action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&Action.sa_mask);
    for (const int Signal : FATAL_SIGNALS) {
        ::sigaction(Signal, &Action, nullptr);
    }
    m_SignalHandlersInstalled = true;
}

void TCrashHandler::onFatalSignal(int Signal, void* pSignalInfo, void* pContext)
{
    instance().handleFatalSignal(Signal, pSignalInfo, pContext);
}

void TCrashHandler::handleFatalSignal(int Signal, void* pSignalInfo, void* pContext)
{
    const long Self = ::syscall(SYS_gettid);
    long Expected = 0;
    if (!s_HandlingThread.compare_exchange_strong(Expected, Self)) {
        if (Expected == Self) {
            // A fault inside our own handler: give up and let the system take over.
            ::signal(Signal, SIG_DFL);
            ::raise(Signal);
            return;
        }
        // Another thread is writing the dump; it ends the process.
        for (;;) {
            ::pause();
        }
    }

    s_Crashing = true;

    bool DumpWritten = false;
    const TDumpTarget* pTarget = m_pDumpTarget.load();
    if (pTarget != nullptr) {
        DumpWritten = writeDumpFile(pTarget->dumpPath.c_str(), Signal, static_cast<const siginfo_t*>(pSignalInfo),
            static_cast<const ucontext_t*>(pContext));

        const TPreparedReport* pReport = m_pPreparedReport.load();
        const int Report = pReport != nullptr ? openForWriting(pTarget->reportPath.c_str()) : -1;
        if (Report >= 0) {
            timespec Now {};
            ::clock_gettime(CLOCK_REALTIME, &Now);
            writeAll(Report, pReport->beforeTimestamp.data(), pReport->beforeTimestamp.size());
            writeUnsigned(Report, static_cast<unsigned long long>(Now.tv_sec), 10);
            writeAll(Report, pReport->afterTimestamp.data(), pReport->afterTimestamp.size());
            ::close(Report);
        }

        // The provider is the one step that is not async-signal-safe; it comes last, when everything else is
        // on disk, and an alarm ends the process should it hang.
        const std::function<QByteArray()>* pProvider = m_pSessionDumpProvider.load();
        if (pProvider != nullptr && *pProvider) {
            ::alarm(SESSION_DUMP_SECONDS);
            const QByteArray Session = (*pProvider)();
            const int File = openForWriting(pTarget->sessionPath.c_str());
            if (File >= 0) {
                writeAll(File, Session.constData(), static_cast<std::size_t>(Session.size()));
                ::close(File);
            }
            ::alarm(0);
        }
    }

    if (m_ForwardCrashToSystem.load() || !DumpWritten) {
        // Blocked while we run, so it arrives once the handler returns, now with the default action.
        ::signal(Signal, SIG_DFL);
        ::raise(Signal);
        return;
    }
    ::_exit(128 + Signal);
}

} // namespace shared
