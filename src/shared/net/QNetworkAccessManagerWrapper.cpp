#include "shared/net/QNetworkAccessManagerWrapper.h"

#include "shared/net/QNetworkReplyWrapper.h"

#include <QNetworkAccessManager>

namespace shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> pManager)
    : m_pManager(std::move(pManager))
{
    if (m_pManager) {
        connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
            &QNetworkAccessManagerWrapper::authenticationRequired);
    }
}

QNetworkAccessManagerWrapper::~QNetworkAccessManagerWrapper() = default;

QNetworkReplyWrapper* QNetworkAccessManagerWrapper::get(const QNetworkRequest& Request)
{
    if (!m_pManager) {
        return nullptr;
    }
    return new QNetworkReplyWrapper(m_pManager->get(Request));
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache* pCache)
{
    if (m_pManager) {
        m_pManager->setCache(pCache);
    }
}

void QNetworkAccessManagerWrapper::setRedirectPolicy(QNetworkRequest::RedirectPolicy Policy)
{
    if (m_pManager) {
        m_pManager->setRedirectPolicy(Policy);
    }
}

} // namespace shared
