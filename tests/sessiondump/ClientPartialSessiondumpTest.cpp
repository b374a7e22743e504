#include "sessiondump/TClientPartialSessiondump.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>

#include <condition_variable>
#include <thread>

using zarno::sessiondump::TClientPartialSessiondump;

namespace {

void fillWithOnePacket(TClientPartialSessiondump& Dump)
{
    zarno::sessiondump::TSessiondumpMetadata Metadata;
    Metadata.version = 7;
    Metadata.worldName = QStringLiteral("Emberfall");
    Dump.setMetadata(Metadata);
    Dump.beginPacket(3, 40);
    Dump.appendToCurrentPacket(QByteArray("m\x01\x00\x1D", 4));
}

} // namespace

TEST(ClientPartialSessiondump, TheCrashPathTakesTheWholeDumpWhenTheLockIsFree)
{
    TClientPartialSessiondump Dump;
    fillWithOnePacket(Dump);
    const QByteArray Whole = Dump.buildFileBytesForCrash(std::chrono::milliseconds(50));
    EXPECT_EQ(Whole, Dump.buildFileBytes());
    EXPECT_TRUE(Whole.endsWith(QByteArray("m\x01\x00\x1D", 4)));
}

TEST(ClientPartialSessiondump, ARecorderStuckHoldingTheLockLeavesTheHeadAloneWithinTheBoundedWait)
{
    TClientPartialSessiondump Dump;
    fillWithOnePacket(Dump);
    const QByteArray Whole = Dump.buildFileBytes();
    const int HeadSize = 5 + (static_cast<quint8>(Whole[3]) | (static_cast<quint8>(Whole[4]) << 8));

    // Another thread holds the lock (a recording thread halfway through a change) until the crash path is done.
    std::mutex Mutex;
    std::condition_variable Changed;
    bool Held = false;
    bool Done = false;
    std::thread Recorder([&] {
        const TClientPartialSessiondump::TRecordingLock Lock(Dump);
        std::unique_lock<std::mutex> State(Mutex);
        Held = true;
        Changed.notify_all();
        Changed.wait(State, [&] { return Done; });
    });
    {
        std::unique_lock<std::mutex> State(Mutex);
        Changed.wait(State, [&] { return Held; });
    }
    QElapsedTimer Waited;
    Waited.start();
    const QByteArray FromOtherThread = Dump.buildFileBytesForCrash(std::chrono::milliseconds(50));
    EXPECT_LT(Waited.elapsed(), 5000);
    {
        std::lock_guard<std::mutex> State(Mutex);
        Done = true;
    }
    Changed.notify_all();
    Recorder.join();
    EXPECT_EQ(FromOtherThread, Whole.left(HeadSize));

    // The crashing thread itself holds the lock: it does not wait for itself.
    const TClientPartialSessiondump::TRecordingLock Lock(Dump);
    EXPECT_EQ(Dump.buildFileBytesForCrash(std::chrono::hours(1)), Whole.left(HeadSize));
}
