#include "gamewindow/TCreatureTrackerWidgetController.h"

namespace zarno::gamewindow {

TCreatureTrackerWidgetController::TCreatureTrackerWidgetController(QObject* pParent)
    : TSidebarWidgetControllerBase(pParent)
{
}

TCreatureTrackerWidgetController::~TCreatureTrackerWidgetController() = default;

} // namespace zarno::gamewindow
