/*
 * Mirrors the balances held by a game session's storages into members that QML reads as
 * properties. Connecting to a session wires the storages' signals to refresh slots and then runs
 * those slots by hand, so a change and a first read take the same path. A slot fetches its storage
 * again from the session, compares with the copies kept here and signals when something differs.
 * The coin balance is the exception in form: it is an object that is replaced as a whole, not a
 * number that is overwritten.
 */
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"

#include "exaltation/TExaltationStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "player/TPlayerData.h"
#include "prey/TPreyHuntingTaskStorage.h"
#include "prey/TPreyStorage.h"
#include "sessioninterface/IGameSession.h"
#include "store/TQmlStoreBalance.h"
#include "store/TStoreStorage.h"

#include <QLocale>

#include <algorithm>
#include <exception>
#include <utility>

namespace zarno::gamewindow {

namespace {

// The locale is fixed, so the grouping does not change with the system's language settings.
QString balanceHelperGroupedNumber(quint64 Number)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(static_cast<qulonglong>(Number));
}

// The player data keeps gold signed; a negative amount is no gold.
quint64 balanceHelperGold(qint64 Amount)
{
    return Amount > 0 ? static_cast<quint64>(Amount) : 0;
}

// Tells whether the value changed, which lets a caller collect several updates into one signal.
// Both arguments must have exactly the same type, or the template does not deduce.
template <class T> bool balanceHelperStore(T& Member, T Value)
{
    if (Member == Value) {
        return false;
    }
    Member = Value;
    return true;
}

} // namespace

// The placeholder balance object exists from the start, so storeBalance() has something to return
// before a session is connected.
TStoreAndResourceBalanceHelperController::TStoreAndResourceBalanceHelperController(QObject* pParent)
    : QObject(pParent)
    , m_pStoreBalance(new zarno::store::TQmlStoreBalance(zarno::store::TStoreBalance(), true, this))
{
}

TStoreAndResourceBalanceHelperController::~TStoreAndResourceBalanceHelperController() = default;

QObject* TStoreAndResourceBalanceHelperController::storeBalance() const
{
    return m_pStoreBalance;
}

void TStoreAndResourceBalanceHelperController::connectToGameSession(
    std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // The connections to the previous session's storages go first; otherwise their signals could
    // still start a refresh after the session has been replaced.
    m_Connections.disconnectAll();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        connectSessionStorages();
    }
    // The storages may already hold values and signal only later changes, so the slots are run
    // once by hand. With a null session the same calls do the resetting.
    onGoldBalanceChanged();
    onStoreBalanceChanged();
    onPreyWildcardsChanged();
    onPreyHuntingTaskTokensChanged();
    onExaltedCurrencyBalanceChanged();
}

// Needs a session, which the caller checks. A storage the session does not have is skipped, and
// its values then stay at their defaults.
void TStoreAndResourceBalanceHelperController::connectSessionStorages()
{
    using Self = TStoreAndResourceBalanceHelperController;
    if (const auto pPlayerData = m_pGameSession->getPlayerData()) {
        m_Connections.add(
            connect(pPlayerData.get(), &zarno::game::TPlayerData::playerDataChanged, this, &Self::onGoldBalanceChanged));
    }
    if (const auto pStore = m_pGameSession->getStoreStorage()) {
        using zarno::store::TStoreStorage;
        m_Connections.add(
            connect(pStore.get(), &TStoreStorage::balanceChanged, this, &Self::onStoreBalanceChanged));
        m_Connections.add(
            connect(pStore.get(), &TStoreStorage::balanceUpdatingChanged, this, &Self::onStoreBalanceChanged));
    }
    if (const auto pPrey = m_pGameSession->getPreyStorage()) {
        m_Connections.add(connect(
            pPrey.get(), &zarno::prey::TPreyStorage::preyWildcardAmountChanged, this, &Self::onPreyWildcardsChanged));
    }
    if (const auto pTasks = m_pGameSession->getPreyHuntingTaskStorage()) {
        m_Connections.add(connect(pTasks.get(), &zarno::prey::TPreyHuntingTaskStorage::preyHuntingTaskTokensAmountChanged,
            this, &Self::onPreyHuntingTaskTokensChanged));
    }
    if (const auto pForge = m_pGameSession->getExaltationStorage()) {
        using zarno::exaltation::TExaltationStorage;
        m_Connections.add(connect(pForge.get(), &TExaltationStorage::exaltedCurrencyBalanceChanged, this,
            &Self::onExaltedCurrencyBalanceChanged));
        // The dust limit is published together with the dust, slivers and cores, so both forge
        // signals end in the same slot.
        m_Connections.add(connect(
            pForge.get(), &TExaltationStorage::currentDustLimitChanged, this, &Self::onExaltedCurrencyBalanceChanged));
    }
}

qulonglong TStoreAndResourceBalanceHelperController::totalGoldBalance() const
{
    return m_BankGold + m_InventoryGold;
}

QString TStoreAndResourceBalanceHelperController::totalGoldBalanceString() const
{
    return balanceHelperGroupedNumber(totalGoldBalance());
}

QString TStoreAndResourceBalanceHelperController::bankGoldBalanceString() const
{
    return balanceHelperGroupedNumber(m_BankGold);
}

QString TStoreAndResourceBalanceHelperController::inventoryGoldBalanceString() const
{
    return balanceHelperGroupedNumber(m_InventoryGold);
}

bool TStoreAndResourceBalanceHelperController::canAffordWithTotalGoldBalance(int Price) const
{
    // The clamp has to come before the cast: -5 becomes 0 and is affordable, while a direct cast
    // to 64 unsigned bits would give 18446744073709551611, which nobody could pay.
    return totalGoldBalance() >= static_cast<quint64>(std::max(Price, 0));
}

void TStoreAndResourceBalanceHelperController::onStoreBalanceChanged()
{
    try {
        const auto pStore = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
        if (!pStore) {
            // Without a store storage the last published coin balance stays, unlike the gold, prey
            // and exaltation values, which are reset.
            return;
        }
        // Equal in total, confirmed amount and validity: a change of the reserved coins or of the updating flag
        // alone is not published.
        const zarno::store::TStoreBalance Balance = pStore->balance();
        if (Balance == m_LastBalance) {
            return;
        }
        m_LastBalance = Balance;
        // The member points to the new object before the signal goes out, so bindings that read
        // storeBalance() in response get the new balance.
        auto* pOld = std::exchange(
            m_pStoreBalance, new zarno::store::TQmlStoreBalance(Balance, pStore->isBalanceUpdating(), this));
        Q_EMIT storeBalanceChanged();
        // Later: the views that read the old one let go of it first.
        pOld->deleteLater();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The coin balance could not be refreshed:" << Error.what();
    }
}

void TStoreAndResourceBalanceHelperController::onGoldBalanceChanged()
{
    try {
        const auto pPlayerData = m_pGameSession ? m_pGameSession->getPlayerData() : nullptr;
        if (!pPlayerData) {
            // Without player data the amounts drop to zero, and the signal goes out even if they
            // were zero already.
            m_BankGold = 0;
            m_InventoryGold = 0;
            m_GuildBankGold = 0;
            Q_EMIT goldBalanceChanged();
            return;
        }
        bool Changed = balanceHelperStore(m_BankGold, balanceHelperGold(pPlayerData->getBankGoldBalance()));
        // The store call stands left of the "||" on purpose. The other way round, a change of the
        // bank gold would short-circuit the expression and the inventory gold would not be
        // updated.
        Changed = balanceHelperStore(m_InventoryGold, balanceHelperGold(pPlayerData->getInventoryGoldBalance()))
            || Changed;
        Changed = balanceHelperStore(m_GuildBankGold, balanceHelperGold(pPlayerData->getGuildBankGoldBalance()))
            || Changed;
        Changed = balanceHelperStore(m_HasGuildBank, pPlayerData->hasGuildBankGoldBalance()) || Changed;
        if (Changed) {
            Q_EMIT goldBalanceChanged();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The gold balance could not be refreshed:" << Error.what();
    }
}

void TStoreAndResourceBalanceHelperController::onPreyWildcardsChanged()
{
    try {
        const auto pPrey = m_pGameSession ? m_pGameSession->getPreyStorage() : nullptr;
        const int Amount = pPrey ? static_cast<int>(pPrey->preyWildcardAmount()) : 0;
        // Without a session the views hear of the reset even when the amount already was 0.
        if (balanceHelperStore(m_PreyWildcards, Amount) || !pPrey) {
            Q_EMIT preyWildcardsChanged();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The prey wildcards could not be refreshed:" << Error.what();
    }
}

void TStoreAndResourceBalanceHelperController::onPreyHuntingTaskTokensChanged()
{
    try {
        const auto pTasks = m_pGameSession ? m_pGameSession->getPreyHuntingTaskStorage() : nullptr;
        // Without the storage the amount is 0, and the signal below is sent whether or not that is
        // a change.
        const int Amount = pTasks ? pTasks->preyHuntingTaskTokensAmount() : 0;
        if (balanceHelperStore(m_HuntingTaskTokens, Amount) || !pTasks) {
            Q_EMIT preyHuntingTaskTokensChanged();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The hunting task tokens could not be refreshed:" << Error.what();
    }
}

void TStoreAndResourceBalanceHelperController::onExaltedCurrencyBalanceChanged()
{
    try {
        const auto pForge = m_pGameSession ? m_pGameSession->getExaltationStorage() : nullptr;
        if (!pForge) {
            m_ExaltedDust = 0;
            // 100 is also the member's initial value, so losing the session brings back the state
            // from before the first one.
            m_ExaltedDustMaximum = 100;
            m_ExaltedSlivers = 0;
            m_ExaltedCores = 0;
            Q_EMIT exaltedCurrencyBalanceChanged();
            return;
        }
        bool Changed = balanceHelperStore(m_ExaltedDust, pForge->dustBalance());
        // As with the gold, each update comes before "|| Changed", so one changed value does not
        // keep the following ones from being stored.
        Changed = balanceHelperStore(m_ExaltedDustMaximum, pForge->currentDustLimit()) || Changed;
        Changed = balanceHelperStore(m_ExaltedSlivers, pForge->sliverCount()) || Changed;
        Changed = balanceHelperStore(m_ExaltedCores, pForge->exaltedCoreCount()) || Changed;
        if (Changed) {
            Q_EMIT exaltedCurrencyBalanceChanged();
        }
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "The exaltation balances could not be refreshed:" << Error.what();
    }
}

} // namespace zarno::gamewindow
