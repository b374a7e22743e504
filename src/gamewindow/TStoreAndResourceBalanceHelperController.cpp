/*
 * Hands the parent to QObject, which deletes the helper along with it, and adds nothing else.
 */
#include "gamewindow/TStoreAndResourceBalanceHelperController.h"

namespace zarno::gamewindow {

TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

} // namespace zarno::gamewindow
