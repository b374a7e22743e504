#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <memory>
#include <string>

class QBuffer;
class QFileDevice;
class QTcpSocket;

namespace zarno::shared {

// Reads the binary fields of the game protocol and of session recordings from a shared device. Every read first
// makes sure its bytes are there and otherwise throws std::runtime_error without consuming them; strings are
// Latin-1 behind an 8- or 16-bit length.
class TIODeviceReader
{
public:
    TIODeviceReader(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> pDevice);
    TIODeviceReader(const TIODeviceReader&) = delete;
    TIODeviceReader& operator=(const TIODeviceReader&) = delete;
    virtual ~TIODeviceReader();

    virtual bool isOpen() const;
    virtual bool open(QIODevice::OpenMode Mode);
    virtual void close();

    virtual quint8 readUInt8();
    virtual quint8 peekUInt8();
    virtual quint16 readUInt16();
    virtual quint32 readUInt32();
    virtual quint64 readUInt64();
    virtual qint8 readInt8();
    virtual qint16 readInt16();
    virtual qint32 readInt32();
    virtual qint64 readInt64();
    virtual QString readString8();
    virtual QString readString16();
    virtual QByteArray readBytes(int Count);
    // The same bytes into Target, in the storage it has: a text read again and again allocates nothing.
    virtual void readBytes(int Count, std::string& Target);
    virtual QByteArray peekBytes(qint64 Count);
    virtual bool readBool();
    // A uint8 precision p and a uint32 raw value: (raw - 2147483647) / 10^p.
    virtual double readDouble();

    virtual qint64 bytesAvailable() const;
    // Whether the next Count bytes can be read; consumes nothing.
    virtual bool hasBytes(qint64 Count) const;
    // True when at most one byte is left (false for an empty device).
    virtual bool isAtLastByte() const;
    virtual bool seek(quint32 Position);
    // Reads up to Position and drops the bytes; a Position behind the current one is an error.
    virtual void skipTo(quint32 Position);
    virtual qint64 pos() const;
    virtual qint64 size() const;
    virtual void ensureAvailable(quint32 Count) const;

private:
    // Reads exactly Count bytes or throws the shortage error having consumed nothing.
    void readExactly(void* pTarget, quint32 Count);
    // A file that is not a pipe is read ahead in large pieces, so that a field costs a copy, not a device read.
    bool readsAhead() const;
    // Makes at least Count unread bytes of the file wait in the read-ahead; false when the file has fewer.
    bool fillReadAhead(qint64 Count);
    void dropReadAhead();
    template <typename TValue> TValue readValue();

    std::shared_ptr<QIODevice> m_pDevice;
    QDataStream::ByteOrder m_ByteOrder;
    bool m_OpenedHere = false;
    QTcpSocket* m_pSocket = nullptr; // the device, when it is a TCP socket
    QFileDevice* m_pFile = nullptr; // the device, when it is a file
    QBuffer* m_pBuffer = nullptr; // the device, when it holds its bytes in memory
    // The file's size when last asked: a file only grows while it is read here.
    mutable qint64 m_KnownFileSize = 0;
    // File bytes from m_ReadAheadStart on, m_ReadAheadUsed of them consumed; the file itself stands behind the
    // last of them.
    QByteArray m_ReadAhead;
    qint64 m_ReadAheadStart = 0;
    int m_ReadAheadUsed = 0;
    // Whether the file is a pipe, as asked for its open handle: Qt asks the system anew on every call, and a
    // file changes only when it is opened again.
    mutable int m_SequentialCheckedHandle = -1;
    mutable bool m_FileIsSequential = false;
};

} // namespace zarno::shared
