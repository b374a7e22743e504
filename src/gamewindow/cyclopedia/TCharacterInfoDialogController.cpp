#include "gamewindow/cyclopedia/TCharacterInfoDialogController.h"

namespace zarno::gamewindow {

TCharacterInfoDialogController::TCharacterInfoDialogController(QObject* pParent)
    : ICyclopediaDialogTab(pParent)
{
}

TCharacterInfoDialogController::~TCharacterInfoDialogController() = default;

} // namespace zarno::gamewindow
