#include "shared/net/TNetworkAccessManagerAuthenticationHandler.h"

namespace shared {

TNetworkAccessManagerAuthenticationHandler::TNetworkAccessManagerAuthenticationHandler() = default;

TNetworkAccessManagerAuthenticationHandler::~TNetworkAccessManagerAuthenticationHandler() = default;

void TNetworkAccessManagerAuthenticationHandler::onAuthenticationRequired(
    QNetworkReply* pReply, QAuthenticator* pAuthenticator)
{
    Q_UNUSED(pReply)
    Q_UNUSED(pAuthenticator)
}

} // namespace shared
