#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TConfirmMoveObjectToStashDialogController::TConfirmMoveObjectToStashDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TConfirmMoveObjectToStashDialogController::~TConfirmMoveObjectToStashDialogController() = default;

void TConfirmMoveObjectToStashDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TConfirmMoveObjectToStashDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ConfirmMoveObjectToStashDialog.qml")));
}

} // namespace zarno::gamewindow
