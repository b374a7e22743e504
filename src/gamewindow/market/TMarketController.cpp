/*
 * Connects the QML market window with the session's market storage and protocol handler. User
 * actions leave as requests through the handler; storage signals come back into slots that write
 * properties of the dialog item. The item list is a filtered proxy: a new filter first clears the
 * item views, then narrows the list, then looks for the selected item again. Offers shown in the
 * view are owned here while QML holds bare pointers to them, so the models are emptied before the
 * owners are released. Closing the window or changing the session resets the selection and clears
 * the storage.
 */
#include "gamewindow/market/TMarketController.h"

#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "gamewindow/GamewindowLogging.h"
#include "gamewindow/container/TAppearanceTypeListModel.h"
#include "container/ObjectCategories.h"
#include "gamewindow/market/TDisplayMarketOffer.h"
#include "gamewindow/market/UpgradeClassificationFilters.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "shared/text/NumberSearchTexts.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "player/TPlayerData.h"
#include "protocol/types/TStoreOpenParameters.h"
#include "sessioninterface/IGameSession.h"
#include "shared/MarketFee.h"
#include "store/TStoreStorage.h"

#include <QLocale>
#include <QQuickItem>
#include <QUrl>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace zarno::market {

namespace {

// These two categories are the ones for which the view offers a link into the store.
constexpr int MarketPotionsCategory = 10;
constexpr int MarketRunesCategory = 12;
// Creating offers is allowed below this count: with 99 active offers one more can be made, with
// 100 none.
constexpr int MaximumActiveOffers = 100;

// Runs parallel to TMarketItemDetails::detailTexts: the label at an index belongs to the text at
// that index. An entry added, removed or moved on one side alone would put labels on the wrong
// values.
const char* const MarketDetailLabels[TMarketItemDetails::DetailTextCount]
    = { "market_stats_armor", "market_stats_attack", "market_stats_capacity", "market_stats_defence",
          "market_stats_description", "market_stats_expires_after", "market_stats_protection",
          "market_stats_minimum_level", "market_stats_minimum_magic_level", "market_stats_vocations",
          "market_stats_spell", "market_stats_skill_boost", "market_stats_charges", "market_stats_weapon_type",
          "market_stats_weight", "market_stats_augments", "market_stats_imbuement_slots",
          "market_stats_magic_shield_capacity", "market_stats_cleave", "market_stats_damage_reflection",
          "market_stats_maximum_range_bonus", "market_stats_classification", "market_stats_tier" };
// Index of "market_stats_description" in the table above; it has to move along with that entry.
constexpr int MarketDescriptionDetail = 4;

// "buy" and "sell" are the only offer types the view passes.
EMarketOfferType parseMarketOfferType(const QString& OfferTypeString)
{
    if (OfferTypeString == QLatin1String("buy"))
        return EMarketOfferType::Buy;
    if (OfferTypeString == QLatin1String("sell"))
        return EMarketOfferType::Sell;
    // Throwing rather than falling back to a side keeps a misspelt type from creating the opposite
    // offer. The callers catch it themselves, as exceptions must not travel through Qt's signal
    // and event handling.
    throw std::invalid_argument(QStringLiteral("Invalid offer type %1").arg(OfferTypeString).toStdString());
}

// What a view hands in: a negative amount or price means nothing.
quint64 marketViewValue(qlonglong Value)
{
    // -5 becomes 0; a bare cast would turn it into a huge unsigned number.
    return static_cast<quint64>(std::max<qlonglong>(0, Value));
}

QString marketStatisticsLines(const TMarketTransactionStatistics& Statistics)
{
    // The locale is fixed, so prices are grouped the same way on every system: 1234567 reads
    // 1,234,567.
    const QLocale English(QLocale::English, QLocale::UnitedStates);
    const auto price = [&English](quint64 Price) { return English.toString(static_cast<qulonglong>(Price)); };
    return QStringList { QStringLiteral("  ")
            + qtTrId("market_stats_number_of_transactions").arg(QString::number(Statistics.numberOfTransactions)),
        QStringLiteral("  ") + qtTrId("market_stats_highest_price").arg(price(Statistics.highestPrice)),
        QStringLiteral("  ") + qtTrId("market_stats_average_price").arg(price(Statistics.averagePrice())),
        QStringLiteral("  ") + qtTrId("market_stats_lowest_price").arg(price(Statistics.lowestPrice)) }
        .join(QLatin1Char('\n'));
}

} // namespace

// The connections made here last as long as the controller and are kept out of m_Connections,
// because setGameSession drops everything in there. Client options may be null, and then the
// locker switch is not stored.
TMarketController::TMarketController(
    std::shared_ptr<zarno::config::TClientOptions> pClientOptions, QQmlEngine* pQmlEngine, QQuickItem* pParentItem)
    : TDialogControllerBase(pQmlEngine, pParentItem, nullptr)
    , m_pClientOptions(pClientOptions)
    , m_Categories(zarno::gamewindow::allObjectCategories())
    , m_ItemList(true, false, true, pClientOptions)
    , m_MessageDialog(pQmlEngine, pParentItem, this)
{
    connect(&m_MessageDialog, &zarno::gamewindow::TMessageDialogController::acceptClicked, this,
        &TMarketController::onMessageDialogOkay);
    if (m_pClientOptions) {
        connect(m_pClientOptions.get(), &zarno::config::TClientOptions::marketOtpionsChanged, this,
            &TMarketController::onMarketOptionsChagend);
    }
    connect(&m_ItemList, &zarno::gamewindow::TAppearanceTypeListModelSortFilterProxy::showLockerOnlyChanged, this,
        &TMarketController::onShowLockerOnlyChanged);
    Q_EMIT categoriesModelChanged();
}

TMarketController::~TMarketController()
{
    // Cuts the session's signals first, so that none arrives while the members are being
    // destroyed.
    m_Connections.disconnectAll();
    m_ItemList.disconnectFromStorages();
}

// Moves the controller to another session, or to none when the pointer is null. The window goes
// down first, while m_pGameSession is still the old one, because destroyDialogItem clears that
// session's market storage.
void TMarketController::setGameSession(std::shared_ptr<zarno::game::IGameSession> pGameSession)
{
    destroyDialogItem();
    // The server's market notice was for the old session's character.
    m_MessageDialog.closeDialog();
    // Without this the old storage and handler would go on feeding the slots next to the new ones.
    m_Connections.disconnectAll();
    m_pPlayerData.reset();
    m_ItemList.disconnectFromStorages();
    m_pGameSession = std::move(pGameSession);
    // Without a session the list is emptied and nothing gets connected.
    if (!m_pGameSession) {
        m_ItemList.model().setItems({});
        m_ItemList.invalidate();
        return;
    }
    if (const auto pStorage = m_pGameSession->getMarketStorage()) {
        m_Connections.add(connect(pStorage.get(), &TMarketStorage::marketItemDetailsChanged, this,
            &TMarketController::onMarketItemDetailsChanged));
        m_Connections.add(connect(
            pStorage.get(), &TMarketStorage::marketOffersChanged, this, &TMarketController::onMarketOffersChanged));
        m_Connections.add(connect(
            pStorage.get(), &TMarketStorage::marketHistoryChanged, this, &TMarketController::onMarketHistoryChanged));
        m_Connections.add(connect(pStorage.get(), &TMarketStorage::marketOwnOffersChanged, this,
            &TMarketController::onMarketOwnOffersChanged));
        m_Connections.add(connect(pStorage.get(), &TMarketStorage::activeOfferCountChanged, this,
            &TMarketController::onActiveOfferCountChanged));
    }
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
        using THandler = TMarketProtocolMessageHandler;
        m_Connections.add(
            connect(pHandler.get(), &THandler::requestOpenMarketDialog, this, &TMarketController::showDialog));
        // Tears the view down directly instead of through closeMarket, so a close that the handler
        // asks for is not answered with a leave request.
        m_Connections.add(
            connect(pHandler.get(), &THandler::requestCloseMarketDialog, this, [this]() { destroyDialogItem(); }));
        m_Connections.add(connect(
            pHandler.get(), &THandler::requestMarketMessageDialog, this, &TMarketController::showMarketMessage));
    }
    m_pPlayerData = m_pGameSession->getPlayerData();
    // Reads the appearances from m_pGameSession, so it has to come after the new session is
    // stored.
    rebuildItemList();
    m_ItemList.connectToStorages(
        m_pPlayerData, m_pGameSession->getItemPriceStorage(), nullptr, m_pGameSession->getMarketStorage());
    m_EnableTierAndClassificationSelection = false;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableClassificationsChanged();
    Q_EMIT availableTiersChanged();
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableTiersChanged();
    Q_EMIT availableClassificationsChanged();
}

QString TMarketController::selectedCategoryName() const
{
    return zarno::gamewindow::marketCategoryName(m_SelectedCategory);
}

bool TMarketController::showStoreDeeplink() const
{
    return m_SelectedCategory == MarketPotionsCategory || m_SelectedCategory == MarketRunesCategory;
}

// This setter and the three after it emit even when the value stays the same, so calling them also
// makes the view read the property again.
void TMarketController::setEnableTierSelection(bool Enable)
{
    m_EnableTierSelection = Enable;
    Q_EMIT enableTierSelectionChanged();
}

void TMarketController::setIndexOfSelectedTier(int Index)
{
    m_IndexOfSelectedTier = Index;
    Q_EMIT indexOfSelectedTierChanged();
}

void TMarketController::setIndexOfSelectedClassification(int Index)
{
    m_IndexOfSelectedClassification = Index;
    Q_EMIT indexOfSelectedClassificationChanged();
}

void TMarketController::setEnableTierAndClassificationSelection(bool Enable)
{
    m_EnableTierAndClassificationSelection = Enable;
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableClassificationsChanged();
    Q_EMIT availableTiersChanged();
}

// The tiers on offer depend on the chosen classification, so a change of classification has to be
// followed by availableTiersChanged.
QStringList TMarketController::availableTiers() const
{
    return tierFilterTexts(m_EnableTierSelection, m_pGameSession,
        classificationFilterSelector(
            m_EnableTierAndClassificationSelection, m_pGameSession, m_IndexOfSelectedClassification));
}

QStringList TMarketController::availableClassifications() const
{
    return classificationFilterTexts(m_EnableTierAndClassificationSelection, m_pGameSession);
}

zarno::gamewindow::TAppearanceTypeFilterOptions TMarketController::filterOptions(
    bool FilterByLevel, bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons) const
{
    // The classification has to be resolved first, because the tier selector is derived from it as
    // well as from the tier index.
    const auto Classification = classificationFilterSelector(
        m_EnableTierAndClassificationSelection, m_pGameSession, m_IndexOfSelectedClassification);
    const auto Tier = tierFilterSelector(m_EnableTierSelection, Classification, m_pGameSession, m_IndexOfSelectedTier);
    return { FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, Classification, Tier,
        zarno::gamewindow::TAppearanceTypeFilterSelection() };
}

// Refilters only if the category, the options or the locker switch differ from what the list
// already uses, which spares a full pass when the same category is chosen again.
void TMarketController::applyCategoryFilter(
    int Category, const zarno::gamewindow::TAppearanceTypeFilterOptions& Options, bool ShowLockerOnly)
{
    if (m_ItemList.category() != Category || m_ItemList.filterOptions() != Options
        || m_ItemList.showLockerOnly() != ShowLockerOnly) {
        m_ItemList.resetFilter();
        m_ItemList.setCategoryFilter(Category, Options, ShowLockerOnly);
        m_ItemList.invalidate();
    }
}

void TMarketController::applyFilter(const QString& NameFilter, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    const auto Options = filterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons);
    // A name takes precedence: the selected category plays no part while a name is entered.
    if (!NameFilter.isEmpty())
        m_ItemList.setFilter(NameFilter, Options, ShowLockerOnly);
    else
        applyCategoryFilter(m_SelectedCategory, Options, ShowLockerOnly);
}

// Takes the previous item's details and offers off the screen, so that they do not stand beside a
// changed list until new data arrives.
void TMarketController::clearItemViews()
{
    setViewProperty("itemDetailsModel", QString());
    setViewProperty("itemStatisticsModel", QString());
    setViewProperty("buyOffersModel", QVariant::fromValue(QList<QObject*>()));
    setViewProperty("sellOffersModel", QVariant::fromValue(QList<QObject*>()));
}

// Looks for the selected item in the filtered list and asks the view to highlight its row. If the
// item was filtered out, or none was selected, the selection falls back to type 0 and row -1.
void TMarketController::reselectSelectedItem()
{
    if (m_SelectedItem.typeId != 0) {
        const auto& Model = m_ItemList;
        for (int Row = 0; Row < Model.rowCount(); ++Row) {
            const QModelIndex Index = Model.index(Row, 0);
            // Type and tier must both match, since one type can fill several rows that differ in
            // tier alone.
            if (Index.data(zarno::gamewindow::TAppearanceTypeListModel::DisplayTypeIDRole).toInt()
                    == m_SelectedItem.typeId
                && Index.data(zarno::gamewindow::TAppearanceTypeListModel::UpgradeTierRole).toInt()
                    == m_SelectedItem.countTier()) {
                Q_EMIT itemListSelectionRequest(Row);
                return;
            }
        }
    }
    onMarketCategoryItemSelected(0, 0);
    Q_EMIT itemListSelectionRequest(-1);
}

// Gives an empty list when there is no session or appearances manager.
void TMarketController::rebuildItemList()
{
    const auto pAppearances = m_pGameSession ? m_pGameSession->getAppearancesManager() : nullptr;
    m_ItemList.model().setItems(pAppearances ? expandUpgradeTiers(pAppearances->marketAppearanceTypes(), m_pGameSession)
                                             : std::vector<zarno::appearances::TUpgradeableAppearanceType>());
    m_ItemList.invalidate();
}

// m_SelectedCategory keeps its old value until near the end, because both comparisons need it to
// tell a new category from one chosen again. The filter is therefore given CategoryIdentifier and
// not the member.
void TMarketController::onMarketCategorySelected(int CategoryIdentifier, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearItemViews();
    if (m_ItemList.hasEntryInCategory(CategoryIdentifier)) {
        setEnableTierAndClassificationSelection(true);
        // Choosing the current category again keeps the classification and tier the user picked; a
        // different category starts at the first entry of both.
        if (CategoryIdentifier != m_SelectedCategory) {
            setIndexOfSelectedClassification(0);
            setIndexOfSelectedTier(0);
            setEnableTierSelection(true);
        }
    } else {
        // A category without entries has nothing to narrow down, so both selectors are switched
        // off and their indexes set to -1.
        setEnableTierAndClassificationSelection(false);
        setEnableTierSelection(false);
        setIndexOfSelectedClassification(-1);
        setIndexOfSelectedTier(-1);
    }
    applyCategoryFilter(CategoryIdentifier,
        filterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselectSelectedItem();
    if (CategoryIdentifier != m_SelectedCategory) {
        m_SelectedCategory = CategoryIdentifier;
        Q_EMIT selectedCategoryChanged();
    }
    // The lists depend on flags and indexes that were set one after another, so signals sent on
    // the way could be read halfway through. Sending them again lets the view read the final
    // state.
    Q_EMIT enableTierAndClassificationSelectionChanged();
    Q_EMIT availableTiersChanged();
    Q_EMIT availableClassificationsChanged();
}

// Searches by name across categories, which is why the selected category ends up as -1, meaning
// none. An empty name drops the selected item as well.
void TMarketController::onMarketFilterSelected(QString NameFilter, bool FilterByLevel, bool FilterByVocation,
    bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    clearItemViews();
    if (NameFilter.isEmpty()) {
        // A negative classification index means the selectors were switched off, for example by an
        // empty category. A search turns them on again, starting at the first entry of each.
        onMarketCategoryItemSelected(0, 0);
    } else if (m_IndexOfSelectedClassification < 0) {
        setEnableTierAndClassificationSelection(true);
        setEnableTierSelection(true);
        Q_EMIT availableClassificationsChanged();
        setIndexOfSelectedClassification(0);
        setIndexOfSelectedTier(0);
        Q_EMIT availableTiersChanged();
    }
    // Has to follow the index changes above, because filterOptions reads the members.
    m_ItemList.setFilter(NameFilter,
        filterOptions(FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons), ShowLockerOnly);
    reselectSelectedItem();
    if (m_SelectedCategory != -1) {
        m_SelectedCategory = -1;
        Q_EMIT selectedCategoryChanged();
    }
}

void TMarketController::onClassificationFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    // Set before filtering, since applyFilter reads the index through filterOptions and not from
    // the parameter.
    setIndexOfSelectedClassification(SelectedIndex);
    const auto Selector
        = classificationFilterSelector(m_EnableTierAndClassificationSelection, m_pGameSession, SelectedIndex);
    // Tiers can be chosen for all classifications or for one particular classification. Any other
    // kind of selection disables the tier selector with index -1.
    const bool WithTiers = Selector.kind == zarno::gamewindow::TAppearanceTypeFilterSelection::All
        || Selector.kind == zarno::gamewindow::TAppearanceTypeFilterSelection::One;
    // Both members are written before any signal goes out, so a handler does not see an enabled
    // selector with an outdated index.
    m_EnableTierSelection = WithTiers;
    m_IndexOfSelectedTier = WithTiers ? 0 : -1;
    Q_EMIT enableTierSelectionChanged();
    Q_EMIT indexOfSelectedTierChanged();
    Q_EMIT availableTiersChanged();
    clearItemViews();
    applyFilter(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly);
    reselectSelectedItem();
}

void TMarketController::onTierFilterWasSelected(int SelectedIndex, QString NameFilter, bool FilterByLevel,
    bool FilterByVocation, bool OnlyOneHandWeapons, bool OnlyTwoHandWeapons, bool ShowLockerOnly)
{
    // The new index has to be in place before applyFilter builds the options from it.
    setIndexOfSelectedTier(SelectedIndex);
    clearItemViews();
    applyFilter(NameFilter, FilterByLevel, FilterByVocation, OnlyOneHandWeapons, OnlyTwoHandWeapons, ShowLockerOnly);
    reselectSelectedItem();
}

// Makes an item the selected one and requests its market data. Type 0 stands for no item. The key
// is stored even without a session, but nothing is requested then.
void TMarketController::onMarketCategoryItemSelected(int AppearanceTypeID, int QmlUpgradeTier)
{
    m_SelectedItem = { static_cast<quint16>(AppearanceTypeID), false, 0 };
    setViewProperty("selectedAppearanceTypeID", AppearanceTypeID);
    if (!m_pGameSession)
        return;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    const auto Kind = zarno::appearances::EAppearanceKind::OBJECT;
    // A tier is taken over just for types with an upgrade classification. For any other type a
    // passed tier of 3 is ignored and the key stays without one; for classified types a negative
    // tier becomes 0.
    if (pAppearances && pAppearances->hasAppearanceType(Kind, m_SelectedItem.typeId)
        && pAppearances->appearanceType(Kind, m_SelectedItem.typeId).hasUpgradeClassification) {
        m_SelectedItem.hasTier = true;
        m_SelectedItem.tier = static_cast<quint8>(std::max(0, QmlUpgradeTier));
    }
    if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler())
        pHandler->requestBrowseItem(m_SelectedItem);
    // Sets the step in which the view lets the user change amounts.
    setViewProperty("tradePacketSize", tradePacketSizeOf(m_SelectedItem.typeId));
}

int TMarketController::tradePacketSizeOf(quint16 TypeId) const
{
    // The premium coins trade in the store's packets, everything else singly.
    const quint16 CoinTypeId = zarno::appearances::specialMeaningAppearanceIds.zarnoCoinId;
    // Without a session or store the packet size is unknown, and the item trades singly.
    const auto pStore = m_pGameSession ? m_pGameSession->getStoreStorage() : nullptr;
    if (TypeId == 0 || TypeId != CoinTypeId || !pStore)
        return 1;
    // A slider cannot step by nothing: a packet size below 1 trades singly.
    return static_cast<int>(std::clamp<qint64>(pStore->creditPacketSize(), 1, std::numeric_limits<int>::max()));
}

// Timestamp and identifier together name the offer; the cast undoes the signed form in which the
// view received the timestamp.
void TMarketController::onMarketOfferCancel(int OfferTimestamp, int OfferIdentifier)
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestCancelOffer({ static_cast<quint32>(OfferTimestamp), OfferIdentifier });
}

void TMarketController::onMarketOfferAccept(int OfferTimestamp, int OfferIdentifier, int Amount)
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestAcceptOffer(
            { static_cast<quint32>(OfferTimestamp), OfferIdentifier }, static_cast<quint32>(std::max(0, Amount)));
}

// Tells the view how many pieces of the selected item may be offered at this price. Without a
// storage the answer is 0; with an invalid type the view keeps its previous limit.
void TMarketController::onMarketOfferMaximumAmountRequest(QString OfferTypeString, qlonglong PiecePrice)
{
    try {
        const EMarketOfferType Type = parseMarketOfferType(OfferTypeString);
        const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
        m_LastMaximumOfferCreationAmount
            = pStorage ? pStorage->maximumOfferCreationAmount(m_SelectedItem, Type, marketViewValue(PiecePrice)) : 0;
        setViewProperty("maximumOfferCreationAmount", m_LastMaximumOfferCreationAmount);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Market: no maximum offer amount:" << Error.what();
    }
}

// The offer is made for m_SelectedItem, as the view passes no item. Negative amounts and prices go
// out as 0.
void TMarketController::onMarketOfferCreate(
    QString OfferTypeString, int Amount, qlonglong PiecePrice, bool CreateAnonymousOffer)
{
    if (!m_pGameSession)
        return;
    try {
        const EMarketOfferType Type = parseMarketOfferType(OfferTypeString);
        if (const auto pHandler = m_pGameSession->getMarketProtocolMessageHandler()) {
            pHandler->requestCreateOffer({ Type, m_SelectedItem, static_cast<quint32>(std::max(0, Amount)),
                marketViewValue(PiecePrice), CreateAnonymousOffer });
        }
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Market: no offer created:" << Error.what();
    }
}

void TMarketController::onMarketHistoryOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestBrowseHistory();
}

void TMarketController::onMarketOwnOffersOpened()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestBrowseOwnOffers();
}

void TMarketController::onMarketRefreshOffers()
{
    // Selecting the same item again repeats the browse request; countTier hands back the tier it
    // was selected with.
    onMarketCategoryItemSelected(m_SelectedItem.typeId, m_SelectedItem.countTier());
}

void TMarketController::onCloseButtonPressed()
{
    closeMarket();
}

// Leads to closeMarket just as the close button does, so both ways of closing send the leave
// request.
void TMarketController::closeDialog()
{
    closeMarket();
}

// Sends the leave request, takes the view down and then switches the selectors off, so the next
// opening starts without a classification or tier.
void TMarketController::closeMarket()
{
    if (const auto pHandler = m_pGameSession ? m_pGameSession->getMarketProtocolMessageHandler() : nullptr)
        pHandler->requestLeaveMarket();
    destroyDialogItem();
    setIndexOfSelectedClassification(-1);
    setIndexOfSelectedTier(-1);
    setEnableTierAndClassificationSelection(false);
    setEnableTierSelection(false);
}

void TMarketController::onGetCoinsButtonClicked()
{
    Q_EMIT publishGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(input::GAMEACTION_OpenBuyCoinsUrl));
}

void TMarketController::onStoreDeeplinkClicked()
{
    if (!showStoreDeeplink())
        return;
    // Has to be worked out before closeDialog, which resets m_SelectedCategory to -1; afterwards
    // potions could no longer be told from runes.
    const int CategoryKind = m_SelectedCategory == MarketPotionsCategory ? 3 : 4;
    closeDialog();
    Q_EMIT publishGameAction(std::make_shared<zarno::input::TGameActionOpenStore>(
        zarno::store::TStoreOpenParameters { 1, CategoryKind, QString(), QString(), -1, 0, 0, 0 }));
}

QString TMarketController::getPriceOrProfitMultistring(int Amount, qlonglong PiecePrice)
{
    return zarno::gamewindow::makeNumberSearchTextI64(
        TDisplayMarketOffer::saturatedTotal(marketViewValue(Amount), marketViewValue(PiecePrice)), false);
}

// The fee is worked out for at least one piece, so a price shows its fee even while the amount is
// still 0. A price of 0 has no fee.
QString TMarketController::getMarketFeeMultistring(int Amount, qlonglong PiecePrice)
{
    const quint64 Price = marketViewValue(PiecePrice);
    const quint64 Fee
        = Price == 0 ? 0 : zarno::shared::calculateMarketFee(static_cast<quint32>(std::max(1, Amount)), Price);
    return zarno::gamewindow::makeNumberSearchTextU32(static_cast<quint32>(Fee));
}

// A seller receives the total less the fee, a buyer pays the fee on top: with a total of 1000 and
// a fee of 20 the results are 980 and 1020. An invalid type gives an empty text.
QString TMarketController::getTotalPriceOrProfitMultistring(QString OfferTypeString, int Amount, qlonglong PiecePrice)
{
    try {
        const EMarketOfferType Type = parseMarketOfferType(OfferTypeString);
        const quint64 Price = marketViewValue(PiecePrice);
        const qint64 Total = TDisplayMarketOffer::saturatedTotal(marketViewValue(Amount), Price);
        const qint64 Fee = Price == 0
            ? 0
            : static_cast<qint64>(zarno::shared::calculateMarketFee(static_cast<quint32>(std::max(1, Amount)), Price));
        // The saturated total stays clear of the ends, so adding or taking a fee cannot overflow.
        const qint64 Result = Type == EMarketOfferType::Sell
            ? Total - Fee
            : (Total > std::numeric_limits<qint64>::max() - Fee ? std::numeric_limits<qint64>::max() : Total + Fee);
        return zarno::gamewindow::makeNumberSearchTextI64(Result, false);
    } catch (const std::exception& Error) {
        qCWarning(lcGamewindow) << "Market: no total:" << Error.what();
        return QString();
    }
}

// If the window is already open, it stays as it is and just shows the stored offers again;
// otherwise the item list is rebuilt and a new view created.
void TMarketController::showDialog()
{
    if (m_pDialogItem != nullptr) {
        if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
            onMarketOffersChanged(pStorage->offers());
        return;
    }
    // Done before the view exists, so the view starts with the complete list.
    rebuildItemList();
    if (m_pQmlEngine == nullptr)
        return;
    // A market.qml that does not load leaves the market closed; the component library has logged why.
    try {
        createDialogItem();
        TDialogControllerBase::showDialog();
    } catch (const std::exception& Error) {
        qCCritical(lcGamewindow) << "Market: no view:" << Error.what();
    }
}

void TMarketController::showMarketMessage(QString Message)
{
    m_MessageDialog.showMessage(qtTrId("market_message_caption"), Message, zarno::gamewindow::okMessageDialogButtons());
}

void TMarketController::createDialogItem()
{
    if (m_pDialogItem != nullptr)
        return;
    createDialogItemFromDocument(QUrl(QStringLiteral("qrc:/qml/market.qml")));
    // The count may have arrived before there was a view, and setViewProperty drops values then,
    // so it is passed on once more here.
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
        onActiveOfferCountChanged(pStorage->activeOfferCount());
}

// The order matters: the view is told to let go, its models are emptied, and only then are the
// display objects deleted. Otherwise QML could still hold pointers to deleted objects.
void TMarketController::destroyDialogItem()
{
    Q_EMIT disconnectFromControllerRequest();
    // These are the six models that showOffers fills, and the only ones that point into
    // m_DisplayOffers.
    for (const char* pModel : { "buyOffersModel", "sellOffersModel", "historicBuyOffersModel",
             "historicSellOffersModel", "ownBuyOffersModel", "ownSellOffersModel" }) {
        setViewProperty(pModel, QVariant::fromValue(QList<QObject*>()));
    }
    for (auto& List : m_DisplayOffers)
        List.clear();
    m_SelectedCategory = -1;
    m_SelectedItem = TMarketItemKey();
    m_ItemList.resetFilter();
    TDialogControllerBase::destroyDialogItem();
    // Needs the session the window belonged to, which is why setGameSession calls this method
    // before replacing it.
    if (const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr)
        pStorage->clear();
}

// Shows the details and statistics of an item. If the list holds no rows, the item becomes the
// selected one and the list is filtered down to it.
void TMarketController::onMarketItemDetailsChanged(zarno::market::TMarketItemDetails ItemDetails)
{
    if (m_pDialogItem == nullptr)
        return;
    // Stays -1 if the list already had rows, and then the view's selection is left alone at the
    // end.
    int AcceptedRows = -1;
    if (m_ItemList.rowCount() == 0) {
        // Opened at an item from outside: narrow the list to that item and select it.
        m_SelectedItem = ItemDetails.item;
        if (m_ItemList.displayTypeFilter() != ItemDetails.item.typeId) {
            m_ItemList.resetFilter();
            m_ItemList.setDisplayTypeFilter(ItemDetails.item.typeId);
            m_ItemList.invalidate();
        }
        AcceptedRows = 0;
        const auto& Source = m_ItemList.model();
        for (int Row = 0; Row < Source.rowCount(); ++Row) {
            const QModelIndex Index = Source.index(Row, 0);
            // An invalid index means that the proxy filters the row out, so it is not counted.
            if (!m_ItemList.mapFromSource(Index).isValid())
                continue;
            // Counts the visible rows up to and including the match. If the item's tier is the
            // third visible row, the count ends at 3 and row 2 is selected below. Without a match
            // the last visible row is taken.
            ++AcceptedRows;
            if (Index.data(zarno::gamewindow::TAppearanceTypeListModel::TypeIDRole).toInt() == ItemDetails.item.typeId
                && Index.data(zarno::gamewindow::TAppearanceTypeListModel::UpgradeTierRole).toInt()
                    == ItemDetails.item.countTier()) {
                break;
            }
        }
        Q_EMIT itemListSelectionRequest(0);
    }
    QStringList DetailLines;
    for (int Index = 0; Index < TMarketItemDetails::DetailTextCount; ++Index) {
        const QString& Text = ItemDetails.detailTexts[static_cast<std::size_t>(Index)];
        // An empty text means the item lacks this property, so its label is left out too.
        if (Text.isEmpty())
            continue;
        QString Line = qtTrId(MarketDetailLabels[Index]).arg(Text);
        if (Index == MarketDescriptionDetail)
            Line += QLatin1Char('.');
        DetailLines.append(Line);
    }
    setViewProperty("itemDetailsModel", DetailLines.join(QLatin1Char('\n')));
    setViewProperty("itemStatisticsModel",
        QStringList { qtTrId("market_buy_offers_nocount"), marketStatisticsLines(ItemDetails.buyStatistics),
            qtTrId("market_sell_offers_nocount"), marketStatisticsLines(ItemDetails.sellStatistics) }
            .join(QLatin1Char('\n')));
    // 0 means the filter let nothing through, so there is no row to select. The argument is a
    // QVariant because functions written in QML take their parameters that way.
    if (AcceptedRows > 0) {
        QMetaObject::invokeMethod(m_pDialogItem, "setIndexForItemView", Q_ARG(QVariant, QVariant(AcceptedRows - 1)));
    }
}

void TMarketController::onMarketOffersChanged(const zarno::market::TMarketOfferList& NewOffers)
{
    showOffers(NewOffers, OffersBuy, "buyOffersModel", "sellOffersModel");
}

void TMarketController::onMarketHistoryChanged(const zarno::market::TMarketOfferList& NewOffers)
{
    showOffers(NewOffers, HistoryBuy, "historicBuyOffersModel", "historicSellOffersModel");
}

void TMarketController::onMarketOwnOffersChanged(const zarno::market::TMarketOfferList& NewOffers)
{
    showOffers(NewOffers, OwnBuy, "ownBuyOffersModel", "ownSellOffersModel");
}

// Fills a pair of models from one offer list, whose first half holds the buy offers and second
// half the sell offers. The sell list must directly follow its buy list in EDisplayList, since it
// is reached by adding 1.
void TMarketController::showOffers(
    const TMarketOfferList& Offers, EDisplayList BuyList, const char* pBuyModel, const char* pSellModel)
{
    if (m_pDialogItem == nullptr)
        return;
    // Both models are emptied first because buildDisplayOffers deletes the objects they still
    // point to.
    setViewProperty(pBuyModel, QVariant::fromValue(QList<QObject*>()));
    setViewProperty(pSellModel, QVariant::fromValue(QList<QObject*>()));
    setViewProperty(pBuyModel, QVariant::fromValue(buildDisplayOffers(Offers.first, BuyList)));
    setViewProperty(
        pSellModel, QVariant::fromValue(buildDisplayOffers(Offers.second, static_cast<EDisplayList>(BuyList + 1))));
}

// Rebuilds one display list and returns bare pointers into it. They stay valid until the same list
// is built again or the window is destroyed. Without a session, player data or storage the list
// stays empty.
QList<QObject*> TMarketController::buildDisplayOffers(const std::vector<TMarketOffer>& Offers, EDisplayList List)
{
    auto& Display = m_DisplayOffers[List];
    Display.clear();
    QList<QObject*> Objects;
    const auto pStorage = m_pGameSession ? m_pGameSession->getMarketStorage() : nullptr;
    if (!m_pGameSession || !m_pPlayerData || !pStorage)
        return Objects;
    const auto pAppearances = m_pGameSession->getAppearancesManager();
    const auto& Statistics = pStorage->itemDetails().sellStatistics;
    const quint64 Average = Statistics.averagePrice();
    const auto DaysWithTransactions = std::count_if(Statistics.days.begin(), Statistics.days.end(),
        [](const TMarketTransactionStatistics::TDay& Day) { return Day.transactions > 0; });
    // Prices are judged only with enough trade to compare against: at least 10 transactions spread
    // over at least 5 days. An average of 0 is excluded because every sell offer would then count
    // as dubious.
    const bool JudgeDubious = Statistics.numberOfTransactions >= 10 && DaysWithTransactions >= 5 && Average > 0;
    // With an average of 1000 the quarter is 250: sell offers from 1250 upwards and buy offers of
    // 750 or less are marked. The division rounds down.
    const quint64 Quarter = Average / 4;
    // A negative balance counts as no gold; cast directly, it would look like an enormous fortune.
    const quint64 Gold = static_cast<quint64>(std::max<qint64>(0, m_pPlayerData->getTotalGoldBalance()));
    const auto Kind = zarno::appearances::EAppearanceKind::OBJECT;
    for (const TMarketOffer& Offer : Offers) {
        const QString Name = pAppearances && pAppearances->hasAppearanceType(Kind, Offer.item.typeId)
            ? pAppearances->appearanceType(Kind, Offer.item.typeId).name
            : QString();
        auto pDisplay = std::make_unique<TDisplayMarketOffer>(Offer, Name);
        if (JudgeDubious) {
            pDisplay->setDubious(Offer.offerType == EMarketOfferType::Sell ? Offer.piecePrice >= Average + Quarter
                                                                           : Offer.piecePrice <= Average - Quarter);
        }
        quint64 Acceptable = 0;
        if (Offer.offerType == EMarketOfferType::Sell) {
            // Limited by what the gold pays for: 1000 gold at 300 each allows 3 pieces of an offer
            // of 5. A price of 0 would divide by zero and gives 0 instead.
            Acceptable = Offer.piecePrice == 0 ? 0 : std::min<quint64>(Offer.amount, Gold / Offer.piecePrice);
        } else {
            // To serve a buy offer the player has to own the items, in the same type and tier.
            const qint32 Owned = pStorage->objectCount(Offer.item.typeId, Offer.item.countTier());
            Acceptable = std::min<quint64>(Offer.amount, static_cast<quint64>(std::max<qint32>(0, Owned)));
        }
        pDisplay->setMaximumAcceptAmount(
            static_cast<int>(std::min<quint64>(Acceptable, std::numeric_limits<int>::max())));
        // The pointer is taken before the move, which leaves pDisplay empty. The object itself
        // does not move, so the pointer holds even when the vector grows.
        Objects.append(pDisplay.get());
        Display.push_back(std::move(pDisplay));
    }
    return Objects;
}

void TMarketController::onActiveOfferCountChanged(zarno::market::TActiveOfferCount NewOfferCount)
{
    setViewProperty("canCreateNewOffer", NewOfferCount < MaximumActiveOffers);
}

void TMarketController::onMessageDialogOkay()
{
    m_MessageDialog.closeDialog();
}

void TMarketController::onMarketOptionsChagend()
{
    if (!m_pClientOptions)
        return;
    const bool LockerOnly = m_pClientOptions->getBoolOption(zarno::config::marketShowLockerOnly);
    // The option and the list's switch are each updated from the other. Comparing first stops a
    // change that comes back from the list from filtering it again.
    if (LockerOnly != m_ItemList.showLockerOnly()) {
        m_ItemList.setShowLockerOnly(LockerOnly);
        m_ItemList.invalidate();
    }
}

void TMarketController::onShowLockerOnlyChanged()
{
    if (m_pClientOptions)
        m_pClientOptions->setBoolOption(zarno::config::marketShowLockerOnly, m_ItemList.showLockerOnly());
    Q_EMIT showLockerOnlyChanged();
}

// Without a view the value is dropped, not remembered, so whatever a new view needs must be set
// after its creation.
void TMarketController::setViewProperty(const char* pName, const QVariant& Value)
{
    if (m_pDialogItem != nullptr)
        m_pDialogItem->setProperty(pName, Value);
}

} // namespace zarno::market
