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
class TMouseControlTable;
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
        std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable);
    ~TCyclopediaDialogController() override;

    // The primary session, or null when there is none.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }
    // Decides what a click on the cyclopedia map does.
    const std::shared_ptr<zarno::input::TMouseControlTable>& mouseControlTable() const { return m_pMouseControlTable; }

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
    std::shared_ptr<zarno::input::TMouseControlTable> m_pMouseControlTable;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
