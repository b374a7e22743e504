#pragma once

#include <QObject>

#include <memory>

namespace zarno::input {
class IGameAction;
}

namespace zarno::exivaoptions {

class TExivaOptionsProtocolMessageHandler;
class TExivaOptionsStorage;

// Turns the exiva game actions (the allow-everyone hotkey, the dialog's apply, the VIP list's whitelist entries)
// into updates measured against the stored options.
class TExivaOptionsGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TExivaOptionsGameActionHandler(std::shared_ptr<TExivaOptionsProtocolMessageHandler> pProtocolMessageHandler,
        std::shared_ptr<TExivaOptionsStorage> pStorage);
    ~TExivaOptionsGameActionHandler() override;

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    void toggleAllowEveryone();
    void applyDialogOptions(const zarno::input::IGameAction& GameAction);
    void changeCharacterWhitelist(const zarno::input::IGameAction& GameAction, bool Add);

    std::shared_ptr<TExivaOptionsProtocolMessageHandler> m_pProtocolMessageHandler;
    std::shared_ptr<TExivaOptionsStorage> m_pStorage;
};

} // namespace zarno::exivaoptions
