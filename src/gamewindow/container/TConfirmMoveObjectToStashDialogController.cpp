/*
 * Holds back one game action while the user is asked about it. A request action delivers the
 * pending action and opens the dialog; the answer slots then either mark and publish it or let it
 * go. Both answers end in closeDialog, which is where the held action is released, so publishing
 * has to happen before it.
 */
#include "gamewindow/container/TConfirmMoveObjectToStashDialogController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowConfirmMoveObjectToStashDialog.h"
#include "gameactions/actions/objects/TGameActionStashStowContainerContent.h"

#include <QUrl>

#include <utility>

namespace zarno::gamewindow {

TConfirmMoveObjectToStashDialogController::TConfirmMoveObjectToStashDialogController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(std::move(pClientOptions))
{
}

TConfirmMoveObjectToStashDialogController::~TConfirmMoveObjectToStashDialogController() = default;

bool TConfirmMoveObjectToStashDialogController::showThisDialogAgain() const
{
    return m_pClientOptions && m_pClientOptions->getBoolOption(zarno::config::stashAskBeforeStowContainerContent);
}

void TConfirmMoveObjectToStashDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using zarno::input::TGameActionShowConfirmMoveObjectToStashDialog;
    // Other game actions arriving here are ignored, and so is null. The type is compared before
    // the cast, and the cast result is checked again before use.
    if (!pGameAction || pGameAction->type() != TGameActionShowConfirmMoveObjectToStashDialog::Type) {
        return;
    }
    const auto pRequest = std::dynamic_pointer_cast<TGameActionShowConfirmMoveObjectToStashDialog>(pGameAction);
    if (!pRequest) {
        return;
    }
    // Stored before the view opens, so the action is in place by the time a button can be pressed.
    // It may be null, in which case Yes publishes nothing.
    m_pPendingAction = pRequest->pendingAction();
    showDialogWithView();
}

void TConfirmMoveObjectToStashDialogController::showDialog()
{
    // Building a view needs the QML engine; without one, or with the item already built, the call
    // goes straight to the base.
    if (m_pDialogItem == nullptr && m_pQmlEngine != nullptr) {
        // The base shows the view once it stands; building it goes through the guarded path.
        showDialogWithView();
        return;
    }
    TDialogControllerBase::showDialog();
}

void TConfirmMoveObjectToStashDialogController::onYesClicked(bool ShowDialogAgain)
{
    // Slots connected directly run inside the emit, so their exceptions surface here. They are
    // caught because Qt does not support exceptions passing through its event handling, and the
    // dialog closes afterwards in either case.
    try {
        // The choice is stored ahead of publishing and even when no action waits, so a failure
        // while publishing does not lose it.
        if (m_pClientOptions) {
            m_pClientOptions->setBoolOption(zarno::config::stashAskBeforeStowContainerContent, ShowDialogAgain);
        }
        // The local copy keeps the action alive if a receiver closes the dialog during the emit,
        // which resets the member.
        const auto pAction = m_pPendingAction;
        if (pAction) {
            // The mark is set before publishing, so receivers already see it. An action of another
            // type is published unmarked.
            if (const auto pMove = std::dynamic_pointer_cast<zarno::input::TGameActionMoveObject>(pAction)) {
                pMove->setConfirmed(true);
            } else if (const auto pStow
                = std::dynamic_pointer_cast<zarno::input::TGameActionStashStowContainerContent>(pAction)) {
                pStow->setConfirmed(true);
            }
            Q_EMIT publishGameAction(pAction);
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The stash confirmation could not carry the action out:" << Error.what();
    }
    closeDialog();
}

void TConfirmMoveObjectToStashDialogController::onNoClicked()
{
    closeDialog();
}

void TConfirmMoveObjectToStashDialogController::closeDialog()
{
    // Runs for every way of closing, so a dialog opened later without a request cannot publish an
    // old action.
    m_pPendingAction.reset();
    TDialogControllerBase::closeDialog();
}

void TConfirmMoveObjectToStashDialogController::createDialogItem()
{
    // The document is loaded from the compiled-in Qt resources, so moving or renaming it means
    // changing this path too.
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/ConfirmMoveObjectToStashDialog.qml")));
}

} // namespace zarno::gamewindow
