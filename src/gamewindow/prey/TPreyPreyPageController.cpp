/*
 * Shows the prey slots with their prices and turns slot requests into confirmed game actions. A
 * request stores its slot in m_PendingPreyId and opens one of five dialogs; the YES handler of
 * that dialog reads the ID back and publishes an action for others to carry out. showDialogTab
 * rebuilds the slot list and connects the storage and player signals that keep prices and
 * affordability current. Changes of the list are announced through a zero-interval timer, while a
 * second timer refreshes the free-reroll times as long as the tab is shown.
 */
#include "gamewindow/prey/TPreyPreyPageController.h"

#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/features/TGameActionChangeAutoPreyExtendType.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "gameactions/actions/features/TGameActionPreySystem.h"
#include "gamewindow/prey/TPreyRenderInfo.h"
#include "player/TPlayerData.h"
#include "shared/text/NumberSearchTexts.h"
#include "prey/TPreyData.h"
#include "prey/TPreyStorage.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/NumberFormatting.h"

#include <QLocale>

#include <utility>

namespace zarno::gamewindow {

namespace {

// English grouping is used independently of the system locale, so 1500 reads "1,500".
QString preyPageNumberText(quint32 Number)
{
    return QLocale(QLocale::English).toString(Number);
}

QString preyWildcardCurrencyName()
{
    return qtTrId("currency_view_preywildcard_tooltip");
}

void preparePreyConfirmationDialog(TMessageDialogController& Dialog)
{
    Dialog.m_CloseOnButtonClick = true;
}

// YES is answered before its question closes; an answer to a question that is gone (closed with the tab, the
// dialog or the session, or answered already) sends nothing.
bool preyQuestionIsOpen(const TMessageDialogController& Dialog)
{
    return Dialog.dialogItem() != nullptr;
}

} // namespace

TPreyPreyPageController::TPreyPreyPageController(std::shared_ptr<zarno::config::TClientOptions> pClientOptions,
    QQmlEngine* pQmlEngine, QQuickItem* pDialogParentItem)
    : m_pClientOptions(std::move(pClientOptions))
    , m_BonusRerollDialog(pQmlEngine, pDialogParentItem, nullptr)
    , m_ListRerollDialog(pQmlEngine, pDialogParentItem, nullptr)
    , m_ChoosePreyDialog(pQmlEngine, pDialogParentItem, nullptr)
    , m_EnableAutoRerollBonusDialog(pQmlEngine, pDialogParentItem, nullptr)
    , m_EnableLockPreyDialog(pQmlEngine, pDialogParentItem, nullptr)
{
    zarno::prey::registerPreyMetaTypes();
    for (auto* pDialog : { &m_BonusRerollDialog, &m_ListRerollDialog, &m_ChoosePreyDialog,
             &m_EnableAutoRerollBonusDialog, &m_EnableLockPreyDialog }) {
        preparePreyConfirmationDialog(*pDialog);
    }
    // These connections last as long as the page and are not renewed per question. That is why the
    // handlers test for an open question themselves and take the slot from m_PendingPreyId.
    connect(&m_BonusRerollDialog, &TMessageDialogController::acceptClicked, this,
        &TPreyPreyPageController::onConfirmBonusReroll);
    connect(&m_ListRerollDialog, &TMessageDialogController::acceptClicked, this,
        &TPreyPreyPageController::onConfirmListReroll);
    connect(&m_ChoosePreyDialog, &TMessageDialogController::acceptClicked, this,
        &TPreyPreyPageController::onConfirmChoosePrey);
    connect(&m_EnableAutoRerollBonusDialog, &TMessageDialogController::acceptClicked, this,
        &TPreyPreyPageController::onConfirmEnableAutoRerollBonus);
    connect(&m_EnableLockPreyDialog, &TMessageDialogController::acceptClicked, this,
        &TPreyPreyPageController::onConfirmEnableLockPrey);

    // However many rebuilds one pass of the event loop makes, the view hears of the list once.
    m_ListChangeTimer.setSingleShot(true);
    // With an interval of 0 the timer fires once control is back in the event loop, after the code
    // that started it has finished.
    m_ListChangeTimer.setInterval(0);
    connect(&m_ListChangeTimer, &QTimer::timeout, this, &TPreyPreyPageController::preyListChanged);
    m_FreeListRerollRefreshTimer.setInterval(FreeListRerollRefreshMilliseconds);
    connect(&m_FreeListRerollRefreshTimer, &QTimer::timeout, this,
        &TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll);
}

TPreyPreyPageController::~TPreyPreyPageController()
{
    m_StorageConnections.disconnectAll();
    clearPreyList();
    // Has to come after clearPreyList, which may start this timer again.
    m_ListChangeTimer.stop();
    m_FreeListRerollRefreshTimer.stop();
}

void TPreyPreyPageController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A question about the old character's slots must not act on the new one's.
    closePreyQuestions();
    // Only the pointers change here. The slot list and the signal connections still belong to the
    // previous session until showDialogTab rebuilds them.
    m_pGameSession = std::move(pGameSession);
    // Storage and player are null without a session; the getters then answer with a placeholder
    // text, 0 or false.
    m_pPreyStorage = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
    m_pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
}

QString TPreyPreyPageController::preyWildcards() const
{
    return m_pPreyStorage ? preyPageNumberText(m_pPreyStorage->preyWildcardAmount()) : qtTrId("dummy_unknown");
}

QString TPreyPreyPageController::listRerollPrice() const
{
    return m_pPreyStorage ? makeNumberSearchTextU32(m_pPreyStorage->listRerollPrice()) : qtTrId("dummy_unknown");
}

qint64 TPreyPreyPageController::playerGold() const
{
    return m_pPlayerData ? m_pPlayerData->getTotalGoldBalance() : 0;
}

// Gold equal to the price is enough: with a price of 200, a balance of 200 gives false and 199
// gives true. While the storage or the player is missing the answer is false, so a caller that
// needs certainty must test for both itself.
bool TPreyPreyPageController::listRerollTooExpensive() const
{
    // The 32-bit price against the 64-bit gold, neither narrowed.
    return m_pPlayerData && m_pPreyStorage && static_cast<qint64>(m_pPreyStorage->listRerollPrice()) > playerGold();
}

QString TPreyPreyPageController::bonusRerollPrice() const
{
    return m_pPreyStorage ? preyPageNumberText(m_pPreyStorage->bonusRerollPrice()) : qtTrId("dummy_unknown");
}

// The storage decides whether the balance suffices. Without storage nothing is reported as too
// expensive.
bool TPreyPreyPageController::bonusRerollTooExpensive() const
{
    return m_pPreyStorage && !m_pPreyStorage->bonusRerollPossible();
}

QString TPreyPreyPageController::choosePreyPrice() const
{
    return m_pPreyStorage ? preyPageNumberText(m_pPreyStorage->choosePreyPrice()) : qtTrId("dummy_unknown");
}

bool TPreyPreyPageController::choosePreyTooExpensive() const
{
    return m_pPreyStorage && !m_pPreyStorage->choosePreyPossible();
}

bool TPreyPreyPageController::clientSettingSmoothFiltering() const
{
    // Just the option value 1 counts as smooth; any other value, or missing options, gives false.
    return m_pClientOptions && m_pClientOptions->getIntOption(zarno::config::EClientOption::antialiasingMode) == 1;
}

TMessageDialogController& TPreyPreyPageController::confirmationDialog(EConfirmation Confirmation)
{
    switch (Confirmation) {
    case BonusRerollConfirmation:
        return m_BonusRerollDialog;
    case ListRerollConfirmation:
        return m_ListRerollDialog;
    case ChoosePreyConfirmation:
        return m_ChoosePreyDialog;
    case EnableAutoRerollBonusConfirmation:
        return m_EnableAutoRerollBonusDialog;
    case EnableLockPreyConfirmation:
        // Leaves the switch for the return below, so that a value outside the enumeration still
        // yields a valid reference.
        break;
    }
    return m_EnableLockPreyDialog;
}

// Rebuilds the whole page state: old connections and slots go first, then come the new slots, the
// storage signals and one announcement of each price property. Without a session it stops after
// clearing, with an empty list and without starting the refresh timer.
void TPreyPreyPageController::showDialogTab()
{
    m_BonusRerollDialog.closeDialog();
    m_ListRerollDialog.closeDialog();
    // Dropped here because connectStorageSignals makes them again; otherwise each showing of the
    // tab would add another copy of every signal.
    m_StorageConnections.disconnectAll();
    clearPreyList();
    if (!m_pGameSession) {
        return;
    }
    if (m_pPreyStorage) {
        for (const auto& pSlot : m_pPreyStorage->preyDatas()) {
            // Created without a parent, so the page is the owner and deletes it in clearPreyList.
            auto* pInfo = new TPreyRenderInfo(pSlot, m_pGameSession->getClockService());
            // A signal connected to a signal: actions that a slot publishes itself leave the page
            // unchanged, with no question asked here.
            m_SlotConnections.add(
                connect(pInfo, &TPreyRenderInfo::publishGameAction, this, &TPreyPreyPageController::publishGameAction));
            m_SlotConnections.add(connect(
                pInfo, &TPreyRenderInfo::requestBonusReroll, this, &TPreyPreyPageController::onRequestBonusReroll));
            m_SlotConnections.add(connect(
                pInfo, &TPreyRenderInfo::requestListReroll, this, &TPreyPreyPageController::onRequestListReroll));
            m_SlotConnections.add(connect(
                pInfo, &TPreyRenderInfo::requestChoosePrey, this, &TPreyPreyPageController::onRequestChoosePrey));
            m_SlotConnections.add(connect(pInfo, &TPreyRenderInfo::requestChangeAutoExtendType, this,
                &TPreyPreyPageController::onRequestChangeAutoExtendType));
            // The position in the list must match the prey ID, because the request handlers look
            // slots up by index.
            m_PreyList.append(pInfo);
        }
    }
    // clearPreyList has usually started the timer already. The view is then told once, after the
    // list has been filled, and does not see the empty state in between.
    if (!m_ListChangeTimer.isActive()) {
        m_ListChangeTimer.start();
    }
    connectStorageSignals();
    // The storage may be a different one, or may have changed while nothing was connected, so each
    // property is announced once for the view to read afresh.
    Q_EMIT preyWildcardAmountChanged();
    Q_EMIT listRerollPriceChanged();
    Q_EMIT listRerollTooExpensiveChanged();
    Q_EMIT bonusRerollPriceChanged();
    Q_EMIT bonusRerollTooExpensiveChanged();
    Q_EMIT choosePreyPriceChanged();
    Q_EMIT choosePreyTooExpensiveChanged();
    m_FreeListRerollRefreshTimer.start();
    // Refreshes at once instead of leaving old times on screen until the timer first fires.
    onAdvanceTimeUntilFreeListReroll();
}

// Passes storage and player signals on as the page's own notify signals. All of them go into
// m_StorageConnections, which showDialogTab clears before calling this.
void TPreyPreyPageController::connectStorageSignals()
{
    using zarno::prey::TPreyStorage;
    if (const auto* pStorage = m_pPreyStorage.get()) {
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::preyWildcardAmountChanged, this,
            &TPreyPreyPageController::preyWildcardAmountChanged));
        m_StorageConnections.add(connect(
            pStorage, &TPreyStorage::listRerollPriceChanged, this, &TPreyPreyPageController::listRerollPriceChanged));
        // One storage signal feeds two properties here, since this page computes affordability of
        // a list reroll from the price itself. For the wildcard prices the storage has separate
        // signals that say whether the payment is possible.
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::listRerollPriceChanged, this,
            &TPreyPreyPageController::listRerollTooExpensiveChanged));
        m_StorageConnections.add(connect(
            pStorage, &TPreyStorage::bonusRerollPriceChanged, this, &TPreyPreyPageController::bonusRerollPriceChanged));
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::bonusRerollPossibleChanged, this,
            &TPreyPreyPageController::bonusRerollTooExpensiveChanged));
        m_StorageConnections.add(connect(
            pStorage, &TPreyStorage::choosePreyPriceChanged, this, &TPreyPreyPageController::choosePreyPriceChanged));
        m_StorageConnections.add(connect(pStorage, &TPreyStorage::choosePreyPossibleChanged, this,
            &TPreyPreyPageController::choosePreyTooExpensiveChanged));
    }
    if (const auto* pPlayer = m_pPlayerData.get()) {
        // The other half of that comparison is the player's gold, so any change of the player data
        // also makes the view check it again.
        m_StorageConnections.add(connect(pPlayer, &zarno::game::TPlayerData::playerDataChanged, this,
            &TPreyPreyPageController::listRerollTooExpensiveChanged));
    }
}

void TPreyPreyPageController::hideDialogTab()
{
    // The prey dialog closes its pages this way: their questions go with it.
    closePreyQuestions();
    // The slots and storage connections are kept while the tab is hidden; just the periodic
    // refresh stops.
    m_FreeListRerollRefreshTimer.stop();
}

void TPreyPreyPageController::closePreyQuestions()
{
    for (auto* pDialog : { &m_BonusRerollDialog, &m_ListRerollDialog, &m_ChoosePreyDialog,
             &m_EnableAutoRerollBonusDialog, &m_EnableLockPreyDialog }) {
        pDialog->closeDialog();
    }
}

// Disconnects the slots and empties the list before deleting the objects, so that no signal from a
// dying slot reaches the page and nobody reading the list finds a deleted one. The announcement
// follows later through the timer.
void TPreyPreyPageController::clearPreyList()
{
    const QList<QObject*> Old = m_PreyList;
    m_SlotConnections.disconnectAll();
    m_PreyList.clear();
    qDeleteAll(Old);
    if (!m_ListChangeTimer.isActive()) {
        m_ListChangeTimer.start();
    }
}

void TPreyPreyPageController::handleGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction)
{
    Q_UNUSED(pGameAction)
}

void TPreyPreyPageController::getMorePreyWildcardsClicked()
{
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 3, -1, QString(), QString(), 1, 0, 0, 0 }));
}

// Asks for a payment in wildcards, or shows a notice with only a Cancel button when it is not
// possible. The storage must exist, as it is dereferenced without a test; both callers check it.
void TPreyPreyPageController::askWildcardPayment(TMessageDialogController& Dialog, quint32 Price, bool Possible)
{
    const QString Caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    if (!Possible) {
        Dialog.showMessage(Caption,
            qtTrId("prey_confirm_use_prey_wildcard_not_possible").arg(preyWildcardCurrencyName()),
            cancelMessageDialogButtons());
        return;
    }
    const quint32 Amount = m_pPreyStorage->preyWildcardAmount();
    // A price equal to the balance uses up the last wildcards and gets its own text. A price of 5
    // with 5 left shows just the price, while with 12 left both 5 and 12 are shown.
    const QString Text = Price == Amount
        ? qtTrId("prey_confirm_use_prey_wildcard_last").arg(preyPageNumberText(Price), preyWildcardCurrencyName())
        : qtTrId("prey_confirm_use_prey_wildcard")
              .arg(preyPageNumberText(Price), preyPageNumberText(Amount), preyWildcardCurrencyName());
    Dialog.showMessage(Caption, Text, yesNoMessageDialogButtons());
}

void TPreyPreyPageController::onRequestBonusReroll(zarno::prey::TPreyId PreyId)
{
    // One field serves all five dialogs and holds the slot of the latest request, because
    // acceptClicked does not say which slot it concerns.
    m_PendingPreyId = PreyId;
    if (m_pPreyStorage) {
        askWildcardPayment(
            m_BonusRerollDialog, m_pPreyStorage->bonusRerollPrice(), m_pPreyStorage->bonusRerollPossible());
    }
}

void TPreyPreyPageController::onRequestChoosePrey(zarno::prey::TPreyId PreyId)
{
    m_PendingPreyId = PreyId;
    if (m_pPreyStorage) {
        // Differs from the bonus reroll in price, possibility and dialog; the text comes from the
        // same helper.
        askWildcardPayment(m_ChoosePreyDialog, m_pPreyStorage->choosePreyPrice(), m_pPreyStorage->choosePreyPossible());
    }
}

void TPreyPreyPageController::onRequestListReroll(zarno::prey::TPreyId PreyId)
{
    m_PendingPreyId = PreyId;
    // Both are needed: listRerollTooExpensive answers false when either is missing, which would
    // lead to an offer to pay.
    if (!m_pPreyStorage || !m_pPlayerData) {
        return;
    }
    const qint64 Gold = playerGold();
    // Negative gold is raised to 0 before the unsigned cast, which would otherwise turn it into a
    // huge number.
    const QString GoldText
        = zarno::shared::formatNumberWithGroupSeparators(static_cast<quint64>(qMax<qint64>(Gold, 0)));
    const QString PriceText = preyPageNumberText(m_pPreyStorage->listRerollPrice());
    const QString Caption = qtTrId("prey_confirm_list_reroll_caption");
    // An ID outside the list gives null, and the request then goes on as one without a free
    // reroll.
    const auto* pSlot = PreyId < m_PreyList.size() ? qobject_cast<TPreyRenderInfo*>(m_PreyList.at(PreyId)) : nullptr;
    // The free reroll comes before the price check, so a player with too little gold can still use
    // it. Otherwise a price of 200 against 150 gold ends in the notice with only a Cancel button.
    if (pSlot && pSlot->hasFreeListReroll()) {
        m_ListRerollDialog.showMessage(Caption, qtTrId("prey_confirm_list_reroll_free"), yesNoMessageDialogButtons());
    } else if (listRerollTooExpensive()) {
        m_ListRerollDialog.showMessage(Caption,
            qtTrId("prey_confirm_list_reroll_not_possible").arg(GoldText, PriceText), cancelMessageDialogButtons());
    } else {
        m_ListRerollDialog.showMessage(
            Caption, qtTrId("prey_confirm_list_reroll_normal").arg(PriceText, GoldText), yesNoMessageDialogButtons());
    }
}

// Switching to a paid type asks first, in a dialog of its own for each type; switching extension
// off costs nothing and is published at once.
void TPreyPreyPageController::onRequestChangeAutoExtendType(
    zarno::prey::TPreyId PreyId, zarno::prey::EPreyAutomaticExtendType AutoExtendType)
{
    using zarno::prey::EPreyAutomaticExtendType;
    m_PendingPreyId = PreyId;
    const auto* pSlot = PreyId < m_PreyList.size() ? qobject_cast<TPreyRenderInfo*>(m_PreyList.at(PreyId)) : nullptr;
    // Choosing the type that is already active does nothing, and neither does an ID without a
    // slot. Both sides are compared as int, so the getter need not return the enumeration itself.
    if (!pSlot || static_cast<int>(AutoExtendType) == static_cast<int>(pSlot->automaticPreyExtendType())) {
        return;
    }
    const QString Caption = qtTrId("prey_confirm_using_prey_wildcard_caption");
    if (AutoExtendType == EPreyAutomaticExtendType::AutomaticBonusReroll) {
        // The price is only for the text, so missing storage shows it as 0 and does not stop the
        // question.
        const quint32 Price = m_pPreyStorage ? m_pPreyStorage->bonusRerollPrice() : 0;
        m_EnableAutoRerollBonusDialog.showMessage(Caption,
            qtTrId("prey_confirm_enable_auto_prey_extension_description")
                .arg(qtTrId("prey_auto_reroll"), preyPageNumberText(Price), preyWildcardCurrencyName()),
            yesNoMessageDialogButtons());
    } else if (AutoExtendType == EPreyAutomaticExtendType::LockPrey) {
        // Locking a prey is quoted at the price of choosing one, not at that of a bonus reroll.
        const quint32 Price = m_pPreyStorage ? m_pPreyStorage->choosePreyPrice() : 0;
        m_EnableLockPreyDialog.showMessage(Caption,
            qtTrId("prey_confirm_enable_auto_prey_extension_description")
                .arg(qtTrId("prey_lock_prey"), preyPageNumberText(Price), preyWildcardCurrencyName()),
            yesNoMessageDialogButtons());
    } else {
        // Publishes NotExtending itself and not the requested value, so any type not handled above
        // also switches extension off. The slot comes from the argument, as no question delays the
        // action.
        Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChangeAutoPreyExtendType>(
            PreyId, static_cast<qint32>(EPreyAutomaticExtendType::NotExtending)));
    }
}

void TPreyPreyPageController::onConfirmBonusReroll()
{
    // The connection to the dialog is permanent, so this test is what keeps a late or repeated YES
    // from publishing again.
    if (!preyQuestionIsOpen(m_BonusRerollDialog)) {
        return;
    }
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionPreySystem>(zarno::input::GAMEACTION_PreyLock, m_PendingPreyId));
}

void TPreyPreyPageController::onConfirmListReroll()
{
    if (!preyQuestionIsOpen(m_ListRerollDialog)) {
        return;
    }
    // GAMEACTION_PreyReroll means the list reroll here; the bonus reroll is published under a
    // different type in onConfirmBonusReroll.
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::TGameActionPreySystem>(zarno::input::GAMEACTION_PreyReroll, m_PendingPreyId));
}

void TPreyPreyPageController::onConfirmChoosePrey()
{
    if (!preyQuestionIsOpen(m_ChoosePreyDialog)) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionPreySystem>(
        zarno::input::GAMEACTION_PreyPickWithCard, m_PendingPreyId));
}

void TPreyPreyPageController::onConfirmEnableAutoRerollBonus()
{
    if (!preyQuestionIsOpen(m_EnableAutoRerollBonusDialog)) {
        return;
    }
    // The dialog that was answered already fixes the extension type, so the slot is all that had
    // to be remembered from the request.
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChangeAutoPreyExtendType>(
        m_PendingPreyId, static_cast<qint32>(zarno::prey::EPreyAutomaticExtendType::AutomaticBonusReroll)));
}

void TPreyPreyPageController::onConfirmEnableLockPrey()
{
    if (!preyQuestionIsOpen(m_EnableLockPreyDialog)) {
        return;
    }
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionChangeAutoPreyExtendType>(
        m_PendingPreyId, static_cast<qint32>(zarno::prey::EPreyAutomaticExtendType::LockPrey)));
}

// Emits the notify signal for each slot without changing data, which makes bindings ask for the
// remaining time again.
void TPreyPreyPageController::onAdvanceTimeUntilFreeListReroll()
{
    for (QObject* pObject : m_PreyList) {
        if (auto* pInfo = qobject_cast<TPreyRenderInfo*>(pObject)) {
            Q_EMIT pInfo->timeUntilFreeListRerollChanged();
        }
    }
}

} // namespace zarno::gamewindow
