#pragma once

#include <QAuthenticator>
#include <QNetworkReply>
#include <QObject>

namespace shared {

// Answers a server's request for credentials with none, so that such a download fails instead of waiting.
class TNetworkAccessManagerAuthenticationHandler : public QObject
{
    Q_OBJECT

public:
    TNetworkAccessManagerAuthenticationHandler();
    ~TNetworkAccessManagerAuthenticationHandler() override;

public Q_SLOTS:
    void onAuthenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);
};

} // namespace shared
