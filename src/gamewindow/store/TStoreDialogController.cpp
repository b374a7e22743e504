#include "gamewindow/store/TStoreDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TStoreDialogController::TStoreDialogController(
    std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> pImageManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pImageManager(std::move(pImageManager))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TStoreDialogController::~TStoreDialogController() = default;

void TStoreDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TStoreDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TStoreDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/StoreDialog.qml")));
}

} // namespace zarno::gamewindow
