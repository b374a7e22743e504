#include "gamewindow/rewards/TRewardWallDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TRewardWallDialogController::TRewardWallDialogController(
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClockService(std::move(pClockService))
{
}

TRewardWallDialogController::~TRewardWallDialogController() = default;

void TRewardWallDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TRewardWallDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TRewardWallDialogController::onPremiumStatusChanged);
}

void TRewardWallDialogController::onPremiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TRewardWallDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TRewardWallDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/RewardWallDialog.qml")));
}

} // namespace zarno::gamewindow
