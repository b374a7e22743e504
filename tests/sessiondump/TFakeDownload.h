/*
 * Stands in for a network download so that a test decides when bytes arrive. A request made on the
 * manager yields a reply already open for reading, which the test reaches through the pointer it
 * gave the manager. The test appends bytes with deliver and marks the end there or through abort;
 * reads consume those bytes in order and leave their sizes behind.
 */
#pragma once

#include <QNetworkAccessManager>
#include <QNetworkReply>

#include <vector>

namespace sessiondumptest {

// A download the test hands out piece by piece, without a network: its reads are recorded by size.
class TFakeDownloadReply : public QNetworkReply
{
public:
    TFakeDownloadReply(const QNetworkRequest& Request, QObject* pParent)
        : QNetworkReply(pParent)
    {
        setRequest(Request);
        setUrl(Request.url());
        setOperation(QNetworkAccessManager::GetOperation);
        // Unbuffered keeps QIODevice from reading ahead into its own buffer, so the sizes in reads
        // follow the reader's requests.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }

    // Emits neither readyRead nor finished: a reader that waits for either needs the signal
    // emitted separately.
    void deliver(const QByteArray& Bytes, bool Finished)
    {
        m_Bytes.append(Bytes);
        if (Finished) {
            setFinished(true);
        }
    }
    void abort() override { setFinished(true); }
    qint64 bytesAvailable() const override { return m_Bytes.size() - m_Read + QNetworkReply::bytesAvailable(); }
    bool isSequential() const override { return true; }

    std::vector<qint64> reads;

protected:
    qint64 readData(char* pData, qint64 MaxSize) override
    {
        // With 10 bytes delivered and 8 consumed, a request for 5 copies 2. With nothing left, the
        // result is 0 and no read is recorded.
        const qint64 Count = qMin<qint64>(MaxSize, m_Bytes.size() - m_Read);
        if (Count > 0) {
            memcpy(pData, m_Bytes.constData() + m_Read, static_cast<size_t>(Count));
            m_Read += Count;
            reads.push_back(Count);
        }
        return Count;
    }

private:
    QByteArray m_Bytes;
    qint64 m_Read = 0;
};

// Answers every request with a fake download; the last one made is the test's.
class TFakeDownloadManager : public QNetworkAccessManager
{
public:
    explicit TFakeDownloadManager(TFakeDownloadReply** ppLastReply)
        : m_ppLastReply(ppLastReply)
    {
    }

protected:
    QNetworkReply* createRequest(Operation, const QNetworkRequest& Request, QIODevice*) override
    {
        *m_ppLastReply = new TFakeDownloadReply(Request, this);
        return *m_ppLastReply;
    }

private:
    TFakeDownloadReply** m_ppLastReply;
};

} // namespace sessiondumptest
