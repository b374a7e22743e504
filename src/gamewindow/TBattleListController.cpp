/*
 * Passes the document URL, the game window item and the engine on to the sidebar widget base and
 * adds no steps of its own.
 */
#include "gamewindow/TBattleListController.h"

namespace zarno::gamewindow {

TBattleListController::TBattleListController(
    const QUrl& QmlUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QmlUrl, pGameWindowQuickItem, pQmlEngine)
{
}

TBattleListController::~TBattleListController() = default;

} // namespace zarno::gamewindow
