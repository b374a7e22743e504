/*
 * Keeps the client options and the current game session for a dialog whose view is built from a
 * QML document in the program's resources. Incoming game actions are accepted and change nothing.
 */
#include "gamewindow/rewards/TPreyDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TPreyDialogController::TPreyDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TPreyDialogController::~TPreyDialogController() = default;

void TPreyDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The dialog shares ownership: the previous session is released here, and a null pointer
    // simply leaves it without one.
    m_pGameSession = std::move(pGameSession);
}

void TPreyDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TPreyDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/PreyDialog.qml")));
}

} // namespace zarno::gamewindow
