/*
 * Runs the sidebar widget in which the player trades with an NPC. Changes in the session's offers,
 * goods or balance start a zero-delay timer, whose timeout turns the current offers into rows of
 * the model behind the proxy. The selection is kept as type id and liquid type and looked up in
 * the storage whenever a price, limit or order needs the offer. A trade passes from
 * buyOrSellSelectedGoods, with a question in between for large amounts, to performTrade and the
 * protocol handler. Session parts are null until a session is connected, so methods test them
 * first.
 */
#include "gamewindow/trade/TNPCTradeController.h"

#include "appearances/EAppearanceKind.h"
#include "appearances/TAppearanceType.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstanceTypeID.h"
#include "characterconfiguration/TCharacterConfigurationManager.h"
#include "config/widgets/TSidebarOptions.h"
#include "container/TObjectAppearanceInstanceInfoStorage.h"
#include "gamewindow/GamewindowLogging.h"
#include "shared/text/NumberSearchTexts.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/sidebars/SidebarWidgetOptionsAccess.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"
#include "gameactions/actions/objects/TGameActionInspectObject.h"
#include "gameactions/contexts/TLocationNpcTradeGameActionContext.h"
#include "player/TPlayerData.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "sessioninterface/IGameSession.h"
#include "shared/text/WordCapitalization.h"
#include "trade/ETradeDirection.h"
#include "trade/TNPCTrade.h"
#include "trade/TNPCTradeCurrency.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"

#include <QLocale>

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

namespace zarno::gamewindow {

namespace {

const QUrl NpcTradeWidgetDocument(QStringLiteral("qrc:/qml/npctrade.qml"));
constexpr const char* NpcTradeWidgetName = "NPC trade";
// A shopping bag holds 20 slots and costs 20 gold; a slot of a stackable good holds 100 pieces.
constexpr quint64 NpcTradeBagPrice = 20;
constexpr quint64 NpcTradeSlotsPerBag = 20;
constexpr quint64 NpcTradePiecesPerSlot = 100;

// Groups digits the English way under any system language: 1234567 reads "1,234,567".
QString npcTradeEnglishNumber(qint64 Number)
{
    return QLocale(QLocale::English, QLocale::AnyCountry).toString(Number);
}

// For these types the type id alone does not identify a good, so findOffer also compares the
// liquid. As a currency they count as a balance of 0.
bool isNpcTradeLiquidType(const zarno::appearances::TAppearanceType& Type)
{
    return Type.liquidPool || Type.liquidContainer;
}

// Reached from Qt's event loop: a failure is logged and the widget stays as it was.
template <typename TCall> void guardedNPCTradeCall(const char* pWhat, TCall&& Call)
{
    // Stops exceptions derived from std::exception; others pass through. The rest of the call is
    // skipped, but whatever it changed before the throw remains.
    try {
        std::forward<TCall>(Call)();
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "The NPC trade widget failed" << pWhat << ":" << Error.what();
    }
}

} // namespace

TNPCTradeController::TNPCTradeController(QQuickItem* pGameWindowQuickItem, QQmlEngine* pQmlEngine,
    std::shared_ptr<zarno::input::TEventFilterManager> pEventFilterManager,
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions)
    : TSidebarWidgetControllerWithFocusHandling(
        NpcTradeWidgetDocument, pGameWindowQuickItem, pQmlEngine, std::move(pEventFilterManager))
    , m_pClientOptions(std::move(pClientOptions))
    , m_pProxyModel(std::make_unique<TTraderInventorySortFilterProxyModel>())
    , m_pConfirmationDialog(std::make_unique<TMessageDialogController>(pQmlEngine, pGameWindowQuickItem, nullptr))
{
    m_pProxyModel->setDynamicSortFilter(true);
    // A QSortFilterProxyModel keeps the source order until sort names a column; from then on the
    // dynamic setting keeps rows sorted as the source changes.
    m_pProxyModel->sort(0, Qt::AscendingOrder);
    m_pConfirmationDialog->m_CloseOnButtonClick = true;
    connect(m_pConfirmationDialog.get(), &TMessageDialogController::acceptClicked, this,
        &TNPCTradeController::onLargeTradeConfirmed);
    // Starting a running timer only restarts it, so several changes in one pass of the event loop
    // end in a single rebuild. The rebuild also runs after the code that emitted the signal has
    // finished.
    m_RebuildTimer.setSingleShot(true);
    m_RebuildTimer.setInterval(0);
    connect(&m_RebuildTimer, &QTimer::timeout, this,
        [this] { guardedNPCTradeCall("rebuilding its goods", [this] { rebuildTradableGoods(); }); });
    // There may be no item, so the destructor makes the same test before it takes the pointer
    // back.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(this));
    }
    // The view reselects its current row after each filter or sort change.
    connect(m_pProxyModel.get(), &TTraderInventorySortFilterProxyModel::filterOrSortingChanged, this,
        &TNPCTradeController::selectedTypeIdChanged);
    // The price depends on good, liquid and amount. These three links, signal to signal, refresh
    // it for each, so code that changes one of them need not emit the price signal itself.
    connect(this, &TNPCTradeController::selectedTypeIdChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::selectedLiquidTypeChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
    connect(this, &TNPCTradeController::amountPreselectedChanged, this, &TNPCTradeController::buyOrSellPriceChanged);
}

TNPCTradeController::~TNPCTradeController()
{
    // Guarded because an exception that leaves a destructor ends the program. The selection is
    // cleared while the session parts are still there, since the amount update behind it looks up
    // the offer.
    guardedNPCTradeCall("clearing its selection", [this] { traderObjectSelected(0, 0); });
    m_GameSessionConnections.disconnectAll();
    // The goods model goes before the view: the view lets go of it first.
    if (auto* pItem = widgetQuickItem()) {
        pItem->setProperty("widgetController", QVariant::fromValue<QObject*>(nullptr));
    }
}

void TNPCTradeController::releaseGameSession()
{
    // Connections go first, so no signal from the old session reaches a half-released controller.
    // The proxy's own copies of options and storage are replaced by connectToGameSession, not
    // here.
    m_GameSessionConnections.disconnectAll();
    m_pGameSession.reset();
    m_pNPCTradeStorage.reset();
    m_pPlayerData.reset();
    m_pSidebarOptions.reset();
    m_pAppearancesManager.reset();
    m_pObjectInfoStorage.reset();
}

// A null session is accepted: the old parts are released and the proxy is handed null options and
// storage. With a real session, the parts are fetched and connected first and the proxy is updated
// at the end.
void TNPCTradeController::connectToGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    // A large trade asked for in the old session must not go through the new one.
    m_pConfirmationDialog->closeDialog();
    releaseGameSession();
    m_pGameSession = std::move(pGameSession);
    if (m_pGameSession) {
        m_pNPCTradeStorage = m_pGameSession->getNPCTradeStorage();
        if (const auto* pStorage = m_pNPCTradeStorage.get()) {
            using zarno::trade::TNPCTradeStorage;
            m_GameSessionConnections.add(connect(pStorage, &TNPCTradeStorage::traderInventoryChanged, this,
                &TNPCTradeController::onTraderInventoryChanged));
            m_GameSessionConnections.add(connect(pStorage, &TNPCTradeStorage::playerInventoryChanged, this,
                &TNPCTradeController::onTraderInventoryChanged));
            m_GameSessionConnections.add(
                connect(pStorage, &TNPCTradeStorage::tradeCurrencyChanged, this, &TNPCTradeController::currencyChanged));
            // One signal, two purposes: the first connection refreshes the balance shown, the
            // second rebuilds the goods if the spendable amount really moved. The player data
            // below is wired the same way.
            m_GameSessionConnections.add(connect(pStorage, &TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                &TNPCTradeController::currencyBalanceChanged));
            m_GameSessionConnections.add(connect(pStorage, &TNPCTradeStorage::questFlagCurrencyBalanceChanged, this,
                &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        m_pPlayerData = m_pGameSession->getPlayerData();
        if (const auto* pPlayerData = m_pPlayerData.get()) {
            m_GameSessionConnections.add(connect(pPlayerData, &zarno::game::TPlayerData::playerDataChanged, this,
                &TNPCTradeController::currencyBalanceChanged));
            m_GameSessionConnections.add(connect(pPlayerData, &zarno::game::TPlayerData::playerDataChanged, this,
                &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        m_pSidebarOptions = sidebarOptionsOfSession(m_pGameSession);
        if (const auto* pOptions = m_pSidebarOptions.get()) {
            m_GameSessionConnections.add(connect(pOptions, &zarno::config::TSidebarOptions::npcTradeOptionsChanged,
                this, &TNPCTradeController::onWidgetOptionsChanged));
        }
        m_pAppearancesManager = m_pGameSession->getAppearancesManager();
        m_pObjectInfoStorage = m_pGameSession->getObjectAppearanceInstanceInfoStorage();
        if (const auto* pInfos = m_pObjectInfoStorage.get()) {
            m_GameSessionConnections.add(
                connect(pInfos, &zarno::container::TObjectAppearanceInstanceInfoStorage::objectInfosChanged, this,
                    &TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned));
        }
        onWidgetOptionsChanged();
        // The rebuild waits for the event loop and so runs after the proxy has received its new
        // options and storage further down.
        m_RebuildTimer.start();
        Q_EMIT currencyChanged();
        Q_EMIT currencyBalanceChanged();
    }
    m_pProxyModel->setSidebarOptions(m_pSidebarOptions);
    m_pProxyModel->setNPCTradeStorage(m_pNPCTradeStorage);
    if (const auto* pOptions = m_pSidebarOptions.get()) {
        // Kept in the same set as the controller's own connections, so releaseGameSession also
        // cuts the proxy off from the old options.
        m_GameSessionConnections.add(connect(pOptions, &zarno::config::TSidebarOptions::npcTradeOptionsChanged,
            m_pProxyModel.get(), &TTraderInventorySortFilterProxyModel::onNPCTradeOptionsChanged));
    }
    // Filters and sorts again under the new options and storage. The signal then travels through
    // selectedTypeIdChanged to the view and the price.
    m_pProxyModel->invalidate();
    Q_EMIT m_pProxyModel->filterOrSortingChanged();
    m_pProxyModel->setNameFilter(QString());
}

// Both divisions round up. 250 stackable pieces take (250 + 99) / 100 = 3 slots and (3 + 19) / 20
// = 1 bag, adding 20 gold. 21 pieces that do not stack take 21 slots and (21 + 19) / 20 = 2 bags,
// adding 40; at a unit price of 5 that makes 105 + 40 = 145. The product is computed in 64 bits
// because Amount is a quint64.
quint64 TNPCTradeController::tradePriceOf(quint64 Amount, quint32 UnitPrice, bool Stackable, bool WithBags)
{
    quint64 Price = Amount * UnitPrice;
    if (WithBags) {
        const quint64 Slots = Stackable ? (Amount + NpcTradePiecesPerSlot - 1) / NpcTradePiecesPerSlot : Amount;
        Price += NpcTradeBagPrice * ((Slots + NpcTradeSlotsPerBag - 1) / NpcTradeSlotsPerBag);
    }
    return Price;
}

QString TNPCTradeController::bankBalance() const
{
    // The dash stands for an unknown balance, as distinct from a real balance of 0.
    return m_pPlayerData ? npcTradeEnglishNumber(m_pPlayerData->getBankGoldBalance()) : QStringLiteral("-");
}

QString TNPCTradeController::inventoryBalance() const
{
    return m_pPlayerData ? npcTradeEnglishNumber(m_pPlayerData->getInventoryGoldBalance()) : QStringLiteral("-");
}

QString TNPCTradeController::totalBalance() const
{
    return makeNumberSearchTextU64(availableCurrencyBalance());
}

QObject* TNPCTradeController::traderInventoryModel() const
{
    return m_pProxyModel.get();
}

// True while the player buys: in this direction the price comes from buyPrice and performTrade
// calls buyObject. Without a storage it is true as well.
bool TNPCTradeController::npcIsBuying() const
{
    return !m_pNPCTradeStorage || m_pNPCTradeStorage->getTradeDirection() == zarno::trade::BUY;
}

QString TNPCTradeController::buyOrSellPrice() const
{
    quint64 Price = 0;
    const auto Offer = selectedOffer();
    // With nothing selected, or an amount of 0, the price stays 0 and is still returned as text.
    if (m_pNPCTradeStorage && m_AmountPreselected >= 1 && m_AmountPreselected <= MaximumTradeAmount && Offer.object) {
        const auto Amount = static_cast<quint64>(m_AmountPreselected);
        const bool Stackable = Offer.object->appearanceType().cumulative;
        if (m_pNPCTradeStorage->getTradeDirection() == zarno::trade::SELL) {
            Price = tradePriceOf(Amount, Offer.sellPrice, Stackable, false);
        } else {
            // Bags are charged only in this direction, and only if buysWithBackpacks agrees.
            Price = tradePriceOf(Amount, Offer.buyPrice, Stackable, buysWithBackpacks());
        }
    }
    return makeNumberSearchTextU64(Price);
}

// A storage without a currency means gold, hence the gold coin's id. 0 means that there is no
// object to show: either no storage, or a currency that is not an object type.
int TNPCTradeController::currencyTypeId() const
{
    if (!m_pNPCTradeStorage) {
        return 0;
    }
    const auto Currency = m_pNPCTradeStorage->getCurrency();
    if (!Currency) {
        return zarno::appearances::specialMeaningAppearanceIds.goldCoinId;
    }
    if (const auto* pObjectType = std::get_if<zarno::trade::TObjectTypeCurrency>(&*Currency)) {
        return pObjectType->objectTypeId;
    }
    return 0;
}

QString TNPCTradeController::currencyName() const
{
    if (!m_pNPCTradeStorage || !m_pAppearancesManager) {
        return QString();
    }
    const auto Currency = m_pNPCTradeStorage->getCurrency();
    if (Currency) {
        return zarno::trade::getCurrencyName(Currency, m_pAppearancesManager);
    }
    const quint16 GoldCoin = zarno::appearances::specialMeaningAppearanceIds.goldCoinId;
    // The type is looked up only once it is known to exist; otherwise the name is empty.
    if (!m_pAppearancesManager->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, GoldCoin)) {
        return QString();
    }
    return zarno::shared::capitalizeWords(
        m_pAppearancesManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, GoldCoin).name);
}

bool TNPCTradeController::currencyIsGold() const
{
    // An absent currency means gold, but an absent storage does not: without one this is false.
    return m_pNPCTradeStorage && !m_pNPCTradeStorage->hasCurrency();
}

bool TNPCTradeController::showNameFilter() const
{
    return m_pSidebarOptions && m_pSidebarOptions->getNpcTradeOptions().showNameFilter;
}

void TNPCTradeController::switchToBuyItems()
{
    if (!m_pNPCTradeStorage) {
        return;
    }
    // The selection is dropped before the direction turns, because amount and price are worked out
    // from the current direction.
    traderObjectSelected(0, 0);
    m_pNPCTradeStorage->setTradeDirection(zarno::trade::BUY);
}

void TNPCTradeController::switchToSellItems()
{
    if (!m_pNPCTradeStorage) {
        return;
    }
    traderObjectSelected(0, 0);
    m_pNPCTradeStorage->setTradeDirection(zarno::trade::SELL);
}

void TNPCTradeController::traderObjectSelected(int TypeId, uint LiquidType)
{
    // Choosing the same good again changes nothing, so an amount the player has already set
    // survives.
    if (TypeId == m_SelectedTypeId && LiquidType == m_SelectedLiquidType) {
        return;
    }
    // Both halves are stored before the first signal, since its receivers look the offer up by the
    // pair. The amount follows last because its limit depends on the new offer.
    m_SelectedTypeId = static_cast<quint16>(TypeId);
    m_SelectedLiquidType = static_cast<quint8>(LiquidType);
    Q_EMIT selectedTypeIdChanged();
    Q_EMIT selectedLiquidTypeChanged();
    updateAmountPreselection(true);
}

void TNPCTradeController::lookSelectedGoods()
{
    const auto Offer = selectedOffer();
    if (!m_pGameSession || !Offer.object) {
        return;
    }
    if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler()) {
        pHandler->lookNPCTrade(Offer.object);
    }
}

// Amount is what the player asks for; setAmountPreselected cuts it down to what can be traded. The
// question and performTrade both read that stored amount, so it has to be set before either.
void TNPCTradeController::buyOrSellSelectedGoods(int Amount)
{
    if (Amount < 1 || Amount > MaximumTradeAmount) {
        return;
    }
    setAmountPreselected(Amount);
    if (Amount > LargeTradeAmount && m_pSidebarOptions
        && !m_pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning) {
        const QString Direction = npcIsBuying() ? qtTrId("buy") : qtTrId("sell");
        m_pConfirmationDialog->showMessage(qtTrId("warning"),
            qtTrId("npc_trade_allow_large_trades_without_warning").arg(Direction.toLower()).arg(m_AmountPreselected),
            yesNoMessageDialogButtons());
        // The properties are set after showMessage, on the item it has created. The box starts
        // unticked for each question, so an earlier tick does not carry over.
        if (auto* pItem = m_pConfirmationDialog->dialogItem()) {
            pItem->setProperty("checkBoxText", qtTrId("confirmation_do_not_show_again"));
            pItem->setProperty("checkBoxIsChecked", false);
        }
        // Nothing is sent yet; onLargeTradeConfirmed carries on if the player accepts.
        return;
    }
    performTrade();
}

void TNPCTradeController::setAmountPreselected(int Count)
{
    // The upper limit applies whoever calls. If 30 are asked for and the offer allows 12, 12 is
    // stored; with no offer selected the limit is 0.
    const int Value = std::min(static_cast<int>(maximumTradeAmountOf(selectedOffer())), Count);
    if (Value == m_AmountPreselected) {
        return;
    }
    m_AmountPreselected = Value;
    Q_EMIT amountPreselectedChanged();
}

void TNPCTradeController::requestFilterByName(QString NameFilter)
{
    m_pProxyModel->setNameFilter(NameFilter);
}

void TNPCTradeController::saveWidgetOptions()
{
    guardedWidgetOptionsCall(NpcTradeWidgetName, "saving its options", [this] {
        if (m_pSidebarOptions) {
            // Starts from the stored options, so that saving the size leaves the player's other
            // choices as they are.
            m_pSidebarOptions->setNpcTradeOptions(withWidgetSize(m_pSidebarOptions->getNpcTradeOptions(), *this));
        }
    });
}

void TNPCTradeController::onLargeTradeConfirmed(bool DoNotShowDialogAgain)
{
    // YES is answered before its question closes; a question closed with the trade or the session sends nothing.
    if (m_pConfirmationDialog->dialogItem() == nullptr) {
        return;
    }
    guardedNPCTradeCall("trading after the question", [this, DoNotShowDialogAgain] {
        // The trade comes first: if it throws, the guard skips the option change and the warning
        // stays on.
        performTrade();
        changeNPCTradeOptions([DoNotShowDialogAgain](zarno::config::TNpcTradeOptions& Options) {
            Options.allowLargeTradesWithoutWarning = DoNotShowDialogAgain;
        });
    });
}

void TNPCTradeController::onRequestClose()
{
    // The question is closed before the trade ends, so a late YES finds no dialog item and sends
    // nothing.
    m_pConfirmationDialog->closeDialog();
    guardedNPCTradeCall("ending the trade", [this] {
        if (!m_pGameSession) {
            return;
        }
        if (const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler()) {
            pHandler->closeNPCTrade();
        }
    });
    // Emitted outside the guard, so the widget is reported closed even without a session or after
    // a logged failure.
    Q_EMIT widgetClosed();
}

void TNPCTradeController::onWidgetOptionsChanged()
{
    guardedWidgetOptionsCall(NpcTradeWidgetName, "applying its options", [this] {
        if (m_pSidebarOptions) {
            const auto Options = m_pSidebarOptions->getNpcTradeOptions();
            setInitialContentHeightAndMaximized(Options.contentHeight, Options.contentMaximized);
            Q_EMIT showNameFitlerChanged();
        }
    });
}

void TNPCTradeController::onTraderInventoryChanged()
{
    m_RebuildTimer.start();
}

void TNPCTradeController::onAvailableCurrencyBalanceMightHaveChagned()
{
    // The sources of this slot also fire for changes that leave the balance alone. Only a
    // different balance leads to a rebuild, because the highest amount that can be bought depends
    // on it.
    const quint64 Balance = availableCurrencyBalance();
    if (Balance == m_LastAvailableBalance) {
        return;
    }
    m_LastAvailableBalance = Balance;
    m_RebuildTimer.start();
}

// Reads offers and direction afresh from the storage, replaces the rows only if they differ, then
// repairs the selection. Amount and price follow from the selection, so they are brought up to
// date last.
void TNPCTradeController::rebuildTradableGoods()
{
    if (!m_pNPCTradeStorage) {
        return;
    }
    const int Direction = m_pNPCTradeStorage->getTradeDirection();
    m_pProxyModel->setTradeDirection(Direction);
    std::vector<TTradableGood> Rows;
    std::set<quint16> NewIds;
    for (const auto& Offer : m_pNPCTradeStorage->getTradableOffers()) {
        TTradableGood Good;
        Good.name = Offer.name;
        Good.tradePrice = Direction == zarno::trade::SELL ? Offer.sellPrice : Offer.buyPrice;
        Good.weight = Offer.weight;
        Good.maximumTradeAmount = maximumTradeAmountOf(Offer);
        // An offer without an object gets id 0, and findOffer skips such offers, so it cannot
        // become the selected one.
        Good.appearanceId = Offer.object ? Offer.object->appearanceType().id : 0;
        Good.liquidType = static_cast<quint8>(zarno::qmlcomponents::getQmlLiquidType(Offer.object));
        Good.hookDirection = static_cast<qint32>(zarno::qmlcomponents::getQmlHookDirection(Offer.object));
        NewIds.insert(Good.appearanceId);
        Rows.push_back(std::move(Good));
    }
    // A fixed order by id lets the comparison below ignore the order in which offers arrive. Goods
    // with the same id, such as several liquids in one container type, keep the storage's order.
    // The order on screen is the proxy's business.
    std::stable_sort(Rows.begin(), Rows.end(),
        [](const TTradableGood& Left, const TTradableGood& Right) { return Left.appearanceId < Right.appearanceId; });
    auto& Model = m_pProxyModel->traderInventoryModel();
    std::set<quint16> OldIds;
    for (const auto& Good : Model.items()) {
        OldIds.insert(Good.appearanceId);
    }
    // Equal rows are left in place, which spares the view a needless update.
    if (Model.items() != Rows) {
        // Selling part of a stack changes amounts but not the set of ids: {3, 7} stays {3, 7}. The
        // scroll position is then worth keeping, and the view must hear of it before the rows are
        // replaced.
        if (Direction == zarno::trade::SELL && NewIds == OldIds) {
            Q_EMIT requestSaveScrollPositionAndRestoreAfterTradableGoodsListUpdate();
        }
        Model.setItems(Rows);
        // Different ids mean a different list, so the view goes back to the top, this time after
        // the new rows are in.
        if (NewIds != OldIds) {
            Q_EMIT requestPositionViewAtBeginning();
        }
    }
    // The good is still offered: its price or limit may have moved, so both are announced again,
    // but the player's amount is kept as far as the new limit allows.
    if (selectedOffer().object) {
        Q_EMIT selectedTypeIdChanged();
        Q_EMIT selectedLiquidTypeChanged();
        // The selected good is gone from the storage. If nothing was selected to begin with, this
        // branch stays quiet.
        updateAmountPreselection(false);
    } else if (m_SelectedTypeId != 0 || m_SelectedLiquidType != 0) {
        m_SelectedTypeId = 0;
        m_SelectedLiquidType = 0;
        Q_EMIT selectedTypeIdChanged();
        Q_EMIT selectedLiquidTypeChanged();
        updateAmountPreselection(true);
    }
    Q_EMIT tradedirectionChanged();
}

zarno::trade::TNPCTrade TNPCTradeController::findOffer(int TypeId, uint LiquidType) const
{
    if (!m_pNPCTradeStorage) {
        return zarno::trade::TNPCTrade();
    }
    for (const auto& Offer : m_pNPCTradeStorage->getTradableOffers()) {
        if (!Offer.object || Offer.object->appearanceType().id != TypeId) {
            continue;
        }
        const auto* pLiquid = dynamic_cast<const zarno::appearances::TLiquidObjectAppearanceInstance*>(Offer.object.get());
        // The liquid counts only for liquid types whose object is a liquid instance. For other
        // goods the first offer with the type id matches, whatever LiquidType says.
        if (isNpcTradeLiquidType(Offer.object->appearanceType()) && pLiquid != nullptr
            && static_cast<uint>(pLiquid->liquidType()) != LiquidType) {
            continue;
        }
        return Offer;
    }
    // An empty offer stands for "not found"; callers test its object before using it.
    return zarno::trade::TNPCTrade();
}

zarno::trade::TNPCTrade TNPCTradeController::selectedOffer() const
{
    return findOffer(m_SelectedTypeId, m_SelectedLiquidType);
}

quint16 TNPCTradeController::maximumTradeAmountOf(const zarno::trade::TNPCTrade& Offer) const
{
    if (!m_pNPCTradeStorage || !m_pSidebarOptions || !Offer.object) {
        return 0;
    }
    const auto& Type = Offer.object->appearanceType();
    // Goods that do not stack are held to the lower limit, the same amount above which the large
    // trade question appears.
    const quint16 Limit = Type.cumulative ? MaximumTradeAmount : LargeTradeAmount;
    if (m_pNPCTradeStorage->getTradeDirection() == zarno::trade::SELL) {
        // When selling, neither money nor capacity matters, only how many pieces the storage
        // reports as sellable.
        return std::min(m_pNPCTradeStorage->getSellableAmount(Type.id), Limit);
    }
    const auto& Options = m_pSidebarOptions->getNpcTradeOptions();
    return std::min(Offer.getMaximumBuyAmount(availableCurrencyBalance(), m_pNPCTradeStorage->getCapacity(),
                        Options.ignoreCapacityWhenBuying, buysWithBackpacks()),
        Limit);
}

quint64 TNPCTradeController::availableCurrencyBalance() const
{
    if (!m_pNPCTradeStorage) {
        return 0;
    }
    const auto Currency = m_pNPCTradeStorage->getCurrency();
    if (!Currency) {
        // A negative total is raised to 0 before the cast; as an unsigned 64-bit number, -1 would
        // become the largest balance possible.
        return m_pPlayerData ? static_cast<quint64>(std::max<qint64>(m_pPlayerData->getTotalGoldBalance(), 0)) : 0;
    }
    if (!m_pAppearancesManager || !m_pObjectInfoStorage) {
        return 0;
    }
    if (const auto* pQuestFlag = std::get_if<zarno::trade::TQuestFlagCurrency>(&*Currency)) {
        Q_UNUSED(pQuestFlag)
        return static_cast<quint64>(std::max(m_pNPCTradeStorage->getQuestFlagCurrencyBalance(), 0));
    }
    // std::get throws std::bad_variant_access if the variant holds something else, so a further
    // kind of currency needs its own branch above this line.
    const quint16 TypeId = std::get<zarno::trade::TObjectTypeCurrency>(*Currency).objectTypeId;
    if (m_pAppearancesManager->hasAppearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId)
        && isNpcTradeLiquidType(
            m_pAppearancesManager->appearanceType(zarno::appearances::EAppearanceKind::OBJECT, TypeId))) {
        return 0;
    }
    zarno::appearances::TObjectAppearanceInstanceTypeID Identity;
    Identity.typeId = TypeId;
    return m_pObjectInfoStorage->count(Identity);
}

// Bags are priced in gold, so they are out of the question when the NPC takes another currency,
// whatever the option says.
bool TNPCTradeController::buysWithBackpacks() const
{
    return m_pNPCTradeStorage && !m_pNPCTradeStorage->hasCurrency() && m_pSidebarOptions
        && m_pSidebarOptions->getNpcTradeOptions().purchaseShoppingBagWhenBuying;
}

// Reset marks a new selection; without it the player's amount is kept where possible. When buying
// with a limit of 50, a reset gives 1, and a kept amount of 80 drops to 50. When selling with a
// limit of 37, a reset gives 37, while a kept amount of 5 stays 5.
void TNPCTradeController::updateAmountPreselection(bool Reset)
{
    const auto Offer = selectedOffer();
    const int Maximum = maximumTradeAmountOf(Offer);
    int Candidate = Offer.object ? std::min(Maximum, m_AmountPreselected) : 0;
    if (m_pNPCTradeStorage && m_pNPCTradeStorage->getTradeDirection() == zarno::trade::SELL) {
        // Selecting a good to sell proposes all of it.
        if (Reset || Maximum < m_AmountPreselected) {
            Candidate = Maximum;
        }
    } else if (Maximum > 0 && (m_AmountPreselected == 0 || Reset)) {
        Candidate = 1;
    }
    setAmountPreselected(Candidate);
}

void TNPCTradeController::performTrade()
{
    // Looked up again at the moment of sending, since the offers may have changed while the
    // question was open. If the good is gone, nothing is sent.
    const auto Offer = selectedOffer();
    if (!m_pGameSession || !m_pNPCTradeStorage || !Offer.object) {
        return;
    }
    const auto pHandler = m_pGameSession->getNPCTradeProtocolMessageHandler();
    if (!pHandler) {
        return;
    }
    const auto Options
        = m_pSidebarOptions ? m_pSidebarOptions->getNpcTradeOptions() : zarno::config::TNpcTradeOptions();
    const auto Amount = static_cast<quint16>(m_AmountPreselected);
    if (m_pNPCTradeStorage->getTradeDirection() == zarno::trade::SELL) {
        // The handler takes the option reversed: with allowSellingEquippedItems true, false is
        // passed.
        pHandler->sellObject(Offer.object, Amount, !Options.allowSellingEquippedItems);
    } else {
        pHandler->buyObject(Offer.object, Amount, Options.ignoreCapacityWhenBuying, buysWithBackpacks());
    }
}

void TNPCTradeController::contextMenuForObject(int TypeId, uint LiquidType)
{
    guardedNPCTradeCall("building its menu", [this, TypeId, LiquidType] {
        const auto pMenu = TContextMenuController::instance();
        if (!pMenu) {
            return;
        }
        // The menu instance is shared, so entries from its last use are removed before new ones
        // are added.
        pMenu->clearEntries();
        addContextMenuEntries(TypeId, LiquidType);
        pMenu->show();
    });
}

void TNPCTradeController::addContextMenuEntries(int TypeId, uint LiquidType)
{
    const auto pMenu = TContextMenuController::instance();
    if (!m_pNPCTradeStorage || !m_pSidebarOptions) {
        return;
    }
    const auto Offer = findOffer(TypeId, LiquidType);
    if (Offer.object) {
        // The entries keep the object itself rather than its ids, so they act on the good the menu
        // was opened for even if the offers change meanwhile.
        const auto pObject = Offer.object;
        connect(pMenu->addEntry(qtTrId("context_look")), &TContextMenuEntryItem::triggered, this,
            [this, pObject] {
                // Entries are triggered after the guard around building the menu has ended, so
                // each action brings its own.
                guardedNPCTradeCall("looking", [this, pObject] {
                    if (const auto pHandler
                        = m_pGameSession ? m_pGameSession->getNPCTradeProtocolMessageHandler() : nullptr) {
                        pHandler->lookNPCTrade(pObject);
                    }
                });
            });
        if (pObject->appearanceType().take) {
            connect(pMenu->addEntry(qtTrId("context_inspect_object")), &TContextMenuEntryItem::triggered, this,
                [this, pObject] {
                    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionInspectObject>(
                        std::make_shared<zarno::input::TLocationNpcTradeGameActionContext>(pObject)));
                });
        }
        pMenu->addSeparator();
    }
    const auto Options = m_pSidebarOptions->getNpcTradeOptions();
    const bool Selling = m_pNPCTradeStorage->getTradeDirection() == zarno::trade::SELL;
    const int SortField = Selling ? Options.sortFieldWhenSelling : Options.sortFieldWhenBuying;
    // The outer lambda runs only inside this method and may hold references. The triggered handler
    // outlives the method, so it takes just this and a copy of the field number.
    const auto addSortEntry = [this, &pMenu, SortField](const char* pText, int Field) {
        auto* pEntry = pMenu->addEntry(qtTrId(pText));
        pEntry->setCheckable(true);
        pEntry->setChecked(SortField == Field);
        connect(pEntry, &TContextMenuEntryItem::triggered, this,
            [this, Field] { guardedNPCTradeCall("sorting", [this, Field] { storeSortField(Field); }); });
    };
    using TFlag = bool zarno::config::TNpcTradeOptions::*;
    const auto addOptionEntry = [this, &pMenu, &Options](const char* pText, TFlag Flag) {
        auto* pEntry = pMenu->addEntry(qtTrId(pText));
        pEntry->setCheckable(true);
        pEntry->setChecked(Options.*Flag);
        connect(pEntry, &TContextMenuEntryItem::triggered, this, [this, Flag] {
            guardedNPCTradeCall("changing an option", [this, Flag] {
                changeNPCTradeOptions([Flag](zarno::config::TNpcTradeOptions& Changed) {
                    // Flips the value stored at the time of the click, not the one read when the
                    // menu was built.
                    Changed.*Flag = !(Changed.*Flag);
                });
            });
        });
    };
    addSortEntry("npc_trade_sort_name", 0);
    addSortEntry("npc_trade_sort_price", 1);
    if (Selling) {
        // The field numbers are what the options store: 0 name, 1 price, 2 weight, 3 amount.
        // Amount is offered only when selling and weight only when buying.
        addSortEntry("npc_trade_sort_amount", 3);
        pMenu->addSeparator();
        addOptionEntry("npc_trade_sell_equipped", &zarno::config::TNpcTradeOptions::allowSellingEquippedItems);
    } else {
        addSortEntry("npc_trade_sort_weight", 2);
        pMenu->addSeparator();
        // Hidden for other currencies, where buysWithBackpacks would ignore the option anyway.
        if (!m_pNPCTradeStorage->hasCurrency()) {
            addOptionEntry(
                "npc_trade_buy_backpacks", &zarno::config::TNpcTradeOptions::purchaseShoppingBagWhenBuying);
        }
        addOptionEntry("npc_trade_ignore_capacity", &zarno::config::TNpcTradeOptions::ignoreCapacityWhenBuying);
    }
    pMenu->addSeparator();
    addOptionEntry("npc_trade_show_name_filter", &zarno::config::TNpcTradeOptions::showNameFilter);
    addOptionEntry("npc_trade_allow_large_trades_without_warning_context_menue",
        &zarno::config::TNpcTradeOptions::allowLargeTradesWithoutWarning);
}

void TNPCTradeController::storeSortField(int SortField)
{
    // The direction at the moment of the choice decides which sort field changes.
    const bool Selling = m_pNPCTradeStorage && m_pNPCTradeStorage->getTradeDirection() == zarno::trade::SELL;
    changeNPCTradeOptions([Selling, SortField](zarno::config::TNpcTradeOptions& Options) {
        (Selling ? Options.sortFieldWhenSelling : Options.sortFieldWhenBuying) = SortField;
    });
}

// Changes one part of the options by copying them, letting Change edit the copy and storing it
// whole. The copy is read at the time of the call, so changes made elsewhere since the menu opened
// are kept. Without options, Change is not called.
template <typename TChange> void TNPCTradeController::changeNPCTradeOptions(TChange&& Change)
{
    if (!m_pSidebarOptions) {
        return;
    }
    auto Options = m_pSidebarOptions->getNpcTradeOptions();
    std::forward<TChange>(Change)(Options);
    m_pSidebarOptions->setNpcTradeOptions(Options);
}

} // namespace zarno::gamewindow
