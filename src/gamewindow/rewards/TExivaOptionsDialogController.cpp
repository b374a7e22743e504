#include "gamewindow/rewards/TExivaOptionsDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TExivaOptionsDialogController::TExivaOptionsDialogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TExivaOptionsDialogController::~TExivaOptionsDialogController() = default;

void TExivaOptionsDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TExivaOptionsDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TExivaOptionsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ExivaOptionsDialog.qml")));
}

} // namespace zarno::gamewindow
