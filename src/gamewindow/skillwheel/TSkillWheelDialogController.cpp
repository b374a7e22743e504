#include "gamewindow/skillwheel/TSkillWheelDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TSkillWheelDialogController::TSkillWheelDialogController(
    QString PlannerUrl, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_PlannerUrl(std::move(PlannerUrl))
{
}

TSkillWheelDialogController::~TSkillWheelDialogController() = default;

void TSkillWheelDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_pGameSession = std::move(pGameSession);
}

void TSkillWheelDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TSkillWheelDialogController::premiumStatusChanged);
}

void TSkillWheelDialogController::premiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TSkillWheelDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TSkillWheelDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SkillWheelDialog.qml")));
}

} // namespace zarno::gamewindow
