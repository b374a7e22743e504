#include "gamewindow/pointer/EndPointerGestures.h"

#include "gamewindow/pointer/TDragAndDropController.h"
#include "gamewindow/pointer/TLenshelpManager.h"
#include "gamewindow/pointer/TTargetSelectionController.h"
#include "gamewindow/shell/TContextMenuController.h"

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

namespace zarno::gamewindow {

void endPointerGesturesForDialog(QQmlEngine* pQmlEngine, QQuickWindow* pWindow)
{
    if (const auto pContextMenu = TContextMenuController::instance()) {
        pContextMenu->onRequestClose();
    }
    // Lens help would take the first click on the dialog only to end itself.
    if (zarno::qmlcomponents::TLenshelpManager* pLenshelp = zarno::qmlcomponents::TLenshelpManager::current()) {
        pLenshelp->disableLenshelp();
    }
    QQmlContext* pContext = pQmlEngine != nullptr ? pQmlEngine->rootContext() : nullptr;
    // The selection ends first: its end action brings back a dialog that hid itself for the pick, which the
    // dialog opening now then covers.
    if (TTargetSelectionController* pSelection = TTargetSelectionController::fromQmlContext(pContext)) {
        pSelection->cancelTargetSelection();
    }
    if (TDragAndDropController* pDrag = TDragAndDropController::fromQmlContext(pContext)) {
        pDrag->cancelDrag();
    }
    // The holder hears that its press was cancelled: no release, no click, no drop follows.
    if (QQuickItem* pGrabber = pWindow != nullptr ? pWindow->mouseGrabberItem() : nullptr) {
        pGrabber->ungrabMouse();
    }
}

} // namespace zarno::gamewindow
