#include "gamewindow/outfits/TInspectObjectDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TInspectObjectDialogController::TInspectObjectDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TInspectObjectDialogController::~TInspectObjectDialogController() = default;

void TInspectObjectDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_pGameSession = std::move(pGameSession);
}

void TInspectObjectDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TInspectObjectDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/InspectObjectDialog.qml")));
}

} // namespace zarno::gamewindow
