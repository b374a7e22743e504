#pragma once

#include <QObject>

#include <memory>

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class TSpellInfoStorage;
}

namespace zarno::input {

class IGameAction;
class TGameActionActionButtonTriggered;
class IHotkeyGameActionSource;

// A triggered action-bar button does what its assigned hotkey action setting says, as a key bound to the same
// setting would, but without the hotkeys' suspension and repeat limits.
class TActionButtonGameActionHandler : public QObject
{
    Q_OBJECT

public:
    TActionButtonGameActionHandler(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<IHotkeyGameActionSource> pKeyboardShortcutHandler,
        zarno::game::TSpellInfoStorage* pSpellInfoStorage);
    ~TActionButtonGameActionHandler() override;

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void handleActionButtonTriggeredGameAction(
        std::shared_ptr<zarno::input::TGameActionActionButtonTriggered> pGameAction);

private:
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<IHotkeyGameActionSource> m_pKeyboardShortcutHandler;
    zarno::game::TSpellInfoStorage* m_pSpellInfoStorage;
};

} // namespace zarno::input
