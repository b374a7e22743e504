#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <memory>

namespace zarno::appearances {
class TAppearancesManager;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
class TMouseInputToGameActionMapper;
} // namespace zarno::input

namespace zarno::gamewindow {

// The tabbed cyclopedia dialog. Its view and behaviour come with the dialog itself; QML reads its enumerations.
class TCyclopediaDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum DialogTab {
        NoTabInitialState = 0,
        ItemInfo = 1,
        Monsters = 2,
        BonusEffects = 3,
        Map = 4,
        CharacterInfo = 5,
        Houses = 6,
        Bosstiary = 7,
        BossSlots = 8,
    };
    Q_ENUM(DialogTab)

    TCyclopediaDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
        std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
        std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
        std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> pMouseInputToGameActionMapper);
    ~TCyclopediaDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    virtual void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void onPremiumStatusChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    std::shared_ptr<zarno::appearances::TAppearancesManager> m_pAppearancesManager;
    std::shared_ptr<zarno::config::TClientOptions> m_pClientOptions;
    std::shared_ptr<zarno::input::TMouseInputToGameActionMapper> m_pMouseInputToGameActionMapper;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
