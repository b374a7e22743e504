#include "gamewindow/news/THighscoresDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

THighscoresDialogController::THighscoresDialogController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    std::shared_ptr<::shared::IClockService> pClockService, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
    , m_pClockService(std::move(pClockService))
{
}

THighscoresDialogController::~THighscoresDialogController() = default;

void THighscoresDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void THighscoresDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void THighscoresDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/HighscorePage.qml")));
}

} // namespace zarno::gamewindow
