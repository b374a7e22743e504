#include "gamewindow/window/TTutorialHintDialogController.h"

#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TTutorialHintDialogController::TTutorialHintDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QQuickItem* pMapWindowPane, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
    , m_pMapWindowPane(pMapWindowPane)
{
}

TTutorialHintDialogController::~TTutorialHintDialogController() = default;

void TTutorialHintDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // No action type opens this dialog yet; its own actions come with its view.
}

void TTutorialHintDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/TutorialHintDialog.qml")));
}

} // namespace zarno::gamewindow
