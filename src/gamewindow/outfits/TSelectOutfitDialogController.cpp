#include "gamewindow/outfits/TSelectOutfitDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TSelectOutfitDialogController::TSelectOutfitDialogController(
    std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory> pAppearanceInstanceFactory, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem, QObject* pParent, std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pAppearanceInstanceFactory(std::move(pAppearanceInstanceFactory))
    , m_pClientOptions(std::move(pClientOptions))
{
}

TSelectOutfitDialogController::~TSelectOutfitDialogController() = default;

void TSelectOutfitDialogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    m_pGameSession = std::move(pGameSession);
}

void TSelectOutfitDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/OutfitDialog.qml")));
}

} // namespace zarno::gamewindow
