/*
 * Runs a market controller against a session that has its own market storage, protocol handler,
 * player data and store, with a small QML item standing in for the market dialog. Tests feed data
 * in through the handler, the storage or the player, then read what comes out of the controller's
 * lists and texts or the properties it sets on that item. Offers it creates are caught from the
 * handler's signal. The fixture writes the QML document before it builds the controller and hands
 * over the session last. The final test needs none of this and checks a display offer alone.
 */
#include "TMarketTestAppearances.h"
#include "support/TIdleGameSession.h"
#include "support/TScopedClientLocale.h"

#include "appearances/TAppearanceMarketProperties.h"
#include "appearances/TAppearancesManager.h"
#include "appearances/TSpecialMeaningAppearanceIds.h"
#include "gamewindow/container/TAppearanceTypeListModel.h"
#include "gamewindow/market/TDisplayMarketOffer.h"
#include "gamewindow/market/TMarketController.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "client/RegisterQmlTypes.h"
#include "store/TStoreStorage.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QDateTime>
#include <QFile>
#include <QJSValue>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>

#include <map>

namespace {

using zarno::market::TMarketController;

class TMarketTestSession : public testsupport::TIdleGameSession
{
public:
    TMarketTestSession()
    {
        // The default initializer of pAppearances has run before this body starts, so the storage
        // receives the list with both types already added.
        m_pMarketStorage = std::make_shared<zarno::market::TMarketStorage>(pAppearances, m_pPlayerData);
        m_pMarketProtocolMessageHandler
            = std::make_shared<zarno::market::TMarketProtocolMessageHandler>(m_pMarketStorage);
        m_pStoreStorage = std::make_shared<zarno::store::TStoreStorage>();
    }
    std::shared_ptr<zarno::appearances::TAppearancesManager> getAppearancesManager() const override
    {
        return pAppearances;
    }
    zarno::market::TMarketStorage& storage() const { return *m_pMarketStorage; }
    zarno::market::TMarketProtocolMessageHandler& handler() const { return *m_pMarketProtocolMessageHandler; }
    zarno::game::TPlayerData& player() const { return *m_pPlayerData; }
    zarno::store::TStoreStorage& store() const { return *m_pStoreStorage; }

    // Two market types: a cumulative potion (4460) and a shield (4440).
    std::shared_ptr<TMarketTestAppearances> pAppearances = []() {
        auto pTypes = std::make_shared<TMarketTestAppearances>();
        pTypes->add(4460, "mana draught", true, zarno::appearances::EObjectCategory::POTIONS);
        pTypes->add(4440, "oak shield", false, zarno::appearances::EObjectCategory::POTIONS);
        // Gives the draught a second id, so a count looked up under 4461 would miss what the depot
        // holds under 4460.
        pTypes->setCyclopediaType(4460, 4461);
        return pTypes;
    }();
};

// The market with a view of the test's own that only holds the properties the controller sets.
class TMarketWithTestView : public TMarketController
{
public:
    TMarketWithTestView(QUrl View, QQmlEngine* pEngine, QQuickItem* pParent)
        : TMarketController(nullptr, pEngine, pParent)
        , m_View(std::move(View))
    {
    }
    // Opens the dialog without a market entry message from the server.
    void open() { showDialog(); }

protected:
    // Builds the item only when there is none. Closing resets the item to null, so opening again
    // loads the document afresh, with its properties back at their initial values.
    void createDialogItem() override
    {
        if (m_pDialogItem == nullptr)
            createDialogItemFromDocument(m_View);
    }

private:
    QUrl m_View;
};

// The number texts carry several length variants separated by the character 0x9C, the longest
// first. This returns the part before the first separator, or the whole text if there is no
// separator.
QString firstVariant(const QString& Text)
{
    return Text.section(QChar(0x9C), 0, 0);
}

class MarketControllerTest : public ::testing::Test
{
protected:
    MarketControllerTest()
    {
        // The document has to be on disk, and closed so that its buffered text is flushed, before
        // the engine loads it from the local file URL.
        QFile File(m_Directory.filePath("MarketTestView.qml"));
        File.open(QIODevice::WriteOnly);
        // The names must match those the controller sets and view() reads. shownRow starts at -2,
        // so a call with row -1 or 0 can be told from no call at all.
        File.write("import QtQuick 2.15\nItem { property var controller; property int selectedAppearanceTypeID;"
                   " property int tradePacketSize; property int maximumOfferCreationAmount;"
                   " property bool canCreateNewOffer; property string itemDetailsModel;"
                   " property string itemStatisticsModel; property var buyOffersModel; property var sellOffersModel;"
                   " property var historicBuyOffersModel; property var historicSellOffersModel;"
                   " property var ownBuyOffersModel; property var ownSellOffersModel; property int shownRow: -2;"
                   " function setIndexForItemView(row) { shownRow = row } }\n");
        File.close();
        m_pMarket = std::make_unique<TMarketWithTestView>(
            QUrl::fromLocalFile(File.fileName()), &m_Engine, m_Window.contentItem());
        QObject::connect(&m_pSession->handler(), &zarno::market::TMarketProtocolMessageHandler::sendMarketCreate,
            [this](const zarno::protobuf::protocol::GameclientMessageMarketCreate& Message) {
                // The signal passes a reference, so the message is copied to outlive the emission.
                m_Creates.push_back(Message);
            });
        m_pMarket->setGameSession(m_pSession);
    }

    // Needs an open dialog, as dialogItem() is null before opening and after closing. A name the
    // item lacks gives an invalid QVariant, which reads as 0 or false, so a misspelt name can look
    // like a real value.
    QVariant view(const char* pName) const { return m_pMarket->dialogItem()->property(pName); }

    QTemporaryDir m_Directory;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<TMarketTestSession> m_pSession = std::make_shared<TMarketTestSession>();
    // Created in the constructor body because its document must exist first. Declared after the
    // engine, window and session, it is destroyed before them.
    std::unique_ptr<TMarketWithTestView> m_pMarket;
    std::vector<zarno::protobuf::protocol::GameclientMessageMarketCreate> m_Creates;
};

TEST_F(MarketControllerTest, TheItemListPassesTheModelTester)
{
    // The tester has to be attached before the filter changes the rows, as it checks the model on
    // its change signals. In Fatal mode an inconsistency aborts the run.
    QAbstractItemModelTester Tester(&m_pMarket->itemList(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    m_pMarket->onMarketFilterSelected("draught", false, false, false, false, false);
    EXPECT_EQ(m_pMarket->itemList().rowCount(), 1);
}

TEST_F(MarketControllerTest, TheItemListCountsWhatTheServerSaysTheDepotHoldsByTheTypesOwnId)
{
    // The draught's cyclopedia entry is another type: the market counts and trades the draught itself.
    zarno::protobuf::protocol::GameserverMessageMarketEnter Enter;
    auto& Draughts = *Enter.add_available_items();
    Draughts.mutable_object()->set_type_id(4460);
    Draughts.set_count(350);
    m_pSession->handler().handleMarketEnterMessage(Enter);
    m_pMarket->onMarketFilterSelected("draught", false, false, false, false, false);
    ASSERT_EQ(m_pMarket->itemList().rowCount(), 1);

    using zarno::gamewindow::TAppearanceTypeListModel;
    const QModelIndex Row = m_pMarket->itemList().index(0, 0);
    EXPECT_EQ(Row.data(TAppearanceTypeListModel::TypeCountRole).toUInt(), 350U);
    EXPECT_EQ(Row.data(TAppearanceTypeListModel::CountStringRole).toString(), QStringLiteral("350"));
}

TEST_F(MarketControllerTest, AHundredActiveOffersAllowNoMore)
{
    m_pSession->handler().handleMarketEnterMessage({});
    ASSERT_NE(m_pMarket->dialogItem(), nullptr) << "the server's market entry opens the dialog";
    // 99 and 100 are the two sides of the limit. The dialog stays open, so the property has to
    // follow the count without a new market entry.
    m_pSession->storage().setActiveOfferCount(99);
    EXPECT_TRUE(view("canCreateNewOffer").toBool());
    m_pSession->storage().setActiveOfferCount(100);
    EXPECT_FALSE(view("canCreateNewOffer").toBool());
}

TEST_F(MarketControllerTest, ASellOfferAtPriceZeroCannotBeTaken)
{
    m_pMarket->open();
    m_pSession->player().setBankGoldBalance(5000);
    zarno::market::TMarketOffer Free;
    Free.offerType = zarno::market::EMarketOfferType::Sell;
    Free.item = { 4460, false, 0 };
    Free.amount = 4;
    Free.terminationTimestamp = 1;
    zarno::market::TMarketOffer Priced = Free;
    Priced.piecePrice = 1000;
    Priced.terminationTimestamp = 2;
    // The second pair holds the buy offers first, here none, and then the sell offers.
    m_pSession->storage().updateOffers({ 4460, false, 0 }, { {}, { Free, Priced } });
    const auto& Sell = m_pMarket->displayOffers(TMarketController::OffersSell);
    ASSERT_EQ(Sell.size(), 2u);
    EXPECT_EQ(Sell[0]->maximumAcceptAmount(), 0);
    // The gold would pay for 5000 / 1000 = 5 pieces, so the offer's amount of 4 is the limit here.
    EXPECT_EQ(Sell[1]->maximumAcceptAmount(), 4) << "5,000 gold buy all 4 at 1,000";
    EXPECT_EQ(Sell[1]->itemName(), "mana draught");
    // The item declares the model as a var property, so it comes back as a JavaScript value and
    // its size is read from the array's length.
    EXPECT_EQ(qvariant_cast<QJSValue>(view("sellOffersModel")).property("length").toInt(), 2);
}

TEST_F(MarketControllerTest, TheCreationFormTexts)
{
    EXPECT_EQ(firstVariant(m_pMarket->getMarketFeeMultistring(0, 1)), "20") << "amount 0: the fee of one piece";
    EXPECT_EQ(firstVariant(m_pMarket->getMarketFeeMultistring(5, 0)), "0");
    // One piece at 10 with a fee of 20: a seller ends at 10 - 20 = -10, a buyer pays 10 + 20 = 30.
    EXPECT_EQ(firstVariant(m_pMarket->getTotalPriceOrProfitMultistring("sell", 1, 10)), "-10");
    EXPECT_EQ(firstVariant(m_pMarket->getTotalPriceOrProfitMultistring("buy", 1, 10)), "30");
    EXPECT_EQ(firstVariant(m_pMarket->getPriceOrProfitMultistring(-3, 10)), "0") << "a negative amount reads as 0";
    // 64000 times the largest 64-bit value would overflow, so the expected text is that largest
    // value itself.
    EXPECT_EQ(firstVariant(m_pMarket->getPriceOrProfitMultistring(64000, std::numeric_limits<qlonglong>::max())),
        "9,223,372,036,854,775,807")
        << "the total saturates";
    // An offer type other than "sell" or "buy" gives an empty text.
    EXPECT_TRUE(m_pMarket->getTotalPriceOrProfitMultistring("swap", 1, 10).isEmpty());
}

TEST_F(MarketControllerTest, CreateSendsTheSelectedItemAndAnUnknownTypeIsLoggedNotThrown)
{
    m_pMarket->open();
    // The create call carries no type id, so the 4460 expected in the message comes from this
    // selection.
    m_pMarket->onMarketCategoryItemSelected(4460, 0);
    EXPECT_NO_THROW(m_pMarket->onMarketOfferCreate("swap", 1, 10, false));
    EXPECT_NO_THROW(m_pMarket->onMarketOfferMaximumAmountRequest("swap", 10));
    EXPECT_TRUE(m_Creates.empty());
    m_pMarket->onMarketOfferCreate("sell", 3, 25, true);
    ASSERT_EQ(m_Creates.size(), 1u);
    EXPECT_EQ(static_cast<int>(m_Creates[0].offer_type()), 1);
    EXPECT_EQ(m_Creates[0].object().type_id(), 4460u);
    EXPECT_EQ(m_Creates[0].amount(), 3u);
}

TEST_F(MarketControllerTest, ClosingForgetsTheVisitSoTheNextHistoryReplaces)
{
    m_pMarket->open();
    zarno::market::TMarketOffer Old;
    Old.amount = 1;
    Old.terminationTimestamp = 1;
    m_pSession->storage().updateHistory({ { Old }, {} });
    m_pMarket->onCloseButtonPressed();
    EXPECT_EQ(m_pMarket->dialogItem(), nullptr);
    m_pMarket->open();
    zarno::market::TMarketOffer Later = Old;
    Later.terminationTimestamp = 2;
    m_pSession->storage().updateHistory({ { Later }, {} });
    // Two entries here would mean that the first visit's history had survived the close.
    ASSERT_EQ(m_pSession->storage().history().first.size(), 1u);
    EXPECT_EQ(m_pSession->storage().history().first[0].terminationTimestamp, 2u);
    EXPECT_EQ(m_pMarket->displayOffers(TMarketController::HistoryBuy).size(), 1u);
}

// The premium coins trade in the store's packets, every other object singly.
TEST_F(MarketControllerTest, OnlyTheCoinsTradeInTheStoresPackets)
{
    constexpr quint16 Coins = 24410;
    // This id is global to the process, so it is set back to 0 at the end. The loop uses EXPECT,
    // which does not return early, so the reset is reached even when a row fails.
    zarno::appearances::specialMeaningAppearanceIds.zarnoCoinId = Coins;
    m_pMarket->open();
    const struct
    {
        const char* what;
        int typeId;
        qint64 packetSize;
        int tradePacketSize;
    } Rows[] = {
        { "a potion", 4460, 25, 1 },
        { "the coins", Coins, 25, 25 },
        { "the coins without a packet size", Coins, 0, 1 },
        { "nothing selected", 0, 25, 1 },
    };
    // The rows share one open dialog, so each selection has to overwrite the previous value: the
    // third row must bring 25 back down to 1.
    for (const auto& Row : Rows) {
        m_pSession->store().setCreditPacketSize(Row.packetSize);
        m_pMarket->onMarketCategoryItemSelected(Row.typeId, 0);
        EXPECT_EQ(view("tradePacketSize").toInt(), Row.tradePacketSize) << Row.what;
    }
    zarno::appearances::specialMeaningAppearanceIds.zarnoCoinId = 0;
}

// The end of an offer as the tables show it: the local date and time with seconds, in plain digits.
TEST(DisplayMarketOffer, TheEndReadsAsTheLocalDateAndTimeWithSeconds)
{
    const testsupport::TScopedClientLocale ClientLocale("Asia/Tokyo");
    zarno::market::TMarketOffer Offer;
    // Tokyo is nine hours ahead of UTC, so 18:40:09 on the 20th becomes 03:40:09 on the 21st.
    // Crossing midnight shows that the date is converted along with the time.
    Offer.terminationTimestamp = QDateTime(QDate(2020, 5, 20), QTime(18, 40, 9), Qt::UTC).toSecsSinceEpoch();
    const zarno::market::TDisplayMarketOffer Shown(Offer, QStringLiteral("amber shard"));
    EXPECT_EQ(Shown.endsAtTime(), QStringLiteral("2020-05-21, 03:40:09"));
}

} // namespace
