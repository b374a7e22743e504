#pragma once

#include <QAuthenticator>
#include <QNetworkRequest>
#include <QObject>

#include <memory>

// QAuthenticator is complete here: moc needs it for the signal argument.
class QAbstractNetworkCache;
class QNetworkAccessManager;
class QNetworkReply;

namespace shared {

class QNetworkReplyWrapper;

// Thin wrapper of a shared QNetworkAccessManager, so that its users can be handed fakes.
class QNetworkAccessManagerWrapper : public QObject
{
    Q_OBJECT

public:
    explicit QNetworkAccessManagerWrapper(std::shared_ptr<QNetworkAccessManager> pManager);
    ~QNetworkAccessManagerWrapper() override;

    // The reply wrapper is a child of the reply; deleting the reply deletes both. Null without a manager.
    virtual QNetworkReplyWrapper* get(const QNetworkRequest& Request);
    virtual void setCache(QAbstractNetworkCache* pCache);
    virtual void setRedirectPolicy(QNetworkRequest::RedirectPolicy Policy);

Q_SIGNALS:
    void authenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private:
    std::shared_ptr<QNetworkAccessManager> m_pManager;
};

} // namespace shared
