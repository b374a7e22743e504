/*
 * Builds one slot controller per hunting task when the tab is shown and answers the requests they
 * emit. Most requests become a question in the shared dialog, together with a closure that runs on
 * YES and hands the message to the protocol handler. Claiming a reward sends at once, and the two
 * unlock requests publish an action that opens the store. connectToGameSession swaps only the
 * session and its storage; the slot list follows at the next showDialogTab. A timer running
 * between showDialogTab and hideDialogTab keeps the free-reroll times current.
 */
#include "gamewindow/prey/TPreyHuntingTasksPageController.h"

#include "gamewindow/prey/TSinglePreyHuntingTaskController.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "player/TPlayerData.h"
#include "prey/TPreyHuntingTaskData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyProtocolMessageHandler.h"
#include "prey/TPreyStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/NumberFormatting.h"

#include <QLocale>

#include <utility>

namespace zarno::gamewindow {

namespace {

// Formats with English grouping whatever the system locale is: 12500 becomes "12,500".
QString huntingTaskNumberText(quint64 Number)
{
    return QLocale(QLocale::English).toString(Number);
}

} // namespace

TPreyHuntingTasksPageController::TPreyHuntingTasksPageController(QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem)
    : m_ConfirmationDialog(pQmlEngine, pDialogParentItem, nullptr)
{
    zarno::prey::registerPreyMetaTypes();
    m_ConfirmationDialog.m_CloseOnButtonClick = true;
    m_FreeListRerollRefreshTimer.setInterval(FreeListRerollRefreshMilliseconds);
    connect(&m_FreeListRerollRefreshTimer, &QTimer::timeout, this,
        &TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll);
}

TPreyHuntingTasksPageController::~TPreyHuntingTasksPageController()
{
    clearSlots();
    // The connections go before the dialog closes, so a dialogClosed signal no longer reaches the
    // lambdas of a page that is being destroyed.
    m_ConfirmationConnections.disconnectAll();
    m_ConfirmationDialog.closeDialog();
    m_FreeListRerollRefreshTimer.stop();
}

void TPreyHuntingTasksPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A question about the old character's tasks must not act on the new one's.
    closeHuntingTaskQuestion();
    m_pGameSession = std::move(pGameSession);
    // Without a session the storage is null too, which the price getters report as -1 and the
    // request handlers take as a reason to do nothing.
    m_pHuntingTaskStorage = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr;
}

int TPreyHuntingTasksPageController::goldRerollPrice() const
{
    return m_pHuntingTaskStorage ? static_cast<int>(m_pHuntingTaskStorage->goldRerollPrice()) : -1;
}

int TPreyHuntingTasksPageController::raceSelectionPrice() const
{
    return m_pHuntingTaskStorage ? static_cast<int>(m_pHuntingTaskStorage->raceSelectionPrice()) : -1;
}

int TPreyHuntingTasksPageController::cancelHuntingTaskPrice() const
{
    return m_pHuntingTaskStorage ? static_cast<int>(m_pHuntingTaskStorage->cancelHuntingTaskPrice()) : -1;
}

int TPreyHuntingTasksPageController::rerollRewardPrice() const
{
    return m_pHuntingTaskStorage ? static_cast<int>(m_pHuntingTaskStorage->rerollRewardPrice()) : -1;
}

// Empties the list and announces it before deleting the old controllers, so a view that re-reads
// the property lets go of them while they still exist.
void TPreyHuntingTasksPageController::clearSlots()
{
    m_SlotConnections.disconnectAll();
    const QList<QObject*> Old = m_Slots;
    m_Slots.clear();
    Q_EMIT preyHuntingTasksChanged();
    qDeleteAll(Old);
}

// Rebuilds the slots from scratch each time the tab is shown. Without a session the list stays
// empty and the refresh timer is not started.
void TPreyHuntingTasksPageController::showDialogTab()
{
    clearSlots();
    if (!m_pGameSession) {
        return;
    }
    if (m_pHuntingTaskStorage) {
        using TSlot = TSinglePreyHuntingTaskController;
        using TPage = TPreyHuntingTasksPageController;
        for (const auto& pTask : m_pHuntingTaskStorage->preyHuntingTaskDatas()) {
            auto* pSlot = new TSlot(pTask, m_pGameSession->getClockService());
            // The slot controller is the receiver here, so a change in the task goes to its own
            // controller and not through the page.
            m_SlotConnections.add(connect(
                pTask.get(), &zarno::prey::TPreyHuntingTaskData::preyHuntingTaskChanged, pSlot, &TSlot::slotChanged));
            m_SlotConnections.add(connect(pSlot, &TSlot::requestRerollRaces, this, &TPage::onConfirmListReroll));
            m_SlotConnections.add(
                connect(pSlot, &TSlot::requestRaceSelection, this, &TPage::onConfirmRequestRaceSelection));
            m_SlotConnections.add(connect(pSlot, &TSlot::requestStartHunt, this, &TPage::onConfirmRequestStartHunt));
            m_SlotConnections.add(connect(pSlot, &TSlot::requestCancelHunt, this, &TPage::onConfirmRequestCancelHunt));
            m_SlotConnections.add(
                connect(pSlot, &TSlot::requestRerollReward, this, &TPage::onConfirmRequestRerollReward));
            m_SlotConnections.add(
                connect(pSlot, &TSlot::requestClaimReward, this, &TPage::onConfirmRequestClaimReward));
            m_SlotConnections.add(
                connect(pSlot, &TSlot::requestUnlockPermanently, this, &TPage::onConfirmUnlockPermanently));
            m_SlotConnections.add(
                connect(pSlot, &TSlot::requestUnlockWithPremium, this, &TPage::onConfirmUnlockWithPremium));
            // The order of appending matters: onConfirmListReroll uses a slot ID as an index into
            // this list.
            m_Slots.append(pSlot);
        }
        // Kept with the slot connections so that clearSlots drops it as well; otherwise each
        // showing of the tab would add one more pricesChanged per change.
        m_SlotConnections.add(connect(m_pHuntingTaskStorage.get(), &zarno::prey::TPreyHuntingTaskStorage::pricesChanged,
            this, &TPage::pricesChanged));
    }
    Q_EMIT preyHuntingTasksChanged();
    m_FreeListRerollRefreshTimer.start();
    // The first refresh is made by hand, since the timer first fires only after a full interval of
    // 7 seconds.
    onAdvanceTimeUntilFreeListReroll();
}

void TPreyHuntingTasksPageController::hideDialogTab()
{
    // The prey dialog closes its pages this way: the question goes with it.
    closeHuntingTaskQuestion();
    // Only the question and the timer end here. The slots and their connections stay until the
    // next showDialogTab or the destructor.
    m_FreeListRerollRefreshTimer.stop();
}

void TPreyHuntingTasksPageController::closeHuntingTaskQuestion()
{
    // Disconnecting first takes the pending action away, so closing the dialog cannot trigger it.
    m_ConfirmationConnections.disconnectAll();
    m_ConfirmationDialog.closeDialog();
}

void TPreyHuntingTasksPageController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

// Returns 0 when there is no session or no player. The value is signed, so callers that format it
// raise negative values to 0 first.
qint64 TPreyHuntingTasksPageController::totalGold() const
{
    const auto pPlayer = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
    return pPlayer ? pPlayer->getTotalGoldBalance() : 0;
}

// Shows one question and ties the given action to its YES. An empty action connects nothing, which
// suits a dialog that offers only Cancel. The dialog has to emit acceptClicked before
// dialogClosed, because the close handler drops the action.
void TPreyHuntingTasksPageController::askConfirmation(const QString& Caption, const QString& Text,
    const std::vector<TMessageDialogButton>& Buttons, std::function<void()> Action)
{
    m_ConfirmationConnections.disconnectAll();
    if (Action) {
        m_ConfirmationConnections.add(connect(&m_ConfirmationDialog, &TMessageDialogController::acceptClicked, this,
            [this, Action = std::move(Action)](bool) {
                // Works on a copy, so the action no longer depends on the connection that holds
                // this lambda. Disconnecting before the run means that a second YES finds nothing,
                // and that a question asked by the action itself would keep its new connections.
                const auto Run = Action;
                m_ConfirmationConnections.disconnectAll();
                Run();
            }));
        // NO closes the question too: a late YES must find nothing to run.
        m_ConfirmationConnections.add(connect(&m_ConfirmationDialog, &TMessageDialogController::dialogClosed, this,
            [this] { m_ConfirmationConnections.disconnectAll(); }));
    }
    m_ConfirmationDialog.showMessage(Caption, Text, Buttons);
}

// Asks for a payment in wildcards. Callers check the session beforehand, because it is
// dereferenced here without a test.
void TPreyHuntingTasksPageController::askWildcardConfirmation(quint32 Price, std::function<void()> Action)
{
    const auto pPrey = m_pGameSession->getPreyStorage();
    const quint32 Balance = pPrey ? pPrey->preyWildcardAmount() : 0;
    const QString Currency = qtTrId("currency_view_preywildcard_tooltip");
    // The balance only picks the wording. With a price of 5 and a balance of 5 the "last" text
    // shows 5; with a balance of 12 the general text shows both 5 and 12.
    const QString Text = Price == Balance
        ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(huntingTaskNumberText(Price), Currency)
        : qtTrId("prey_confirm_use_prey_wildcard")
              .arg(huntingTaskNumberText(Price), huntingTaskNumberText(Balance), Currency);
    askConfirmation(qtTrId("preyhuntingtask_confirm_using_prey_wildcard_caption"), Text, yesNoMessageDialogButtons(),
        std::move(Action));
}

// Picks one of three dialogs: a free reroll, a paid one, or a notice with only a Cancel button
// when the gold does not suffice. The first two share the same closure, as the message carries
// just the slot ID and no price.
void TPreyHuntingTasksPageController::onConfirmListReroll(zarno::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pHuntingTaskStorage) {
        return;
    }
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    // The closure keeps the handler obtained when the question was asked and does not go back to
    // the session when YES arrives.
    const auto Send = [pHandler, SlotID] {
        if (pHandler) {
            pHandler->sendHuntingTaskListReroll(SlotID);
        }
    };
    const QString Caption = qtTrId("prey_confirm_list_reroll_caption");
    // An ID beyond the end of the list gives a null slot, which is then treated as having no free
    // reroll.
    const auto* pSlot
        = SlotID < m_Slots.size() ? qobject_cast<TSinglePreyHuntingTaskController*>(m_Slots.at(SlotID)) : nullptr;
    const qint64 Gold = totalGold();
    const quint32 Price = m_pHuntingTaskStorage->goldRerollPrice();
    // A negative balance is shown as 0; cast directly to quint64, -1 would read as
    // 18446744073709551615.
    const QString GoldText
        = zarno::shared::formatNumberWithGroupSeparators(static_cast<quint64>(qMax<qint64>(Gold, 0)));
    // The free reroll is tested first, so it is offered even with no gold. Otherwise a price of
    // 200 is accepted with exactly 200 gold and refused with 199; the comparison is done in signed
    // 64 bits, so a negative balance counts as too little.
    if (pSlot && pSlot->freeListRerollAvailable()) {
        askConfirmation(Caption, qtTrId("prey_confirm_list_reroll_free"), yesNoMessageDialogButtons(), Send);
    } else if (Gold >= static_cast<qint64>(Price)) {
        askConfirmation(Caption, qtTrId("prey_confirm_list_reroll_normal").arg(huntingTaskNumberText(Price), GoldText),
            yesNoMessageDialogButtons(), Send);
    } else {
        askConfirmation(Caption,
            qtTrId("prey_confirm_list_reroll_not_possible").arg(GoldText, huntingTaskNumberText(Price)),
            cancelMessageDialogButtons(), nullptr);
    }
}

void TPreyHuntingTasksPageController::onConfirmRequestRaceSelection(zarno::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pHuntingTaskStorage) {
        return;
    }
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    // The price is read when the question is asked and serves its text only; the message names
    // nothing but the slot.
    askWildcardConfirmation(m_pHuntingTaskStorage->raceSelectionPrice(), [pHandler, SlotID] {
        if (pHandler) {
            pHandler->sendHuntingTaskEnableRaceSelection(SlotID);
        }
    });
}

// Race and amount are captured along with the slot, so YES starts what was chosen when the
// question opened, even if the selection has changed since. No price is shown, so the storage is
// not needed.
void TPreyHuntingTasksPageController::onConfirmRequestStartHunt(
    zarno::prey::TPreyHuntingTaskID SlotID, zarno::cyclopedia::TMonsterRaceID RaceID, bool BigAmountSelected)
{
    if (!m_pGameSession) {
        return;
    }
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    askConfirmation(qtTrId("preyhuntingtask_confirm_start_task_caption"), qtTrId("preyhuntingtask_confirm_start_task"),
        yesNoMessageDialogButtons(), [pHandler, SlotID, RaceID, BigAmountSelected] {
            if (pHandler) {
                pHandler->sendHuntingTaskStart(SlotID, RaceID, BigAmountSelected);
            }
        });
}

// The question names both the cancel price and the gold on hand, which is why this needs the
// storage as well as the session.
void TPreyHuntingTasksPageController::onConfirmRequestCancelHunt(zarno::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pHuntingTaskStorage) {
        return;
    }
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    const QString GoldText
        = zarno::shared::formatNumberWithGroupSeparators(static_cast<quint64>(qMax<qint64>(totalGold(), 0)));
    askConfirmation(qtTrId("preyhuntingtask_confirm_cancel_task_caption"),
        qtTrId("preyhuntingtask_confirm_cancel_task")
            .arg(huntingTaskNumberText(m_pHuntingTaskStorage->cancelHuntingTaskPrice()), GoldText),
        yesNoMessageDialogButtons(), [pHandler, SlotID] {
            if (pHandler) {
                pHandler->sendHuntingTaskCancel(SlotID);
            }
        });
}

void TPreyHuntingTasksPageController::onConfirmRequestRerollReward(zarno::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession || !m_pHuntingTaskStorage) {
        return;
    }
    const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler();
    // Takes the same route as the race selection, with its own price and message.
    askWildcardConfirmation(m_pHuntingTaskStorage->rerollRewardPrice(), [pHandler, SlotID] {
        if (pHandler) {
            pHandler->sendHuntingTaskRewardReroll(SlotID);
        }
    });
}

// Claiming sends its message directly, with no question in between; without a handler nothing
// happens.
void TPreyHuntingTasksPageController::onConfirmRequestClaimReward(zarno::prey::TPreyHuntingTaskID SlotID)
{
    if (!m_pGameSession) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getPreyProtocolMessageHandler()) {
        pHandler->sendHuntingTaskClaimReward(SlotID);
    }
}

void TPreyHuntingTasksPageController::onConfirmUnlockPermanently(zarno::prey::TPreyHuntingTaskID SlotID)
{
    // The slot does not matter: the store opens with the same parameters whichever slot asked. The
    // premium unlock below differs only in those parameters.
    Q_UNUSED(SlotID)
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 3, -1, QString(), QString(), 13, 0, 0, 0 }));
}

void TPreyHuntingTasksPageController::onConfirmUnlockWithPremium(zarno::prey::TPreyHuntingTaskID SlotID)
{
    Q_UNUSED(SlotID)
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 1, 0, QString(), QString(), -1, 0, 0, 0 }));
}

// Changes no data itself. It emits the notify signal on behalf of each slot so that bindings read
// the remaining time again.
void TPreyHuntingTasksPageController::onAdvanceTimeUntilFreeListReroll()
{
    for (QObject* pObject : m_Slots) {
        // The list holds plain QObject pointers for the QML property, so the concrete type has to
        // be recovered here.
        if (auto* pSlot = qobject_cast<TSinglePreyHuntingTaskController*>(pObject)) {
            Q_EMIT pSlot->freeListRerollChangedChanged();
        }
    }
}

} // namespace zarno::gamewindow
