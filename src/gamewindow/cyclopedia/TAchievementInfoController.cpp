/*
 * Holds the plain constructor and destructor of a QObject that serves QML through its
 * enumerations.
 */
#include "gamewindow/cyclopedia/TAchievementInfoController.h"

namespace zarno::gamewindow {

TAchievementInfoController::TAchievementInfoController(QObject* pParent)
    : QObject(pParent)
{
}

TAchievementInfoController::~TAchievementInfoController() = default;

} // namespace zarno::gamewindow
