#pragma once

#include <QByteArray>
#include <QDataStream>
#include <QIODevice>
#include <QString>

#include <memory>

namespace zarno::shared {

// Writes the binary fields of the game protocol and of session recordings to a shared device; strings are
// Latin-1 behind an 8- or 16-bit length.
class TIODeviceWriter
{
public:
    TIODeviceWriter(QDataStream::ByteOrder ByteOrder, std::shared_ptr<QIODevice> pDevice);
    TIODeviceWriter(const TIODeviceWriter&) = delete;
    TIODeviceWriter& operator=(const TIODeviceWriter&) = delete;
    virtual ~TIODeviceWriter();

    virtual bool isOpen() const;
    virtual bool open(QIODevice::OpenMode Mode);
    virtual void close();

    virtual void writeUInt8(quint8 Value);
    virtual void writeUInt16(quint16 Value);
    virtual void writeUInt32(quint32 Value);
    virtual void writeUInt64(quint64 Value);
    // A string longer than its length field can count raises std::runtime_error and writes nothing.
    virtual void writeString8(const QString& Value);
    virtual void writeString16(const QString& Value);
    virtual void writeBytes(const QByteArray& Value);
    virtual void writeBool(bool Value);

    virtual qint64 pos() const;
    virtual qint64 size() const;

private:
    QDataStream& stream();

    std::shared_ptr<QIODevice> m_pDevice;
    std::shared_ptr<QDataStream> m_pStream;
    bool m_OpenedHere = false;
};

} // namespace zarno::shared
