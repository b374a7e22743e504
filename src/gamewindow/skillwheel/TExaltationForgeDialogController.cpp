/*
 * Links the exaltation forge dialog to the shared dialog base: the base gets the QML engine and
 * parent item, and this class names the QML document when the item is to be created. The client
 * options and the session are only held here, and game actions have no effect.
 */
#include "gamewindow/skillwheel/TExaltationForgeDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TExaltationForgeDialogController::TExaltationForgeDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TExaltationForgeDialogController::~TExaltationForgeDialogController() = default;

// An empty pointer is accepted too and gives up this object's share of the earlier session.
void TExaltationForgeDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TExaltationForgeDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TExaltationForgeDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ExaltationForgeDialog.qml")));
}

} // namespace zarno::gamewindow
