/*
 * Keeps received bytes in a QBuffer whose single position serves reads and writes, so appending
 * must save and restore it.
 */
#include "protocol/TUnencryptedRawMessageStream.h"

namespace zarno::network {

TUnencryptedRawMessageStream::TUnencryptedRawMessageStream(QObject* pParent)
    : QBuffer(pParent)
{
}

TUnencryptedRawMessageStream::~TUnencryptedRawMessageStream() = default;

void TUnencryptedRawMessageStream::appendData(const QByteArray& Data)
{
    const qint64 ReadPosition = pos();
    seek(size());
    write(Data);
    seek(ReadPosition);
}

void TUnencryptedRawMessageStream::discardConsumedData()
{
    const qint64 Consumed = pos();
    if (Consumed == 0) {
        return;
    }
    // Editing the array does not move the position, hence the seek: with 4 of 10 bytes read, 6
    // remain, read from 0.
    buffer().remove(0, static_cast<int>(Consumed));
    seek(0);
}

QByteArray TUnencryptedRawMessageStream::readRemainingData()
{
    return readAll();
}

void TUnencryptedRawMessageStream::discardAllData()
{
    buffer().clear();
    seek(0);
}

} // namespace zarno::network
