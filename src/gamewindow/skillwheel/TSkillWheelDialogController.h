#pragma once

#include "gamewindow/shell/TDialogControllerBase.h"
#include "shared/TQtConnectionManager.h"

#include <QString>
#include <memory>

namespace zarno::game {
class IGameSession;
class TPremiumTimeStorage;
} // namespace zarno::game

namespace zarno::input {
class IGameAction;
}

namespace zarno::gamewindow {

// The skill wheel dialog; the planner address opens the wheel in the web planner. Its view and behaviour come with the
// dialog itself; QML reads its enumerations.
class TSkillWheelDialogController : public TDialogControllerBase
{
    Q_OBJECT

public:
    enum EDialogTab {
        NoTabInitialState = 0,
        Wheel = 1,
        GemAtelier = 2,
    };
    Q_ENUM(EDialogTab)

    TSkillWheelDialogController(QString PlannerUrl, QQmlEngine* pQmlEngine, QQuickItem* pParentItem);
    ~TSkillWheelDialogController() override;

    // Closes the dialog (its content belongs to the old session) and keeps the new one, or null.
    void setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession);
    // Follows this storage's premium changes instead of the previous one's.
    void setPremiumTimeStorage(std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage);
    std::shared_ptr<zarno::game::IGameSession> gameSession() const { return m_pGameSession; }

public Q_SLOTS:
    void handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);
    void premiumStatusChanged();

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

protected:
    void createDialogItem() override;

private:
    QString m_PlannerUrl;
    std::shared_ptr<zarno::game::IGameSession> m_pGameSession;
    std::shared_ptr<zarno::game::TPremiumTimeStorage> m_pPremiumTimeStorage;
    ::shared::TQtConnectionManager m_PremiumConnections;
};

} // namespace zarno::gamewindow
