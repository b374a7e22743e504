#include "gamewindow/options/TEditMinimapMarkerDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TEditMinimapMarkerDialogController::TEditMinimapMarkerDialogController(
    std::shared_ptr<zarno::minimap::TMinimapMarkerStorage> pMinimapMarkerStorage, QQmlEngine* pQmlEngine,
    QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pMinimapMarkerStorage(std::move(pMinimapMarkerStorage))
{
}

TEditMinimapMarkerDialogController::~TEditMinimapMarkerDialogController() = default;

void TEditMinimapMarkerDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TEditMinimapMarkerDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/EditMinimapMarkerDialog.qml")));
}

} // namespace zarno::gamewindow
