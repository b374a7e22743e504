#include "gamewindow/container/TManageLootContainerDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TManageLootContainerDialogController::TManageLootContainerDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TManageLootContainerDialogController::~TManageLootContainerDialogController() = default;

void TManageLootContainerDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TManageLootContainerDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TManageLootContainerDialogController::onPremiumStatusChanged);
}

void TManageLootContainerDialogController::onPremiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TManageLootContainerDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TManageLootContainerDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ManageLootContainerDialog.qml")));
}

} // namespace zarno::gamewindow
