/*
 * Passes the parent on to the tab base class and adds no behaviour here.
 */
#include "gamewindow/cyclopedia/TMonsterDialogController.h"

namespace zarno::gamewindow {

TMonsterDialogController::TMonsterDialogController(QObject* pParent)
    : ICyclopediaDialogTab(pParent)
{
}

TMonsterDialogController::~TMonsterDialogController() = default;

} // namespace zarno::gamewindow
