/*
 * Passes its three arguments on to the sidebar widget base; the tracker's mode enumeration needs
 * no set-up here.
 */
#include "gamewindow/TCreatureTrackerWidgetController.h"

namespace zarno::gamewindow {

TCreatureTrackerWidgetController::TCreatureTrackerWidgetController(
    const QUrl& QmlUrl, QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine)
    : TSidebarWidgetControllerBase(QmlUrl, pGameWindowQuickItem, pQmlEngine)
{
}

TCreatureTrackerWidgetController::~TCreatureTrackerWidgetController() = default;

} // namespace zarno::gamewindow
