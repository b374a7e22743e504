/*
 * Asks how many objects of a stack to move, stow or retrieve, then publishes the waiting action
 * with the chosen amount. handleGameAction unpacks a request and either publishes its inner action
 * at once or opens the view through openForAmount. The waiting action and the slot data form the
 * shared state: the view changes the count in the slot data, and OK copies that count into the
 * action before publishing it. closeDialog drops both, so whatever needs them has to run before
 * it.
 */
#include "gamewindow/container/TSelectObjectAmountDialogController.h"

#include "appearances/instances/TAppearanceInstance.h"
#include "container/TContainerProtocolMessageHandler.h"
#include "container/TQMLItemSlotData.h"
#include "gamewindow/GamewindowLogging.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/objects/TGameActionMoveObject.h"
#include "gameactions/actions/objects/TGameActionShowSplitStackDialog.h"
#include "gameactions/actions/objects/TGameActionStashOpenRetrieveDialog.h"
#include "gameactions/actions/objects/TGameActionStashOpenStowStackDialog.h"
#include "gameactions/actions/objects/TGameActionStashRetrieve.h"
#include "gameactions/actions/objects/TGameActionStashStowStack.h"
#include "gameactions/contexts/TObjectApperanceTypeGameActionContext.h"
#include "sessioninterface/IGameSession.h"
#include "shared/platform/IClockService.h"
#include "shared/platform/TClockService.h"

#include <QUrl>

#include <algorithm>
#include <utility>

namespace zarno::gamewindow {

namespace {

// The type the object context of a move or stow names; 0 when it names none.
quint16 amountDialogTypeOf(const std::shared_ptr<zarno::input::IGameActionContext>& pObjectContext)
{
    // The context type is compared before the cast, and a null context skips both, so callers may
    // pass an action's object context unchecked.
    const auto* pType = pObjectContext
            && pObjectContext->contextType() == zarno::input::TObjectApperanceTypeGameActionContext::ContextType
        ? dynamic_cast<const zarno::input::TObjectApperanceTypeGameActionContext*>(pObjectContext.get())
        : nullptr;
    return pType ? pType->objectTypeId() : 0;
}

} // namespace

// The clock may be null; typeDigit then finds one when the first digit arrives.
TSelectObjectAmountDialogController::TSelectObjectAmountDialogController(
    QQmlEngine* pQmlEngine, QQuickItem* pParentItem, std::shared_ptr<::shared::IClockService> pClock)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClock(std::move(pClock))
{
}

TSelectObjectAmountDialogController::~TSelectObjectAmountDialogController() = default;

// Closing comes first because a waiting action belongs to the session being left. The old
// connections go before the new session is stored, so a stash close from the previous session no
// longer reaches this dialog. A null session leaves it closed and unconnected.
void TSelectObjectAmountDialogController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    closeDialog();
    m_SessionConnections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getContainerProtocolMessageHandler()) {
        m_SessionConnections.add(
            connect(pHandler.get(), &zarno::container::TContainerProtocolMessageHandler::requestCloseStashDialog, this,
                &TSelectObjectAmountDialogController::onStashNoLongerAvailable));
    }
}

// With nothing waiting this gives 0, which caption and message treat like a move through their
// default branches.
int TSelectObjectAmountDialogController::pendingType() const
{
    return m_pPendingAction ? m_pPendingAction->type() : 0;
}

QString TSelectObjectAmountDialogController::caption() const
{
    switch (pendingType()) {
    case zarno::input::TGameActionStashStowStack::Type:
        return qtTrId("selectamount_stow_caption");
    case zarno::input::TGameActionStashRetrieve::Type:
        return qtTrId("selectamount_retrieve_caption");
    default:
        return qtTrId("selectamount_move_caption");
    }
}

QString TSelectObjectAmountDialogController::message() const
{
    QString Verb;
    switch (pendingType()) {
    case zarno::input::TGameActionStashStowStack::Type:
        Verb = qtTrId("selectamount_stow");
        break;
    case zarno::input::TGameActionStashRetrieve::Type:
        Verb = qtTrId("selectamount_retrieve");
        break;
    default:
        Verb = qtTrId("selectamount_move");
        break;
    }
    return qtTrId("selectamount_set_desired_number").arg(Verb);
}

// Null unless a request is waiting; this object keeps ownership, and closeDialog or the next
// request releases the slot data.
QObject* TSelectObjectAmountDialogController::slotData() const
{
    return m_pSlotData.get();
}

// Builds a number from digits typed in quick succession and returns it limited to 1 up to the
// offered amount. With 50 offered, 7 returns 7 and a quick 5 returns 50, while the stored number
// is 75; a further 0 makes it 750 and still returns 50. A first 0 returns 1. The slot count is not
// touched here, so the result takes effect only once it is passed to setCurrentAmount.
uint TSelectObjectAmountDialogController::typeDigit(int Digit)
{
    if (!m_pClock) {
        m_pClock = ::shared::IClockService::instance();
    }
    if (!m_pClock) {
        m_pClock = std::make_shared<::shared::TClockService>();
    }
    const qint64 Now = m_pClock->currentMilliseconds();
    // The pause is measured from the previous digit, not from the first one, so a long number can
    // be typed as long as no single gap exceeds the window.
    if (Now - m_LastDigitMilliseconds > DigitEntryWindowMilliseconds) {
        m_TypedNumber = 0;
    }
    m_LastDigitMilliseconds = Now;
    // Beyond the largest stack more digits change nothing but must not overflow.
    m_TypedNumber = std::min<quint64>(m_TypedNumber * 10 + static_cast<quint64>(std::clamp(Digit, 0, 9)), 0xFFFFFFFFu);
    // The inner maximum keeps the upper bound at 1 or more when nothing is offered, since clamp
    // requires a lower bound no greater than the upper one.
    return static_cast<uint>(std::clamp<quint64>(m_TypedNumber, 1, std::max<quint32>(m_MaxAmount, 1)));
}

void TSelectObjectAmountDialogController::cancelButtonClicked()
{
    closeDialog();
}

// The amount comes from the slot data, not from the typed digits. The concrete class of the
// waiting action decides which setter receives it; an action of any other class is not published.
void TSelectObjectAmountDialogController::okButtonClicked()
{
    try {
        if (m_pPendingAction && m_pSlotData) {
            const quint32 Amount = m_pSlotData->m_Count;
            bool Publish = true;
            if (const auto pMove = std::dynamic_pointer_cast<zarno::input::TGameActionMoveObject>(m_pPendingAction)) {
                pMove->setAmount(static_cast<quint8>(Amount));
            } else if (const auto pStow
                = std::dynamic_pointer_cast<zarno::input::TGameActionStashStowStack>(m_pPendingAction)) {
                pStow->setAmount(static_cast<quint8>(Amount));
            } else if (const auto pRetrieve
                = std::dynamic_pointer_cast<zarno::input::TGameActionStashRetrieve>(m_pPendingAction)) {
                pRetrieve->setAmount(Amount);
            } else {
                Publish = false;
            }
            if (Publish) {
                Q_EMIT publishGameAction(m_pPendingAction);
            }
        }
    } catch (const std::exception& Error) {
        // A failure ends here, so the dialog closes below whether or not the action went out.
        qCCritical(lcGamewindow) << "The chosen amount could not be carried out:" << Error.what();
    }
    closeDialog();
}

// Also runs when no view is open, for instance on a session change. Clearing the typed number
// means the next request starts afresh even if its first digit falls within the entry window.
void TSelectObjectAmountDialogController::closeDialog()
{
    TDialogControllerBase::closeDialog();
    m_pPendingAction.reset();
    m_pSlotData.reset();
    m_MaxAmount = 0;
    m_TypedNumber = 0;
}

// Notifies only on a real change, so a view that writes back the value it was just told about
// causes no further signal.
void TSelectObjectAmountDialogController::setCurrentAmount(uint NewAmount)
{
    if (m_pSlotData && m_pSlotData->m_Count != NewAmount) {
        m_pSlotData->m_Count = NewAmount;
        Q_EMIT m_pSlotData->countChanged();
    }
}

void TSelectObjectAmountDialogController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    using namespace zarno::input;
    if (!pGameAction) {
        return;
    }
    switch (pGameAction->type()) {
    case TGameActionShowSplitStackDialog::Type:
        if (const auto pRequest = std::dynamic_pointer_cast<TGameActionShowSplitStackDialog>(pGameAction)) {
            if (const auto& pMove = pRequest->moveObjectAction()) {
                openForAmount(pMove, amountDialogTypeOf(pMove->objectContext()), pMove->amount());
            }
        }
        break;
    case TGameActionStashOpenStowStackDialog::Type:
        if (const auto pRequest = std::dynamic_pointer_cast<TGameActionStashOpenStowStackDialog>(pGameAction)) {
            const auto& pStow = pRequest->stowStackAction();
            // A single object leaves nothing to choose, so the action goes out without a dialog;
            // an amount of 0 does nothing. The retrieve case below works the same way, while a
            // split request opens the dialog whatever its amount.
            if (pStow && pStow->amount() == 1) {
                Q_EMIT publishGameAction(pStow);
            } else if (pStow && pStow->amount() > 1) {
                openForAmount(pStow, amountDialogTypeOf(pStow->objectContext()), pStow->amount());
            }
        }
        break;
    case TGameActionStashOpenRetrieveDialog::Type:
        if (const auto pRequest = std::dynamic_pointer_cast<TGameActionStashOpenRetrieveDialog>(pGameAction)) {
            const auto& pRetrieve = pRequest->retrieveAction();
            if (pRetrieve && pRetrieve->amount() == 1) {
                Q_EMIT publishGameAction(pRetrieve);
            } else if (pRetrieve && pRetrieve->amount() > 1) {
                openForAmount(pRetrieve, pRetrieve->objectTypeId(), pRetrieve->amount());
            }
        }
        break;
    default:
        break;
    }
}

// The full amount is both the starting count and the upper limit, so confirming without a change
// takes the whole stack. The fields are set before the view is shown because it reads them on
// creation.
void TSelectObjectAmountDialogController::openForAmount(
    std::shared_ptr<zarno::input::IGameAction> pPendingAction, quint16 TypeId, quint32 Count)
{
    // A second request replaces what waits; an open view keeps the values it read when it was made.
    m_pPendingAction = std::move(pPendingAction);
    m_pSlotData = std::make_shared<zarno::container::TQMLItemSlotData>(TypeId, Count);
    m_MaxAmount = Count;
    m_TypedNumber = 0;
    showDialogWithView();
}

// A waiting move does not depend on the stash and stays open.
void TSelectObjectAmountDialogController::onStashNoLongerAvailable()
{
    const int Type = pendingType();
    if (Type == zarno::input::TGameActionStashStowStack::Type || Type == zarno::input::TGameActionStashRetrieve::Type) {
        closeDialog();
    }
}

void TSelectObjectAmountDialogController::createDialogItem()
{
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/SelectObjectAmountDialog.qml")));
}

} // namespace zarno::gamewindow
