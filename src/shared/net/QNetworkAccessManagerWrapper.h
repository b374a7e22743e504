#pragma once

#include <QAuthenticator>
#include <QNetworkRequest>
#include <QObject>

#include <memory>
#include <optional>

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

    // A wrapper that makes its manager on the first request or cache: Qt's first manager loads the bearer plugins
    // and starts their D-Bus look-ups, which a program start need not wait for.
    static std::shared_ptr<QNetworkAccessManagerWrapper> createOnFirstUse();
    // Whether the manager exists (false until the first use of a wrapper made by createOnFirstUse).
    bool hasManager() const;

    // The reply wrapper is a child of the reply; deleting the reply deletes both. Null without a manager.
    virtual QNetworkReplyWrapper* get(const QNetworkRequest& Request);
    virtual void setCache(QAbstractNetworkCache* pCache);
    virtual void setRedirectPolicy(QNetworkRequest::RedirectPolicy Policy);

Q_SIGNALS:
    void authenticationRequired(QNetworkReply* pReply, QAuthenticator* pAuthenticator);

private:
    QNetworkAccessManagerWrapper() = default;
    // The manager, made now if this wrapper waits for its first use; null without one.
    QNetworkAccessManager* manager();
    void adoptManager(std::shared_ptr<QNetworkAccessManager> pManager);

    std::shared_ptr<QNetworkAccessManager> m_pManager;
    bool m_CreateOnFirstUse = false;
    // Set before the manager exists; given to it when it is made.
    std::optional<QNetworkRequest::RedirectPolicy> m_RedirectPolicy;
};

} // namespace shared
