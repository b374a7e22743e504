/*
 * Passes the engine, parent item and QObject parent on to the dialog base and adds no behaviour.
 */
#include "gamewindow/THighscoresDialogController.h"

namespace zarno::gamewindow {

THighscoresDialogController::THighscoresDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, QObject* pParent)
    : TDialogControllerBase(pQmlEngine, pParentItem, pParent)
{
}

THighscoresDialogController::~THighscoresDialogController() = default;

} // namespace zarno::gamewindow
