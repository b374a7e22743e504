#pragma once

#include "shared/io/TIODeviceReader.h"

#include <QBuffer>
#include <QByteArray>

#include <memory>

namespace sessiondumptest {

// A recording that arrives in pieces: an in-memory device whose bytes the test appends while readers read it.
class TGrowingRecording
{
public:
    explicit TGrowingRecording(const QByteArray& Bytes = QByteArray())
        : m_pBytes(std::make_shared<QByteArray>(Bytes))
        , m_pBuffer(std::make_shared<QBuffer>(m_pBytes.get()))
        , m_pReader(std::make_shared<zarno::shared::TIODeviceReader>(QDataStream::LittleEndian, m_pBuffer))
    {
    }

    void append(const QByteArray& Bytes) { m_pBytes->append(Bytes); }
    void open() { m_pReader->open(QIODevice::ReadOnly); }
    const std::shared_ptr<zarno::shared::TIODeviceReader>& reader() const { return m_pReader; }
    qint64 position() const { return m_pReader->pos(); }

private:
    std::shared_ptr<QByteArray> m_pBytes;
    std::shared_ptr<QBuffer> m_pBuffer;
    std::shared_ptr<zarno::shared::TIODeviceReader> m_pReader;
};

} // namespace sessiondumptest
