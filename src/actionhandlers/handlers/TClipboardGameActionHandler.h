#pragma once

#include <QObject>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::shared {
class TZarnoClipboardHelper;
class TZarnoUrlTools;
} // namespace zarno::shared

namespace zarno::input {

class IGameAction;
class TGameActionCopyTextToClipboard;

// Copies texts to the system clipboard. A text from other players that may hold a web address is only copied
// after the player confirmed it, unless he switched the warning off.
class TClipboardGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TClipboardGameActionHandler(std::shared_ptr<zarno::shared::TZarnoClipboardHelper> pClipboardHelper,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::shared::TZarnoUrlTools> pUrlTools);
    ~TClipboardGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleCopyTextToClipboardGameAction(std::shared_ptr<zarno::input::TGameActionCopyTextToClipboard> pGameAction);
    void handleCopyTrustedTextToClipboardGameAction(
        std::shared_ptr<zarno::input::TGameActionCopyTextToClipboard> pGameAction);

private:
    std::shared_ptr<zarno::shared::TZarnoClipboardHelper> m_pClipboardHelper;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::shared::TZarnoUrlTools> m_pUrlTools;
};

} // namespace zarno::input
