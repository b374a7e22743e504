#include "shared/io/TIODeviceReader.h"

#include <QBuffer>
#include <QFileDevice>
#include <QTcpSocket>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <stdexcept>

namespace zarno::shared {

namespace {

// What one read of a file takes in: many packets of a recording at once.
constexpr qint64 ReadAheadBytes = 64 * 1024;

[[noreturn]] void throwShortage(qint64 Count, qint64 Position)
{
    throw std::runtime_error(
        QStringLiteral("not enough bytes (%1) available at position %2").arg(Count).arg(Position).toStdString());
}

} // namespace

TIODeviceReader::TIODeviceReader(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> pDevice)
    : m_pDevice(std::move(pDevice))
    , m_ByteOrder(ByteOrder)
{
    if (!m_pDevice) {
        throw std::invalid_argument("TIODeviceReader needs a device");
    }
    m_pSocket = qobject_cast<QTcpSocket*>(m_pDevice.get());
    m_pFile = qobject_cast<QFileDevice*>(m_pDevice.get());
    m_pBuffer = qobject_cast<QBuffer*>(m_pDevice.get());
}

TIODeviceReader::~TIODeviceReader()
{
    if (m_OpenedHere && m_pDevice->isOpen()) {
        m_pDevice->close();
    }
    m_pDevice.reset();
}

bool TIODeviceReader::isOpen() const
{
    return m_pDevice->isOpen();
}

bool TIODeviceReader::open(QIODevice::OpenMode Mode)
{
    m_OpenedHere = true;
    m_KnownFileSize = 0;
    m_SequentialCheckedHandle = -1;
    dropReadAhead();
    return m_pDevice->open(Mode);
}

void TIODeviceReader::close()
{
    m_KnownFileSize = 0;
    m_SequentialCheckedHandle = -1;
    dropReadAhead();
    m_pDevice->close();
}

bool TIODeviceReader::readsAhead() const
{
    if (m_pFile == nullptr) {
        return false;
    }
    // Bytes waiting here came from a file that is not a pipe; opening, closing or seeking drops them.
    if (!m_ReadAhead.isEmpty()) {
        return true;
    }
    const int Handle = m_pFile->handle();
    if (Handle == -1) {
        return !m_pFile->isSequential();
    }
    if (Handle != m_SequentialCheckedHandle) {
        m_SequentialCheckedHandle = Handle;
        m_FileIsSequential = m_pFile->isSequential();
    }
    return !m_FileIsSequential;
}

void TIODeviceReader::dropReadAhead()
{
    m_ReadAhead.clear();
    m_ReadAheadUsed = 0;
}

bool TIODeviceReader::fillReadAhead(qint64 Count)
{
    const qint64 Unread = m_ReadAhead.size() - m_ReadAheadUsed;
    if (Unread >= Count) {
        return true;
    }
    if (m_ReadAhead.isEmpty()) {
        m_ReadAheadStart = m_pFile->pos();
    }
    // The unread bytes move to the front, behind them as much as the file gives.
    m_ReadAhead.remove(0, m_ReadAheadUsed);
    m_ReadAheadStart += m_ReadAheadUsed;
    m_ReadAheadUsed = 0;
    const qint64 Wanted = std::max(Count - Unread, ReadAheadBytes);
    const int Kept = m_ReadAhead.size();
    m_ReadAhead.resize(static_cast<int>(Kept + Wanted));
    const qint64 Read = m_pFile->read(m_ReadAhead.data() + Kept, Wanted);
    m_ReadAhead.resize(static_cast<int>(Kept + std::max<qint64>(Read, 0)));
    return m_ReadAhead.size() >= Count;
}

void TIODeviceReader::readExactly(void* pTarget, quint32 Count)
{
    auto* pBytes = static_cast<char*>(pTarget);
    if (readsAhead()) {
        if (!fillReadAhead(Count)) {
            throwShortage(Count, pos());
        }
        std::memcpy(pBytes, m_ReadAhead.constData() + m_ReadAheadUsed, Count);
        m_ReadAheadUsed += static_cast<int>(Count);
        return;
    }
    // Bytes in memory are copied from where the buffer stands: a protocol message is read field by field, and
    // the device's general read path costs more than the field itself.
    if (m_pBuffer != nullptr && m_pBuffer->isReadable()) {
        const qint64 Position = m_pBuffer->pos();
        const QByteArray& Bytes = m_pBuffer->data();
        if (Bytes.size() - Position < static_cast<qint64>(Count)) {
            throwShortage(Count, Position);
        }
        std::memcpy(pBytes, Bytes.constData() + Position, Count);
        m_pBuffer->seek(Position + Count);
        return;
    }
    // Asked on every read: a file becomes sequential only once it is open on a pipe.
    if (m_pDevice->isSequential()) {
        // What a socket or pipe has handed out cannot be put back: check first.
        ensureAvailable(Count);
        if (m_pDevice->read(pBytes, Count) != Count) {
            throwShortage(Count, pos());
        }
        return;
    }
    // A random-access device can step back, so the read itself is the check; this keeps field reads cheap.
    const qint64 Read = m_pDevice->read(pBytes, Count);
    if (Read != Count) {
        if (Read > 0) {
            m_pDevice->seek(m_pDevice->pos() - Read);
        }
        throwShortage(Count, pos());
    }
}

template <typename TValue> TValue TIODeviceReader::readValue()
{
    uchar Bytes[sizeof(TValue)];
    readExactly(Bytes, sizeof(TValue));
    return m_ByteOrder == QDataStream::LittleEndian ? qFromLittleEndian<TValue>(Bytes) : qFromBigEndian<TValue>(Bytes);
}

quint8 TIODeviceReader::readUInt8()
{
    return readValue<quint8>();
}

quint8 TIODeviceReader::peekUInt8()
{
    if (readsAhead()) {
        // Straight from the read-ahead: a recording peeks at every message's first byte.
        ensureAvailable(1);
        if (!fillReadAhead(1)) {
            throwShortage(1, pos());
        }
        return static_cast<quint8>(m_ReadAhead.at(m_ReadAheadUsed));
    }
    return static_cast<quint8>(peekBytes(1).at(0));
}

quint16 TIODeviceReader::readUInt16()
{
    return readValue<quint16>();
}

quint32 TIODeviceReader::readUInt32()
{
    return readValue<quint32>();
}

quint64 TIODeviceReader::readUInt64()
{
    return readValue<quint64>();
}

qint8 TIODeviceReader::readInt8()
{
    return static_cast<qint8>(readUInt8());
}

qint16 TIODeviceReader::readInt16()
{
    return static_cast<qint16>(readUInt16());
}

qint32 TIODeviceReader::readInt32()
{
    return static_cast<qint32>(readUInt32());
}

qint64 TIODeviceReader::readInt64()
{
    return static_cast<qint64>(readUInt64());
}

QString TIODeviceReader::readString8()
{
    return QString::fromLatin1(readBytes(readUInt8()));
}

QString TIODeviceReader::readString16()
{
    return QString::fromLatin1(readBytes(readUInt16()));
}

QByteArray TIODeviceReader::readBytes(int Count)
{
    if (Count < 0) {
        throwShortage(Count, pos());
    }
    // Checked before allocating: the count usually comes from the peer.
    ensureAvailable(static_cast<quint32>(Count));
    QByteArray Result(Count, Qt::Uninitialized);
    readExactly(Result.data(), static_cast<quint32>(Count));
    return Result;
}

void TIODeviceReader::readBytes(int Count, std::string& Target)
{
    if (Count < 0) {
        throwShortage(Count, pos());
    }
    ensureAvailable(static_cast<quint32>(Count));
    Target.resize(static_cast<std::size_t>(Count));
    readExactly(Target.data(), static_cast<quint32>(Count));
}

QByteArray TIODeviceReader::peekBytes(qint64 Count)
{
    if (Count < 0 || Count > std::numeric_limits<quint32>::max()) {
        throwShortage(Count, pos());
    }
    ensureAvailable(static_cast<quint32>(Count));
    if (readsAhead()) {
        if (!fillReadAhead(Count)) {
            throwShortage(Count, pos());
        }
        return m_ReadAhead.mid(m_ReadAheadUsed, static_cast<int>(Count));
    }
    QByteArray Peeked = m_pDevice->peek(Count);
    // A file cut shorter behind the reader's back has fewer bytes than it had.
    if (Peeked.size() != Count) {
        throwShortage(Count, pos());
    }
    return Peeked;
}

bool TIODeviceReader::readBool()
{
    return readUInt8() != 0;
}

double TIODeviceReader::readDouble()
{
    const quint8 Precision = readUInt8();
    const quint32 Raw = readUInt32();
    const qint64 Shifted = static_cast<qint64>(Raw) - 2147483647;
    return static_cast<double>(Shifted) / std::pow(10.0, Precision);
}

qint64 TIODeviceReader::bytesAvailable() const
{
    if (readsAhead()) {
        return std::max<qint64>(m_pDevice->size() - pos(), 0);
    }
    return m_pDevice->bytesAvailable();
}

bool TIODeviceReader::hasBytes(qint64 Count) const
{
    // Asking a file for its size is a system call; a recording is read field by field while its download
    // appends to it, so the size is asked again only when the one known falls short. A file that shrank
    // fails at the read itself.
    if (readsAhead()) {
        const qint64 Position = pos();
        if (m_KnownFileSize - Position >= Count) {
            return true;
        }
        m_KnownFileSize = m_pFile->size();
        return m_KnownFileSize - Position >= Count;
    }
    // The devices read here (sockets, in-memory buffers) count their bytes exactly. Peeking as well would copy
    // the whole announced size on every partial frame: reassembly would grow with the square of the frame.
    return m_pDevice->bytesAvailable() >= Count;
}

bool TIODeviceReader::isAtLastByte() const
{
    // A file only grows while it is read here: while the size known already lies beyond the next byte, asking the
    // system again cannot change the answer. One that shrank fails at the next read.
    if (readsAhead() && pos() + 1 < m_KnownFileSize) {
        return false;
    }
    return static_cast<quint32>(pos()) >= static_cast<quint32>(size() - 1);
}

bool TIODeviceReader::seek(quint32 Position)
{
    dropReadAhead();
    return m_pDevice->seek(Position);
}

void TIODeviceReader::skipTo(quint32 Position)
{
    const qint64 Current = pos();
    if (Position < Current) {
        throw std::runtime_error("can't skip. pos is already bigger than skip position.");
    }
    const qint64 Distance = Position - Current;
    if (Distance > std::numeric_limits<int>::max()) {
        throwShortage(Distance, Current);
    }
    readBytes(static_cast<int>(Distance));
}

qint64 TIODeviceReader::pos() const
{
    if (!m_ReadAhead.isEmpty()) {
        return m_ReadAheadStart + m_ReadAheadUsed;
    }
    return m_pDevice->pos();
}

qint64 TIODeviceReader::size() const
{
    return m_pDevice->size();
}

void TIODeviceReader::ensureAvailable(quint32 Count) const
{
    if (m_pSocket && m_pSocket->state() == QAbstractSocket::UnconnectedState) {
        throw std::runtime_error("attempting to read from unconnected socket");
    }
    if (!hasBytes(Count)) {
        throwShortage(Count, pos());
    }
}

} // namespace zarno::shared
