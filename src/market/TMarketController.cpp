/*
 * Loads the market dialog from a QML document in the application's resources and keeps the game
 * session it is given.
 */
#include "market/TMarketController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::market {

TMarketController::TMarketController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TMarketController::~TMarketController() = default;

void TMarketController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Drops this controller's share in the previous session; a null pointer just clears it, and no
    // signal is emitted.
    m_pGameSession = std::move(pGameSession);
}

void TMarketController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/market.qml")));
}

} // namespace zarno::market
