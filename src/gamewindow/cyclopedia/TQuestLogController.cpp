/*
 * Opens the quest log view when the matching action arrives and keeps the session it is given;
 * createDialogItem names the QML document of that view.
 */
#include "gamewindow/cyclopedia/TQuestLogController.h"

#include "input/EGameActionType.h"
#include "input/IGameAction.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TQuestLogController::TQuestLogController(QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

TQuestLogController::~TQuestLogController() = default;

void TQuestLogController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // Swaps the pointer and nothing else, so a dialog already on screen stays there.
    m_pGameSession = std::move(pGameSession);
}

void TQuestLogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    // Null and other action types are ignored, so callers need not filter beforehand.
    if (pGameAction && pGameAction->type() == zarno::input::GAMEACTION_OpenQuestLog) {
        showDialogWithView();
    }
}

void TQuestLogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/QuestlogDialog.qml")));
}

} // namespace zarno::gamewindow
