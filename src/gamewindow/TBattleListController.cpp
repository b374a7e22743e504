#include "gamewindow/TBattleListController.h"

namespace zarno::gamewindow {

TBattleListController::TBattleListController(QObject* pParent)
    : TSidebarWidgetControllerBase(pParent)
{
}

TBattleListController::~TBattleListController() = default;

} // namespace zarno::gamewindow
