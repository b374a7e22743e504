#pragma once

#include "sessiondump/TSessiondumpMetadata.h"

#include <QByteArray>
#include <QtGlobal>

#include <array>
#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace zarno::sessiondump {

// The recent server traffic of a live session in memory: closed packets, oldest first, and the packet being filled.
// The GUI thread records into it while a crash handler may read it from its own thread: every operation takes the
// dump's lock, and the crash path waits for it only a bounded time.
class TClientPartialSessiondump
{
public:
    struct TPacket
    {
        quint32 Number = 0;
        qint64 Time = 0;
        QByteArray Bytes;
    };

    TClientPartialSessiondump();
    ~TClientPartialSessiondump();

    // Frames the packet being filled (0x70, length, type 1, time) and appends it; an empty one is skipped.
    void closeCurrentPacket();
    // Closes the packet being filled and starts the next one.
    void beginPacket(quint32 Number, qint64 Time);
    void appendToCurrentPacket(const QByteArray& MessageRecord);
    quint32 currentPacketNumber() const;
    void setMetadata(const TSessiondumpMetadata& Metadata);
    // Takes the metadata and drops the packets that began before Time.
    void dropPacketsBefore(const TSessiondumpMetadata& Metadata, qint64 Time);
    // The whole file: header, metadata block, every packet.
    QByteArray buildFileBytes();
    // For the crash handler: the whole file when the lock comes within Patience, else the file header and the
    // metadata block alone (the recording thread may hold the lock forever when it is the one that crashed).
    QByteArray buildFileBytesForCrash(std::chrono::milliseconds Patience);

    // Holds the lock and notes its holder, so that a crash on the recording thread itself does not wait for it.
    // Every operation above takes it; a thread that holds one must not call them.
    class TRecordingLock
    {
    public:
        explicit TRecordingLock(const TClientPartialSessiondump& Dump);
        ~TRecordingLock();
        TRecordingLock(const TRecordingLock&) = delete;
        TRecordingLock& operator=(const TRecordingLock&) = delete;

    private:
        const TClientPartialSessiondump& m_Dump;
    };

private:
    QByteArray buildFileBytesLocked();
    void closeCurrentPacketLocked();
    // Keeps a copy of the file's head that the crash path can read without the lock.
    void publishHeadLocked();

    mutable std::timed_mutex m_Mutex;
    mutable std::atomic<std::thread::id> m_LockHolder {};
    quint32 m_CurrentPacketNumber = 0;
    qint64 m_CurrentPacketTime = 0;
    QByteArray m_CurrentPacketBytes;
    TSessiondumpMetadata m_Metadata;
    std::deque<TPacket> m_Packets;
    // The last heads, the newest published through the index; older ones stay alive a while for a slow reader.
    std::array<QByteArray, 3> m_Heads;
    std::atomic<int> m_PublishedHead { 0 };
};

} // namespace zarno::sessiondump
