#pragma once

#include <QByteArray>
#include <QIODevice>

namespace testsupport {

// A sequential device that is filled piece by piece, standing in for a socket's input; what is written to it
// is kept apart.
class TByteFeedDevice : public QIODevice
{
public:
    TByteFeedDevice();

    void feed(const QByteArray& Bytes);
    QByteArray written() const { return m_Written; }
    void clearWritten() { m_Written.clear(); }

    bool isSequential() const override { return true; }
    qint64 bytesAvailable() const override;

protected:
    qint64 readData(char* pData, qint64 MaxSize) override;
    qint64 writeData(const char* pData, qint64 Size) override;

private:
    QByteArray m_Pending;
    int m_ReadOffset = 0;
    QByteArray m_Written;
};

} // namespace testsupport
