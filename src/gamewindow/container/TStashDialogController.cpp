#include "gamewindow/container/TStashDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TStashDialogController::TStashDialogController(std::shared_ptr<zarno::input::TMouseControlTable> pMouseControlTable,
    std::shared_ptr<zarno::appearances::TAppearancesManager> pAppearancesManager,
    std::shared_ptr<zarno::game::TTraderStorage> pTraderStorage,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pMouseControlTable(std::move(pMouseControlTable))
    , m_pAppearancesManager(std::move(pAppearancesManager))
    , m_pTraderStorage(std::move(pTraderStorage))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TStashDialogController::~TStashDialogController() = default;

void TStashDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TStashDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TStashDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/StashDialog.qml")));
}

} // namespace zarno::gamewindow
