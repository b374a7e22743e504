/*
 * Runs target picking as a small state machine around an application-wide event filter. A start
 * turns on the crosshair, hands the held buttons to the filter and installs it; the filter's
 * finished signal, a cancel or an open dialog leads to one common end. That end undoes the start
 * and publishes the finishing action. m_Selecting tells whether a selection runs and keeps a late
 * finish from ending it twice.
 */
#include "gamewindow/pointer/TTargetSelectionController.h"

#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/pointer/TMouseCursorController.h"
#include "gamewindow/pointer/TTargetSelectionEventFilter.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"

#include <QGuiApplication>
#include <QQmlContext>
#include <QQuickItem>

#include <exception>

namespace zarno::gamewindow {

TTargetSelectionController::TTargetSelectionController(QQuickItem* pRootItem)
    : QObject(pRootItem)
    , m_pEventFilter(new TTargetSelectionEventFilter(pRootItem, this))
{
    // The end comes after the event that caused it has been delivered.
    connect(m_pEventFilter, &TTargetSelectionEventFilter::targetSelectionFinished, this,
        &TTargetSelectionController::onTargetSelectionFinished, Qt::QueuedConnection);
}

TTargetSelectionController::~TTargetSelectionController()
{
    // Removing a filter that is not installed does nothing, so no check of m_Selecting is needed.
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    }
}

TTargetSelectionController* TTargetSelectionController::fromQmlContext(QQmlContext* pContext)
{
    if (pContext == nullptr) {
        return nullptr;
    }
    const QVariant Published = pContext->contextProperty(QStringLiteral("zarnoTargetSelectionController"));
    // A missing name, a null object or an object of another class comes out as null.
    return qobject_cast<TTargetSelectionController*>(Published.value<QObject*>());
}

void TTargetSelectionController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    try {
        // The finishing action published below is of another type, so it starts nothing if it is
        // routed back here.
        if (!pGameAction || pGameAction->type() != input::GAMEACTION_StartTargetSelection) {
            return;
        }
        startTargetSelection();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Starting the target selection failed:" << Error.what();
    }
}

void TTargetSelectionController::startTargetSelection()
{
    const auto pStack = TDialogStackController::instance();
    if (pStack && pStack->isAnyDialogOpen()) {
        // The filter would take the dialog's clicks. Whoever asked hid itself for the selection; the end action
        // shows it again.
        endTargetSelection();
        return;
    }
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setDragMode(true);
    }
    // Set before the filter goes in, so it knows the buttons already down when its first event
    // arrives.
    m_pEventFilter->setHeldMouseButtons(QGuiApplication::mouseButtons());
    // A start during a running selection only renews the crosshair and the held buttons.
    // Installing again would move the filter ahead of others added since.
    if (!m_Selecting && QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->installEventFilter(m_pEventFilter);
    }
    m_Selecting = true;
}

void TTargetSelectionController::cancelTargetSelection()
{
    // Two finishing events before the queued end arrives, or a dialog after the end, end the selection once.
    if (m_Selecting) {
        endTargetSelection();
    }
}

void TTargetSelectionController::onTargetSelectionFinished()
{
    try {
        cancelTargetSelection();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Ending the target selection failed:" << Error.what();
    }
}

// Also reached when a dialog blocks the start, so it has to work with no filter installed and
// still publish.
void TTargetSelectionController::endTargetSelection()
{
    if (const auto pCursor = TMouseCursorController::instance()) {
        pCursor->setDragMode(false);
    }
    if (QCoreApplication::instance() != nullptr) {
        QCoreApplication::instance()->removeEventFilter(m_pEventFilter);
    }
    // Cleared before the signal: a directly connected receiver may start the next selection from
    // its slot, and clearing afterwards would wipe out that new state.
    m_Selecting = false;
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_TargetSelectionFinished));
}

} // namespace zarno::gamewindow
