/*
 * Forwards requests and settings to a shared network manager that is either handed in or made on
 * first use. Both ways pass through adoptManager, which relays the authentication signal and
 * applies a redirect policy chosen earlier. Requests and caches reach the manager through
 * manager(), which may create it; the redirect policy alone doesn't.
 */
#include "shared/net/QNetworkAccessManagerWrapper.h"

#include "shared/net/QNetworkReplyWrapper.h"

#include <QNetworkAccessManager>

namespace shared {

QNetworkAccessManagerWrapper::QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> pManager)
{
    adoptManager(std::move(pManager));
}

QNetworkAccessManagerWrapper::~QNetworkAccessManagerWrapper() = default;

std::shared_ptr<QNetworkAccessManagerWrapper> QNetworkAccessManagerWrapper::createOnFirstUse()
{
    // The default constructor is private, so std::make_shared can't call it.
    std::shared_ptr<QNetworkAccessManagerWrapper> pWrapper(new QNetworkAccessManagerWrapper());
    pWrapper->m_CreateOnFirstUse = true;
    return pWrapper;
}

bool QNetworkAccessManagerWrapper::hasManager() const
{
    return m_pManager != nullptr;
}

void QNetworkAccessManagerWrapper::adoptManager(std::shared_ptr<QNetworkAccessManager> pManager)
{
    m_pManager = std::move(pManager);
    if (!m_pManager) {
        return;
    }
    connect(m_pManager.get(), &QNetworkAccessManager::authenticationRequired, this,
        &QNetworkAccessManagerWrapper::authenticationRequired);
    if (m_RedirectPolicy) {
        m_pManager->setRedirectPolicy(*m_RedirectPolicy);
    }
}

QNetworkAccessManager* QNetworkAccessManagerWrapper::manager()
{
    if (!m_pManager && m_CreateOnFirstUse) {
        // Cleared first, so the wrapper makes a manager at most once.
        m_CreateOnFirstUse = false;
        adoptManager(std::make_shared<QNetworkAccessManager>());
    }
    return m_pManager.get();
}

QNetworkReplyWrapper* QNetworkAccessManagerWrapper::get(const QNetworkRequest& Request)
{
    QNetworkAccessManager* pManager = manager();
    if (pManager == nullptr) {
        return nullptr;
    }
    return new QNetworkReplyWrapper(pManager->get(Request));
}

void QNetworkAccessManagerWrapper::setCache(QAbstractNetworkCache* pCache)
{
    // Counts as a first use and may create the manager. Without one the cache isn't handed over
    // and stays with the caller.
    if (QNetworkAccessManager* pManager = manager()) {
        pManager->setCache(pCache);
    }
}

void QNetworkAccessManagerWrapper::setRedirectPolicy(QNetworkRequest::RedirectPolicy Policy)
{
    // Kept even when a manager exists, and doesn't create one: adoptManager applies it later.
    m_RedirectPolicy = Policy;
    if (m_pManager) {
        m_pManager->setRedirectPolicy(Policy);
    }
}

} // namespace shared
