/*
 * Runs the real market controller and market storage against a session, an item catalogue and a
 * dialog document made for the test. Tests write item details and offers into the storage, where
 * the controller picks them up, and then read the result from the controller's getters, its
 * signals or the properties it set on the dialog item. User actions are direct calls to the
 * controller's slots. The fixture wires up translator, document, controller and session in that
 * order, and most tests open the dialog before they feed in data.
 */
#include "ClientStageDir.h"
#include "TMarketTestAppearances.h"
#include "support/EventLoop.h"
#include "support/TIdleGameSession.h"

#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"
#include "config/TClientOptions.h"
#include "exaltation/TExaltationStorage.h"
#include "gamewindow/market/TDisplayMarketOffer.h"
#include "gamewindow/market/TMarketController.h"
#include "gameactions/actions/features/TGameActionOpenStore.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "player/TPlayerData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTranslator>

#include <map>
#include <optional>

// The market controller's own rules, over a view of the test's own that only holds what the controller sets: which
// offers look dubious, the detail and statistics texts, the classification and tier boxes of a category, a market
// opened at an item from elsewhere, the store links and the locker-only option.
namespace {

using zarno::market::TMarketController;


// The forge knows classification 1 with tiers 0 and 1.
class TMarketRulesSession : public testsupport::TIdleGameSession
{
public:
    // The body can rely on pAppearances and pExaltation although they are declared further down,
    // because default member initializers run before the constructor's body.
    TMarketRulesSession()
    {
        // The storage gets the same catalogue that getAppearancesManager() hands out, so
        // controller and storage agree on the item types.
        m_pMarketStorage = std::make_shared<zarno::market::TMarketStorage>(pAppearances, m_pPlayerData);
        m_pMarketProtocolMessageHandler
            = std::make_shared<zarno::market::TMarketProtocolMessageHandler>(m_pMarketStorage);
        zarno::exaltation::TExaltationStorage::TBaseData Forge;
        Forge.fusionGoldCosts = { { 100, 0, 1 } };
        pExaltation->setBaseData(Forge);
    }
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return pAppearances;
    }
    std::shared_ptr<zarno::exaltation::TExaltationStorage> getExaltationStorage() const override { return pExaltation; }
    // Gives tests direct write access to the storage, so that details and offers can be put in
    // without building protocol messages.
    zarno::market::TMarketStorage& storage() const { return *m_pMarketStorage; }

    // A cumulative mana draught (4460, potions), a rune (3155, runes) and a shield of classification 1 (4440, shields).
    std::shared_ptr<TMarketTestAppearances> pAppearances = []() {
        auto pTypes = std::make_shared<TMarketTestAppearances>();
        pTypes->add(4460, "mana draught", true, zarno::appearances::EObjectCategory::POTIONS);
        pTypes->add(3155, "sudden rune", true, zarno::appearances::EObjectCategory::RUNES);
        pTypes->add(4440, "oak shield", false, zarno::appearances::EObjectCategory::SHIELDS, 1);
        return pTypes;
    }();
    std::shared_ptr<zarno::exaltation::TExaltationStorage> pExaltation
        = std::make_shared<zarno::exaltation::TExaltationStorage>();
};

// Opens up the protected parts a test needs and swaps the dialog's document for the one given by
// URL; the market rules themselves stay those of the base class.
class TMarketRulesView : public TMarketController
{
public:
    TMarketRulesView(std::shared_ptr<zarno::config::TClientOptions> pOptions, QUrl View, QQmlEngine* pEngine,
        QQuickItem* pParent)
        : TMarketController(std::move(pOptions), pEngine, pParent)
        , m_View(std::move(View))
    {
    }
    void open() { showDialog(); }

protected:
    void createDialogItem() override
    {
        // An existing item is kept, so the document is loaded again only after the dialog was
        // closed and its item is gone, as happens between the rows of the store link test.
        if (m_pDialogItem == nullptr)
            createDialogItemFromDocument(m_View);
    }

private:
    QUrl m_View;
};

// Five days, the first DaysWithSales of them with sales, and the totals for the average.
zarno::market::TMarketTransactionStatistics marketRulesStatistics(int Transactions, int DaysWithSales, quint64 Average)
{
    // Number of transactions and days with sales are set independently, so a test can miss one
    // condition and meet the other: ten transactions on four days have the count but not the days.
    // The entries of the days are therefore not meant to add up to the total.
    zarno::market::TMarketTransactionStatistics Statistics;
    for (int Day = 0; Day < 5; ++Day) {
        zarno::market::TMarketTransactionStatistics::TDay Entry;
        Entry.transactions = Day < DaysWithSales ? 1 : 0;
        Statistics.days.push_back(Entry);
    }
    Statistics.numberOfTransactions = static_cast<quint32>(Transactions);
    // The average is not stored but follows from total and count: 10 transactions at 1000 give
    // 10000, which divides back to exactly 1000. With 0 transactions the total is 0 as well.
    Statistics.totalPrice = Average * static_cast<quint64>(Transactions);
    Statistics.highestPrice = Average;
    Statistics.lowestPrice = Average;
    return Statistics;
}

class MarketControllerRulesTest : public ::testing::Test
{
protected:
    // The document is written and closed before the controller gets its URL, so the whole text is
    // on disk when the dialog loads it. The translator is installed before the controller exists,
    // so the texts it builds are already in English.
    MarketControllerRulesTest()
    {
        m_EnglishLoaded = m_English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm"));
        QCoreApplication::installTranslator(&m_English);
        QFile File(m_Directory.filePath("MarketRulesView.qml"));
        File.open(QIODevice::WriteOnly);
        // The root declares the properties that the controller sets and the tests read. shownRow
        // starts at -2, which is neither a row nor the usual -1 for no row, so a call of
        // setIndexForItemView() with either value can be recognised.
        File.write("import QtQuick 2.15\nItem { property var controller; property int selectedAppearanceTypeID;"
                   " property int tradePacketSize; property int maximumOfferCreationAmount;"
                   " property bool canCreateNewOffer; property string itemDetailsModel;"
                   " property string itemStatisticsModel; property var buyOffersModel; property var sellOffersModel;"
                   " property var historicBuyOffersModel; property var historicSellOffersModel;"
                   " property var ownBuyOffersModel; property var ownSellOffersModel; property int shownRow: -2;"
                   " function setIndexForItemView(row) { shownRow = row } }\n");
        File.close();
        m_pMarket = std::make_unique<TMarketRulesView>(
            m_pOptions, QUrl::fromLocalFile(File.fileName()), &m_Engine, m_Window.contentItem());
        // Connected before the session is set, so the recording covers the controller's whole time
        // with a session.
        QObject::connect(m_pMarket.get(), &TMarketController::publishGameAction,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(pAction); });
        m_pMarket->setGameSession(m_pSession);
    }
    // The translator is installed for the whole application, so it is taken out again to keep
    // later tests from inheriting its texts.
    ~MarketControllerRulesTest() override { QCoreApplication::removeTranslator(&m_English); }

    // Needs an open dialog: dialogItem() is null once the market has closed, and the pointer is
    // not checked here.
    QVariant view(const char* pName) const { return m_pMarket->dialogItem()->property(pName); }
    // Only the last flag, the locker-only one, matters to these tests; the other four stay off.
    void selectCategory(int Category, bool LockerOnly = false)
    {
        m_pMarket->onMarketCategorySelected(Category, false, false, false, false, LockerOnly);
    }

    QTranslator m_English;
    bool m_EnglishLoaded = false;
    QTemporaryDir m_Directory;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<TMarketRulesSession> m_pSession = std::make_shared<TMarketRulesSession>();
    // Declared after the engine, the window, the options and the session, so the controller is
    // destroyed before them.
    std::unique_ptr<TMarketRulesView> m_pMarket;
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

} // namespace

// An offer is dubious only against enough sales: ten of them on five days at an average above 0; then a sale at a
// quarter above the average and a purchase at a quarter below it are.
TEST_F(MarketControllerRulesTest, DubiousOffersAreJudgedAgainstEnoughSales)
{
    struct TRow
    {
        const char* pName;
        int transactions;
        int days;
        quint64 average;
        zarno::market::EMarketOfferType type;
        quint64 price;
        bool dubious;
    };
    using zarno::market::EMarketOfferType;
    // The first four rows fix the limits around an average of 1000: a sale counts from 1250 on and
    // a purchase from 750 down, both limits included. The last three rows each miss one condition,
    // with a price of 9000 that would otherwise be far above the limit.
    const TRow Rows[] = {
        { "sale a quarter above", 10, 5, 1000, EMarketOfferType::Sell, 1250, true },
        { "sale just below a quarter above", 10, 5, 1000, EMarketOfferType::Sell, 1249, false },
        { "purchase a quarter below", 10, 5, 1000, EMarketOfferType::Buy, 750, true },
        { "purchase just above a quarter below", 10, 5, 1000, EMarketOfferType::Buy, 751, false },
        { "purchase at nothing", 10, 5, 1000, EMarketOfferType::Buy, 0, true },
        { "nine sales", 9, 5, 1000, EMarketOfferType::Sell, 9000, false },
        { "sales on four days", 10, 4, 1000, EMarketOfferType::Sell, 9000, false },
        { "an average of 0", 10, 5, 0, EMarketOfferType::Sell, 9000, false },
    };
    m_pMarket->open();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        zarno::market::TMarketItemDetails Details;
        Details.item = { 4460, false, 0 };
        // Only the sell statistics are filled, for the purchase rows too, so both kinds of offer
        // are judged against the same sales.
        Details.sellStatistics = marketRulesStatistics(Row.transactions, Row.days, Row.average);
        m_pSession->storage().setItemDetails(Details);
        zarno::market::TMarketOffer Offer;
        Offer.offerType = Row.type;
        // The offer carries the same item as the details, so the statistics just stored are the
        // ones it is measured by.
        Offer.item = Details.item;
        Offer.amount = 1;
        Offer.piecePrice = Row.price;
        Offer.terminationTimestamp = 1;
        zarno::market::TMarketOfferList Offers;
        (Row.type == EMarketOfferType::Buy ? Offers.first : Offers.second).push_back(Offer);
        m_pSession->storage().updateOffers(Details.item, Offers);
        const auto& Shown = m_pMarket->displayOffers(
            Row.type == EMarketOfferType::Buy ? TMarketController::OffersBuy : TMarketController::OffersSell);
        // One entry per round also shows that an update replaces the offers of the round before,
        // since all rows use the same item.
        ASSERT_EQ(Shown.size(), 1u);
        EXPECT_EQ(Shown[0]->isDubious(), Row.dubious);
    }
}

// The details list the known values under their labels, the description with a full stop; the statistics read
// buy offers, then sell offers, each with four indented lines and grouped prices.
TEST_F(MarketControllerRulesTest, DetailAndStatisticsLinesFollowTheDetailOrder)
{
    ASSERT_TRUE(m_EnglishLoaded);
    // Without a translation qtTrId() returns the bare id, which has no place for a value. Both
    // sides of the comparisons below could then match without showing any number, so the
    // placeholder is checked first.
    ASSERT_TRUE(qtTrId("market_stats_armor").contains(QStringLiteral("%1")));
    m_pMarket->onMarketFilterSelected("shield", false, false, false, false, false);
    m_pMarket->open();
    zarno::market::TMarketItemDetails Details;
    Details.item = { 4440, true, 1 };
    // The texts are entered in the order 14, 0, 4 but expected as 0, 4, 14: the lines follow the
    // keys, not the order of entry. Keys without a text give no line.
    Details.detailTexts[14] = QStringLiteral("42.00 oz");
    Details.detailTexts[0] = QStringLiteral("5");
    Details.detailTexts[4] = QStringLiteral("A sturdy shield");
    // The total is 3 times 1234567, that is 3703701, and the average line has to lead back to
    // 1,234,567.
    Details.buyStatistics = marketRulesStatistics(3, 3, 1234567);
    // With no transactions at all the four lines still appear, and the average reads 0 although
    // there is nothing to divide by.
    Details.sellStatistics = marketRulesStatistics(0, 0, 0);
    m_pSession->storage().setItemDetails(Details);

    EXPECT_EQ(view("itemDetailsModel").toString(),
        QStringList({ qtTrId("market_stats_armor").arg("5"),
                        qtTrId("market_stats_description").arg("A sturdy shield") + QStringLiteral("."),
                        qtTrId("market_stats_weight").arg("42.00 oz") })
            .join('\n'));
    EXPECT_EQ(view("itemStatisticsModel").toString(),
        QStringList({ qtTrId("market_buy_offers_nocount"),
                        "  " + qtTrId("market_stats_number_of_transactions").arg("3"),
                        "  " + qtTrId("market_stats_highest_price").arg("1,234,567"),
                        "  " + qtTrId("market_stats_average_price").arg("1,234,567"),
                        "  " + qtTrId("market_stats_lowest_price").arg("1,234,567"),
                        qtTrId("market_sell_offers_nocount"),
                        "  " + qtTrId("market_stats_number_of_transactions").arg("0"),
                        "  " + qtTrId("market_stats_highest_price").arg("0"),
                        "  " + qtTrId("market_stats_average_price").arg("0"),
                        "  " + qtTrId("market_stats_lowest_price").arg("0") })
            .join('\n'));
}

// A category with an upgradeable type enables both boxes and preselects their first entries; one without empties
// and disables them again.
TEST_F(MarketControllerRulesTest, ACategoryWithUpgradeableTypesEnablesTheClassificationAndTierBoxes)
{
    struct TRow
    {
        const char* pName;
        int category;
        bool enabled;
        int index;
    };
    // Potions are listed but cannot be upgraded, and armours have no type in the catalogue; both
    // must switch the boxes off. The second visit to shields shows that they come back after
    // having been emptied.
    const TRow Rows[] = {
        { "shields", 13, true, 0 },
        { "potions", 10, false, -1 },
        { "armours", 1, false, -1 },
        { "shields again", 13, true, 0 },
    };
    m_pMarket->open();
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        // A new spy for each row starts its count at 0, so the signal is required for every
        // category change, even from potions to armours, where the boxes stay empty.
        QSignalSpy Classifications(m_pMarket.get(), &TMarketController::availableClassificationsChanged);
        selectCategory(Row.category);
        EXPECT_EQ(m_pMarket->enableTierAndClassificationSelection(), Row.enabled);
        EXPECT_EQ(m_pMarket->enableTierSelection(), Row.enabled);
        EXPECT_EQ(m_pMarket->indexOfSelectedClassification(), Row.index);
        EXPECT_EQ(m_pMarket->indexOfSelectedTier(), Row.index);
        EXPECT_GE(Classifications.count(), 1);
        EXPECT_EQ(m_pMarket->selectedCategory(), Row.category);
    }
}

// Opened at an item from elsewhere, with nothing listed, the list narrows to that item and selects it; once the list
// shows rows, further details leave it alone.
TEST_F(MarketControllerRulesTest, DetailsForAnItemFromElsewhereNarrowTheEmptyListToIt)
{
    m_pMarket->open();
    // The empty list is the precondition of the narrowing; no category has been chosen and no name
    // searched yet.
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 0);
    QSignalSpy Selected(m_pMarket.get(), &TMarketController::itemListSelectionRequest);
    zarno::market::TMarketItemDetails Details;
    Details.item = { 3155, false, 0 };
    m_pSession->storage().setItemDetails(Details);
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 1);
    EXPECT_EQ(m_pMarket->itemList().displayTypeIDAt(0), 3155);
    // The selection goes out by two ways, a call to the view's function and a signal, and both
    // must name row 0.
    EXPECT_EQ(view("shownRow").toInt(), 0);
    ASSERT_EQ(Selected.count(), 1);
    EXPECT_EQ(Selected.at(0).at(0).toInt(), 0);

    // The list now has a row, so details for another item count as those of a normal selection:
    // the rune stays listed and no second request is sent.
    Details.item = { 4460, false, 0 };
    m_pSession->storage().setItemDetails(Details);
    EXPECT_EQ(m_pMarket->itemList().rowCount(), 1);
    EXPECT_EQ(m_pMarket->itemList().displayTypeIDAt(0), 3155);
    EXPECT_EQ(Selected.count(), 1);
}

// Potions and runes link to their store category and close the market; other categories have no link.
TEST_F(MarketControllerRulesTest, PotionsAndRunesLinkToTheirStoreCategory)
{
    struct TRow
    {
        const char* pName;
        int category;
        std::optional<int> storeCategory;
    };
    // The market and the store number their categories separately: potions are 10 in the market
    // and 3 in the store, runes 12 and 4.
    const TRow Rows[] = {
        { "potions", 10, 3 },
        { "runes", 12, 4 },
        { "shields", 13, std::nullopt },
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(Row.pName);
        m_Published.clear();
        // Each row opens the market anew, because following a link has closed it in the row
        // before.
        m_pMarket->open();
        selectCategory(Row.category);
        EXPECT_EQ(m_pMarket->showStoreDeeplink(), Row.storeCategory.has_value());
        // The click is sent even where no link is shown; for shields it must publish nothing and
        // leave the dialog open.
        m_pMarket->onStoreDeeplinkClicked();
        if (!Row.storeCategory) {
            EXPECT_TRUE(m_Published.empty());
            EXPECT_NE(m_pMarket->dialogItem(), nullptr);
            continue;
        }
        EXPECT_EQ(m_pMarket->dialogItem(), nullptr);
        ASSERT_EQ(m_Published.size(), 1u);
        const auto pStore = std::dynamic_pointer_cast<zarno::input::TGameActionOpenStore>(m_Published[0]);
        ASSERT_NE(pStore, nullptr);
        const auto& Parameters = pStore->parameters();
        EXPECT_EQ(Parameters.kind, 1);
        // The store is addressed by category alone; the checks that follow make sure that no name,
        // service or offer is passed along with it.
        EXPECT_EQ(Parameters.categoryKind, *Row.storeCategory);
        EXPECT_TRUE(Parameters.name.isEmpty());
        EXPECT_TRUE(Parameters.filterTag.isEmpty());
        EXPECT_EQ(Parameters.serviceKind, -1);
        EXPECT_EQ(Parameters.offerId, 0u);
        EXPECT_EQ(Parameters.sortOrder, 0);
        EXPECT_EQ(Parameters.source, 0);
    }
}

// The locker-only check box and the option are one: the option reaches the list, and the box's state in a name
// search reaches the option.
TEST_F(MarketControllerRulesTest, TheLockerOnlyOptionAndTheListFollowEachOther)
{
    m_pMarket->open();
    QSignalSpy Changed(m_pMarket.get(), &TMarketController::showLockerOnlyChanged);
    m_pOptions->setBoolOption(zarno::config::marketShowLockerOnly, true);
    // The controller may learn of a changed option only through the event loop, so the test waits
    // for it instead of reading at once.
    ASSERT_TRUE(testsupport::waitUntil([this] { return m_pMarket->showLockerOnly(); }));
    EXPECT_EQ(Changed.count(), 1);
    selectCategory(10, true);
    EXPECT_EQ(m_pMarket->itemList().rowCount(), 0) << "no mana draught in the locker";
    // The category was chosen with the box already on, so nothing changed and the signal must not
    // come again.
    EXPECT_EQ(Changed.count(), 1);

    m_pMarket->onMarketFilterSelected("draught", false, false, false, false, false);
    EXPECT_FALSE(m_pMarket->showLockerOnly());
    // In this direction there is no wait: the search has to write the option before it returns.
    EXPECT_FALSE(m_pOptions->getBoolOption(zarno::config::marketShowLockerOnly));
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_EQ(m_pMarket->itemList().rowCount(), 1);

    m_pMarket->onMarketFilterSelected("draught", false, false, false, false, true);
    EXPECT_TRUE(m_pOptions->getBoolOption(zarno::config::marketShowLockerOnly));
    // The count rises by one per real change: on by the option, off by the first search, on again
    // by the second.
    EXPECT_EQ(Changed.count(), 3);
}
