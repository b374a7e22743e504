#include "gamewindow/options/TActionButtonController.h"

namespace zarno::gamewindow {

TActionButtonController::TActionButtonController(QObject* pParent)
    : QObject(pParent)
{
}

TActionButtonController::~TActionButtonController() = default;

} // namespace zarno::gamewindow
