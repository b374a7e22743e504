#include "gamewindow/container/TSelectObjectAmountDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TSelectObjectAmountDialogController::TSelectObjectAmountDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
{
}

TSelectObjectAmountDialogController::~TSelectObjectAmountDialogController() = default;

void TSelectObjectAmountDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    // The session's handler that reports back to this dialog is not part of the session yet; until it is, the
    // dialog only keeps the session.
}

void TSelectObjectAmountDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TSelectObjectAmountDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SelectObjectAmountDialog.qml")));
}

} // namespace zarno::gamewindow
