#include "gamewindow/outfits/TConfigureCreaturePodiumDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TConfigureCreaturePodiumDialogController::TConfigureCreaturePodiumDialogController(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem,
    QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TConfigureCreaturePodiumDialogController::~TConfigureCreaturePodiumDialogController() = default;

void TConfigureCreaturePodiumDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TConfigureCreaturePodiumDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ConfigureCreaturePodiumDialog.qml")));
}

} // namespace zarno::gamewindow
