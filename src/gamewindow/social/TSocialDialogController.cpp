#include "gamewindow/social/TSocialDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TSocialDialogController::TSocialDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TSocialDialogController::~TSocialDialogController() = default;

void TSocialDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TSocialDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TSocialDialogController::onPremiumStatusChanged);
}

void TSocialDialogController::onPremiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TSocialDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TSocialDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SocialDialog.qml")));
}

} // namespace zarno::gamewindow
