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
    virtual QByteArray readAll();
    // Ends the transfer at once; the reply reports an error and finishes.
    virtual void abort();
    // The URL that was asked for, not one reached through a redirect.
    virtual QUrl url() const;

Q_SIGNALS:
    void error(QNetworkReply::NetworkError code);
    void finished();
    void progress(qint64 BytesReceivedFromRequest);

private:
    QNetworkReply* m_pReply;
};

} // namespace shared
