#pragma once

#include <QNetworkReply>
#include <QObject>

namespace shared {

// Thin wrapper of a QNetworkReply (its child), so that code using replies can be handed fakes.
class QNetworkReplyWrapper : public QObject
{
    Q_OBJECT

public:
    explicit QNetworkReplyWrapper(QNetworkReply* pReply);

    virtual QNetworkReply::NetworkError error() const;
    virtual QString errorString() const;
    // What has arrived and was not read yet; reading it keeps Qt from holding it.
    virtual QByteArray readAll();
    // How much Qt may hold of the reply before it is read; 0 is without limit.
    virtual void setReadBufferSize(qint64 Bytes);
    // Ends the transfer at once; the reply reports an error and finishes.
    virtual void abort();
    // The URL that was asked for, not one reached through a redirect.
    virtual QUrl url() const;

Q_SIGNALS:
    void error(QNetworkReply::NetworkError code);
    void finished();
    // More of the reply has arrived.
    void readyRead();
    void progress(qint64 BytesReceivedFromRequest);

private:
    QNetworkReply* m_pReply;
};

} // namespace shared
