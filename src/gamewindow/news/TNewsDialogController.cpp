#include "gamewindow/news/TNewsDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TNewsDialogController::TNewsDialogController(QUrl ClientWebServiceUrl,
    std::shared_ptr<zarno::news::TNewsStorage> pNewsStorage,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent, std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper,
    std::shared_ptr<::shared::IClockService> pClockService)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_ClientWebServiceUrl(std::move(ClientWebServiceUrl))
    , m_pNewsStorage(std::move(pNewsStorage))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pFileSystemHelper(std::move(pFileSystemHelper))
    , m_pClockService(std::move(pClockService))
{
}

TNewsDialogController::~TNewsDialogController() = default;

void TNewsDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TNewsDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TNewsDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/NewsDialog.qml")));
}

} // namespace zarno::gamewindow
