// Sets up the crash handler over the dump directory given as the first argument, fills some report fields
// and log lines, and crashes. Options: --provider (a session-dump provider is set), --thread (the crash
// happens on a worker thread, by abort), --forward (the system's crash handling runs after ours), --busy
// (other threads keep logging and changing fields while the main thread crashes), --racing (threads change
// fields and log at the same time, then stop; the report must hold every thread's last change), --secret (the
// crashing function holds a password on its stack).

#include "shared/crash/TCrashHandler.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <atomic>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include <sys/prctl.h>

namespace {

bool hasOption(int argc, char** argv, const char* pOption)
{
    for (int Index = 2; Index < argc; ++Index) {
        if (std::strcmp(argv[Index], pOption) == 0) {
            return true;
        }
    }
    return false;
}

const int RACING_ROUNDS = 200;

// The undefined-behaviour sanitiser would report the null store and exit before the fault reaches the handler
// under test.
__attribute__((no_sanitize("undefined"))) void crashBySegmentationFault()
{
    // Both volatile: the compiler may neither see that the pointer is null nor drop the store.
    volatile int* volatile pNowhere = nullptr;
    *pNowhere = 42;
}

// What a login form would hold on the stack while it works: the dump must not carry it.
const char SECRET[] = "hunter-of-lanterns-7731";

// Not inlined, so that the password lies in a frame of its own below the crashing one.
__attribute__((noinline)) void crashHoldingASecret()
{
    volatile char Password[sizeof(SECRET)];
    for (std::size_t Index = 0; Index < sizeof(SECRET); ++Index) {
        Password[Index] = SECRET[Index];
    }
    crashBySegmentationFault();
    // Keeps the frame alive across the call.
    Password[0] = Password[1];
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        return 2;
    }
    shared::TCrashHandler& Handler = shared::TCrashHandler::instance();
    Handler.initialize(QStringLiteral("13.40.1234"), QString::fromLocal8Bit(argv[1]));
    Handler.m_ForwardCrashToSystem = hasOption(argc, argv, "--forward");
    if (Handler.m_ForwardCrashToSystem) {
        // The system's handling is what is tested; a core file of the test helper is not wanted.
        ::prctl(PR_SET_DUMPABLE, 0);
    }
    Handler.fields().set(QStringLiteral("Character"), QStringLiteral("Ürsel Brandholt"));
    Handler.fields().set(QStringLiteral("Server"), QStringLiteral("Velmora"));

    const quint32 Now = static_cast<quint32>(QDateTime::currentSecsSinceEpoch());
    Handler.addLogMessageAt(QStringLiteral("two minutes ago"), Now - 120);
    Handler.addLogMessage(QStringLiteral("recent \"quoted\" line"));
    Handler.addLogMessage(QStringLiteral("last line before the crash"));

    if (hasOption(argc, argv, "--provider")) {
        Handler.setSessionDumpProvider([]() { return QByteArrayLiteral("recorded session bytes"); });
    }

    std::vector<std::thread> Loggers;
    if (hasOption(argc, argv, "--busy")) {
        static std::atomic<int> Started { 0 };
        for (int Index = 0; Index < 4; ++Index) {
            Loggers.emplace_back([&Handler, Index]() {
                ++Started;
                for (int Line = 0;; ++Line) {
                    Handler.addLogMessage(QStringLiteral("thread %1 line %2").arg(Index).arg(Line));
                    Handler.fields().set(QStringLiteral("Position"), QStringLiteral("[%1,%2,7]").arg(Index).arg(Line));
                }
            });
        }
        while (Started < 4) {
            std::this_thread::yield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }

    if (hasOption(argc, argv, "--racing")) {
        static std::atomic<int> Ready { 0 };
        std::vector<std::thread> Racers;
        for (int Index = 0; Index < 4; ++Index) {
            Racers.emplace_back([&Handler, Index]() {
                ++Ready;
                while (Ready < 4) {
                    std::this_thread::yield();
                }
                for (int Round = 0; Round < RACING_ROUNDS; ++Round) {
                    Handler.fields().set(QStringLiteral("Race%1").arg(Index), QString::number(Round));
                    Handler.addLogMessage(QStringLiteral("racer %1 round %2").arg(Index).arg(Round));
                }
            });
        }
        for (std::thread& Racer : Racers) {
            Racer.join();
        }
    }

    if (hasOption(argc, argv, "--secret")) {
        crashHoldingASecret();
    } else if (hasOption(argc, argv, "--thread")) {
        std::thread Worker([]() { std::abort(); });
        Worker.join();
    } else {
        crashBySegmentationFault();
    }
    return 0;
}
