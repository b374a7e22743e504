#include "support/TByteFeedDevice.h"

#include <algorithm>

namespace testsupport {

TByteFeedDevice::TByteFeedDevice()
{
    open(QIODevice::ReadWrite);
}

void TByteFeedDevice::feed(const QByteArray& Bytes)
{
    // Consumed bytes are dropped now and then, not on every read, so large feeds stay cheap.
    if (m_ReadOffset > 0 && m_ReadOffset >= m_Pending.size() / 2) {
        m_Pending.remove(0, m_ReadOffset);
        m_ReadOffset = 0;
    }
    m_Pending.append(Bytes);
}

qint64 TByteFeedDevice::bytesAvailable() const
{
    return (m_Pending.size() - m_ReadOffset) + QIODevice::bytesAvailable();
}

qint64 TByteFeedDevice::readData(char* pData, qint64 MaxSize)
{
    const qint64 Count = std::min<qint64>(MaxSize, m_Pending.size() - m_ReadOffset);
    std::copy_n(m_Pending.constData() + m_ReadOffset, Count, pData);
    m_ReadOffset += static_cast<int>(Count);
    return Count;
}

qint64 TByteFeedDevice::writeData(const char* pData, qint64 Size)
{
    m_Written.append(pData, static_cast<int>(Size));
    return Size;
}

} // namespace testsupport
