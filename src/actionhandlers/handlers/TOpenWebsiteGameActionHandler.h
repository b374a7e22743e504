#pragma once

#include <QObject>

#include <memory>

class QUrl;

namespace zarno::config {
class TZarnoConfig;
}

namespace zarno::input {

class IGameAction;
class TGameActionOpenGetPremiumUrl;
class TGameActionOpenSurveyUrl;

// Opens the web pages of the game's services in the system browser. Pages open on a later turn of the event
// loop, after the handler has returned.
class TOpenWebsiteGameActionHandler : public QObject
{
    Q_OBJECT

public:
    explicit TOpenWebsiteGameActionHandler(std::shared_ptr<zarno::config::TZarnoConfig> pConfig);
    ~TOpenWebsiteGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleOpenGetPremiumUrlGameAction(std::shared_ptr<zarno::input::TGameActionOpenGetPremiumUrl> pGameAction);
    void handleOpenSurveyUrlGameAction(std::shared_ptr<zarno::input::TGameActionOpenSurveyUrl> pGameAction);

public:
    // The one way an address from outside (rich text of a server, a web service or a document) reaches the
    // browser: only http and https pages open, on a later turn of the event loop while pContext lives. False when
    // the address was refused.
    static bool openWebPageLater(const QString& Address, QObject* pContext);

private:
    QString configuredAddress(const QString& Key) const;
    static void openLater(const QUrl& Url, QObject* pContext);

    std::shared_ptr<zarno::config::TZarnoConfig> m_pConfig;
};

} // namespace zarno::input
