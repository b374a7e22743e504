/*
 * Keeps the recent part of a recording in memory and turns it into file bytes on request. Messages
 * collect in one open packet; closing it makes a finished record in m_Packets, and a file is the
 * head followed by those records. One mutex guards all this, and the methods ending in Locked
 * expect the caller to hold it. Each metadata change also publishes a finished head, which a crash
 * can still use when the lock is out of reach.
 */
#include "sessiondump/TClientPartialSessiondump.h"

#include <QDataStream>

namespace zarno::sessiondump {

namespace {

// Texts of the format carry at most 255 Latin-1 characters; a longer one is cut rather than written behind a
// length that does not match it.
void writePartialDumpText8(QDataStream& Stream, const QString& Text)
{
    // Cut after the conversion, when one character is one byte, so the length byte matches: 300
    // characters give 255 and 255 bytes.
    const QByteArray Bytes = Text.toLatin1().left(255);
    Stream << static_cast<quint8>(Bytes.size());
    Stream.writeRawData(Bytes.constData(), Bytes.size());
}

// Always the version-7 layout.
QByteArray metadataBlock(const TSessiondumpMetadata& Metadata)
{
    QByteArray Block;
    QDataStream Stream(&Block, QIODevice::WriteOnly);
    Stream.setByteOrder(QDataStream::LittleEndian);
    Stream << Metadata.version << Metadata.clientVersion << static_cast<quint8>(Metadata.messageEncoding);
    writePartialDumpText8(Stream, Metadata.assetsVersion);
    // Before the second boundary no recording time is known: 0 stands for it.
    const qint64 Seconds = Metadata.recordingTime.isValid() ? Metadata.recordingTime.toSecsSinceEpoch() : 0;
    Stream << static_cast<quint32>(Seconds);
    writePartialDumpText8(Stream, Metadata.worldName);
    Stream << Metadata.loginIdentifier;
    writePartialDumpText8(Stream, Metadata.characterName);
    Stream << static_cast<quint8>(Metadata.extraByte);
    writePartialDumpText8(Stream, Metadata.extraText);
    Stream << Metadata.extraNumber1 << Metadata.extraNumber2;
    return Block;
}

QByteArray fileHead(const TSessiondumpMetadata& Metadata)
{
    const QByteArray Block = metadataBlock(Metadata);
    QByteArray Head;
    QDataStream Stream(&Head, QIODevice::WriteOnly);
    Stream.setByteOrder(QDataStream::LittleEndian);
    Stream << static_cast<quint8>(0x64) << static_cast<quint8>(0x6D) << static_cast<quint8>(0x70)
           << static_cast<quint16>(Block.size());
    // Written raw, because streaming a QByteArray with << would put a second length in front of
    // it.
    Stream.writeRawData(Block.constData(), Block.size());
    return Head;
}

} // namespace

TClientPartialSessiondump::TRecordingLock::TRecordingLock(const TClientPartialSessiondump& Dump)
    : m_Dump(Dump)
{
    m_Dump.m_Mutex.lock();
    // Noted only once the lock is held, so that buildFileBytesForCrash can tell whether its own
    // thread is the holder.
    m_Dump.m_LockHolder.store(std::this_thread::get_id());
}

TClientPartialSessiondump::TRecordingLock::~TRecordingLock()
{
    // Cleared before the unlock; afterwards it could wipe out the id of the next holder.
    m_Dump.m_LockHolder.store(std::thread::id());
    m_Dump.m_Mutex.unlock();
}

TClientPartialSessiondump::TClientPartialSessiondump()
{
    const TRecordingLock Lock(*this);
    // Makes a head available to a crash before any metadata is set.
    publishHeadLocked();
}

TClientPartialSessiondump::~TClientPartialSessiondump() = default;

void TClientPartialSessiondump::closeCurrentPacket()
{
    const TRecordingLock Lock(*this);
    closeCurrentPacketLocked();
}

// An open packet without messages leaves no record. The open packet is reset either way, so
// currentPacketNumber gives 0 until the next beginPacket.
void TClientPartialSessiondump::closeCurrentPacketLocked()
{
    if (!m_CurrentPacketBytes.isEmpty()) {
        QByteArray Record;
        QDataStream Stream(&Record, QIODevice::WriteOnly);
        Stream.setByteOrder(QDataStream::LittleEndian);
        // The length counts the 5 bytes after it, the type byte and the 32-bit time, plus the
        // messages: 20 message bytes give 25, and the whole record is 30 bytes.
        Stream << static_cast<quint8>(0x70) << static_cast<quint32>(m_CurrentPacketBytes.size() + 5)
               << static_cast<quint8>(1) << static_cast<quint32>(m_CurrentPacketTime & 0xFFFFFFFF);
        Stream.writeRawData(m_CurrentPacketBytes.constData(), m_CurrentPacketBytes.size());
        // Keeps the full 64-bit time beside the record, which holds only its low 32 bits;
        // dropPacketsBefore compares the full one.
        m_Packets.push_back({ m_CurrentPacketNumber, m_CurrentPacketTime, Record });
    }
    m_CurrentPacketNumber = 0;
    m_CurrentPacketTime = 0;
    m_CurrentPacketBytes.clear();
}

void TClientPartialSessiondump::beginPacket(quint32 Number, qint64 Time)
{
    const TRecordingLock Lock(*this);
    closeCurrentPacketLocked();
    m_CurrentPacketNumber = Number;
    m_CurrentPacketTime = Time;
}

void TClientPartialSessiondump::appendToCurrentPacket(const QByteArray& MessageRecord)
{
    const TRecordingLock Lock(*this);
    m_CurrentPacketBytes.append(MessageRecord);
}

quint32 TClientPartialSessiondump::currentPacketNumber() const
{
    const TRecordingLock Lock(*this);
    return m_CurrentPacketNumber;
}

void TClientPartialSessiondump::setMetadata(const TSessiondumpMetadata& Metadata)
{
    const TRecordingLock Lock(*this);
    m_Metadata = Metadata;
    publishHeadLocked();
}

void TClientPartialSessiondump::dropPacketsBefore(const TSessiondumpMetadata& Metadata, qint64 Time)
{
    // One lock covers the new head and the dropping, so no file built in between mixes the new
    // metadata with the old packets.
    const TRecordingLock Lock(*this);
    m_Metadata = Metadata;
    publishHeadLocked();
    // Stops at the first packet that is not older, which relies on packets arriving in time order.
    // With times 100, 200 and 300 and a limit of 200, only the first goes. The open packet is not
    // touched.
    while (!m_Packets.empty() && m_Packets.front().Time < Time) {
        m_Packets.pop_front();
    }
}

QByteArray TClientPartialSessiondump::buildFileBytes()
{
    const TRecordingLock Lock(*this);
    return buildFileBytesLocked();
}

QByteArray TClientPartialSessiondump::buildFileBytesForCrash(std::chrono::milliseconds Patience)
{
    // The crashed thread may be the one that holds the lock, halfway through a change.
    if (m_LockHolder.load() != std::this_thread::get_id()) {
        // Waits only for another thread's lock: a thread that already holds a timed_mutex must not
        // try to lock it again.
        std::unique_lock<std::timed_mutex> Lock(m_Mutex, std::defer_lock);
        if (Lock.try_lock_for(Patience)) {
            return buildFileBytesLocked();
        }
    }
    // The fallback is a head without packets, read without the mutex.
    return m_Heads[static_cast<std::size_t>(m_PublishedHead.load())];
}

QByteArray TClientPartialSessiondump::buildFileBytesLocked()
{
    // Closed first, so that messages of the open packet are in the file too.
    closeCurrentPacketLocked();
    QByteArray File = fileHead(m_Metadata);
    for (const TPacket& Packet : m_Packets) {
        File.append(Packet.Bytes);
    }
    return File;
}

void TClientPartialSessiondump::publishHeadLocked()
{
    const int Next = (m_PublishedHead.load() + 1) % static_cast<int>(m_Heads.size());
    // The head is completed in the next slot before the index moves to it, so the index never
    // names a head still being written.
    m_Heads[static_cast<std::size_t>(Next)] = fileHead(m_Metadata);
    m_PublishedHead.store(Next);
}

} // namespace zarno::sessiondump
