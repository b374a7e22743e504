#include "gamewindow/cyclopedia/TCyclopediaDialogController.h"

#include "game/premium/FollowPremiumTimeStorage.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TCyclopediaDialogController::TCyclopediaDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pMouseControlTable(std::move(pMouseControlTable))
{
}

TCyclopediaDialogController::~TCyclopediaDialogController() = default;

void TCyclopediaDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TCyclopediaDialogController::setPremiumTimeStorage(
    std::shared_ptr<zarno::game::TPremiumTimeStorage> pPremiumTimeStorage)
{
    zarno::game::followPremiumTimeStorage(m_PremiumConnections, m_pPremiumTimeStorage, std::move(pPremiumTimeStorage),
        this, &TCyclopediaDialogController::onPremiumStatusChanged);
}

void TCyclopediaDialogController::onPremiumStatusChanged()
{
    // Nothing shown depends on the premium status before the dialog's view exists.
}

void TCyclopediaDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TCyclopediaDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/CyclopediaDialog.qml")));
}

} // namespace zarno::gamewindow
