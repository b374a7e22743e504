#include "gamewindow/rewards/TBlessingsDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TBlessingsDialogController::TBlessingsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TBlessingsDialogController::~TBlessingsDialogController() = default;

void TBlessingsDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TBlessingsDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TBlessingsDialogController::onPremiumStatusChanged);
}

void TBlessingsDialogController::onPremiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TBlessingsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/BlessingsDialog.qml")));
}

} // namespace zarno::gamewindow
