/*
 * Passes the parent to QObject; the enumerations for QML are in the header.
 */
#include "gamewindow/TStatusBarController.h"

namespace zarno::gamewindow {

TStatusBarController::TStatusBarController(QObject* pParent)
    : QObject(pParent)
{
}

TStatusBarController::~TStatusBarController() = default;

} // namespace zarno::gamewindow
