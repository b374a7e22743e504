/*
 * Passes calls on to one network reply and re-emits its signals. The wrapper is the reply's child
 * and goes with it, so the pointer needs no check but must not be null at construction.
 */
#include "shared/net/QNetworkReplyWrapper.h"

namespace shared {

QNetworkReplyWrapper::QNetworkReplyWrapper(QNetworkReply* pReply)
    : QObject(pReply)
    , m_pReply(pReply)
{
    // error names both a getter and a signal; qOverload picks the signal by its argument.
    connect(pReply, &QNetworkReply::errorOccurred, this,
        qOverload<QNetworkReply::NetworkError>(&QNetworkReplyWrapper::error));
    connect(pReply, &QNetworkReply::finished, this, &QNetworkReplyWrapper::finished);
    connect(pReply, &QNetworkReply::readyRead, this, &QNetworkReplyWrapper::readyRead);
    // Only the received count is passed on; the total is dropped.
    connect(pReply, &QNetworkReply::downloadProgress, this,
        [this](qint64 BytesReceived, qint64 /*BytesTotal*/) { Q_EMIT progress(BytesReceived); });
}

QNetworkReply::NetworkError QNetworkReplyWrapper::error() const
{
    return m_pReply->error();
}

QString QNetworkReplyWrapper::errorString() const
{
    return m_pReply->errorString();
}

QByteArray QNetworkReplyWrapper::readAll()
{
    return m_pReply->readAll();
}

void QNetworkReplyWrapper::setReadBufferSize(qint64 Bytes)
{
    m_pReply->setReadBufferSize(Bytes);
}

void QNetworkReplyWrapper::abort()
{
    m_pReply->abort();
}

QUrl QNetworkReplyWrapper::url() const
{
    return m_pReply->request().url();
}

} // namespace shared
