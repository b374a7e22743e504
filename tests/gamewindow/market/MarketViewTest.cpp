#include "support/PointerMoves.h"
#include "support/TIdleGameSession.h"
#include "support/TStagedViewTest.h"
#include "support/WindowTyping.h"

#include "gamewindow/market/TDisplayMarketOffer.h"
#include "gamewindow/market/TMarketController.h"
#include "gamewindow/shell/TDialogStackController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "player/TPlayerData.h"
#include "store/TStoreStorage.h"

#include <gtest/gtest.h>

#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>

namespace {

// The market's storage and handler, the player's gold and the store's coins; no objects to trade.
class TMarketViewSession : public testsupport::TIdleGameSession
{
public:
    TMarketViewSession()
    {
        m_pMarketStorage = std::make_shared<zarno::market::TMarketStorage>(nullptr, m_pPlayerData);
        m_pMarketProtocolMessageHandler
            = std::make_shared<zarno::market::TMarketProtocolMessageHandler>(m_pMarketStorage);
        m_pStoreStorage = std::make_shared<zarno::store::TStoreStorage>();
    }
    zarno::game::TPlayerData& player() const { return *m_pPlayerData; }
    zarno::store::TStoreStorage& store() const { return *m_pStoreStorage; }
};

// The longest of the length variants a number text carries.
QString marketViewLongestText(const QQuickItem* pText)
{
    return pText ? pText->property("text").toString().section(QChar(0x9C), 0, 0) : QStringLiteral("<missing>");
}

class MarketViewTest : public testsupport::TStagedViewTest
{
protected:
    void SetUp() override
    {
        zarno::gamewindow::TDialogStackController::setInstance(m_pStack);
        collectWarnings(m_Engine, m_Warnings);
        m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_Balance);
        m_Balance.connectToGameSession(m_pSession);
        m_Window.resize(800, 700);
        m_Market.setGameSession(m_pSession);
    }

    void TearDown() override
    {
        m_Market.closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        zarno::gamewindow::TDialogStackController::setInstance(nullptr);
        EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
    }

    QQuickItem* viewItem(const char* pName) const
    {
        return m_Market.dialogItem() ? m_Market.dialogItem()->findChild<QQuickItem*>(pName) : nullptr;
    }

    QStringList m_Warnings;
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::shared_ptr<zarno::gamewindow::TDialogStackController> m_pStack
        = std::make_shared<zarno::gamewindow::TDialogStackController>(nullptr);
    std::shared_ptr<TMarketViewSession> m_pSession = std::make_shared<TMarketViewSession>();
    zarno::gamewindow::TStoreAndResourceBalanceHelperController m_Balance { nullptr };
    zarno::market::TMarketController m_Market { nullptr, &m_Engine, m_Window.contentItem() };
};

// The bottom row shows the gold and the transferable coins as every balance view does: grouped by thousands.
TEST_F(MarketViewTest, TheBalancesReadAsEveryOtherBalanceView)
{
    m_pSession->player().setBankGoldBalance(1234000);
    m_pSession->player().setInventoryGoldBalance(567);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_Balance.totalGoldBalance() == 1234567u; }));
    m_pSession->store().setBalance({ 14800, 1400, 80, true });
    m_Market.showDialog();
    ASSERT_NE(m_Market.dialogItem(), nullptr);

    const struct
    {
        const char* view;
        const char* amount;
    } Rows[] = { { "GoldCoin", "1,234,567" }, { "ZarnoCoinTransferable", "1,400" } };
    for (const auto& Row : Rows) {
        QQuickItem* pView = viewItem(Row.view);
        ASSERT_NE(pView, nullptr) << Row.view;
        EXPECT_TRUE(pView->isVisible()) << Row.view;
        EXPECT_EQ(marketViewLongestText(pView->findChild<QQuickItem*>(QStringLiteral("amount"))),
            QString::fromLatin1(Row.amount))
            << Row.view;
    }
}

// The creation form's three summary lines say what they are: a sale's gross profit, fee and total profit, a
// purchase's price, fee and total price.
TEST_F(MarketViewTest, TheSummaryLinesNameTheirNumbers)
{
    m_Market.showDialog();
    ASSERT_NE(m_Market.dialogItem(), nullptr);
    viewItem("piecePrice")->setProperty("text", QStringLiteral("10"));

    const struct
    {
        const char* side;
        const char* gross;
        const char* total;
    } Rows[] = { { "sellButton", "Gross profit:", "Total profit:" }, { "buyButton", "Price:", "Total price:" } };
    for (const auto& Row : Rows) {
        viewItem(Row.side)->setProperty("checked", true);
        EXPECT_EQ(viewItem("grossLabel")->property("text").toString(), QString::fromLatin1(Row.gross)) << Row.side;
        EXPECT_EQ(viewItem("feeLabel")->property("text").toString(), QStringLiteral("Fee:")) << Row.side;
        EXPECT_EQ(viewItem("totalLabel")->property("text").toString(), QString::fromLatin1(Row.total)) << Row.side;
    }
    // Without an amount the fee is that of one piece, and each line still shows its number beside its name.
    EXPECT_EQ(marketViewLongestText(viewItem("feeLine")), QStringLiteral("20"));
    EXPECT_EQ(marketViewLongestText(viewItem("totalLine")), QStringLiteral("20"));
}

// The creation form offers whole packets only: a maximum below one packet offers nothing and leaves "Create"
// disabled, and a larger one is rounded down to whole packets.
TEST_F(MarketViewTest, AnOfferAmountCountsWholePacketsOnly)
{
    m_Market.showDialog();
    QQuickItem* pView = m_Market.dialogItem();
    ASSERT_NE(pView, nullptr);
    pView->setProperty("tradePacketSize", 25);
    viewItem("piecePrice")->setProperty("text", QStringLiteral("5"));
    const struct
    {
        int maximum;
        qreal from;
        qreal to;
        bool canCreate;
    } Rows[] = { { 10, 0, 0, false }, { 0, 0, 0, false }, { 60, 25, 50, true } };
    for (const auto& Row : Rows) {
        pView->setProperty("maximumOfferCreationAmount", Row.maximum);
        QQuickItem* pSlider = viewItem("offerAmount");
        EXPECT_EQ(pSlider->property("from").toReal(), Row.from) << Row.maximum;
        EXPECT_EQ(pSlider->property("to").toReal(), Row.to) << Row.maximum;
        EXPECT_EQ(pSlider->property("value").toReal(), Row.from) << Row.maximum;
        EXPECT_EQ(viewItem("createOfferButton")->isEnabled(), Row.canCreate) << Row.maximum;
    }
}

// The accept row names the amount and what it comes to, the total in its long form: the words would otherwise lose the
// amount to a short form of the total.
TEST_F(MarketViewTest, TheAcceptRowNamesTheTotalInItsLongForm)
{
    m_Market.showDialog();
    QQuickItem* pTable = viewItem("sellOffers");
    ASSERT_NE(pTable, nullptr);
    zarno::market::TMarketOffer Offer;
    Offer.offerType = zarno::market::EMarketOfferType::Sell;
    Offer.amount = 3;
    Offer.piecePrice = 1500;
    zarno::market::TDisplayMarketOffer Shown(Offer, QStringLiteral("lantern oil"));
    pTable->setProperty("offers", QVariantList { QVariant::fromValue<QObject*>(&Shown) });
    pTable->setProperty("selectedRow", 0);
    QStringList Totals;
    for (const QQuickItem* pTotal : m_Market.dialogItem()->findChildren<QQuickItem*>(QStringLiteral("acceptTotal"))) {
        Totals << pTotal->property("text").toString();
    }
    EXPECT_TRUE(Totals.contains(QStringLiteral("1 / 1,500"))) << Totals.join(QLatin1Char('|')).toStdString();
    // The table lets go of the offer before it goes.
    pTable->setProperty("offers", QVariantList());
}

// A closed market view hears the controller no more: a row selection asked for afterwards reaches no view that is
// gone, and a view opened again is the only one that answers.
TEST_F(MarketViewTest, AClosedViewDropsItsHandlersOfTheController)
{
    m_Market.showDialog();
    ASSERT_NE(m_Market.dialogItem(), nullptr);
    m_Market.closeDialog();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Q_EMIT m_Market.itemListSelectionRequest(0);
    Q_EMIT m_Market.disconnectFromControllerRequest();
    QCoreApplication::processEvents();

    m_Market.showDialog();
    ASSERT_NE(m_Market.dialogItem(), nullptr);
    Q_EMIT m_Market.itemListSelectionRequest(0);
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_Warnings.isEmpty()) << m_Warnings.join('\n').toStdString();
}

// Return and Enter typed into the search or the price field stay in the market. Escape typed into the search field
// cancels as anywhere else in the market: from the details back to the offers, and from the offers out of the
// market with the leave notice. Each key goes to the window, which hands it to the field clicked into.
TEST_F(MarketViewTest, ReturnInAFieldStaysAndEscapeInTheSearchCancels)
{
    struct TRow
    {
        const char* pField;
        bool details;
        Qt::Key key;
        const char* pStateAfter; // null: the market is closed
    };
    const TRow Rows[] = {
        { "searchTextField", true, Qt::Key_Return, "DETAILS" },
        { "searchTextField", false, Qt::Key_Enter, "OFFERS" },
        { "piecePrice", false, Qt::Key_Return, "OFFERS" },
        { "piecePrice", false, Qt::Key_Enter, "OFFERS" },
        { "searchTextField", true, Qt::Key_Escape, "OFFERS" },
        { "searchTextField", false, Qt::Key_Escape, nullptr },
    };
    m_Window.show();
    m_Window.requestActivate();
    QSignalSpy Left(m_pSession->getMarketProtocolMessageHandler().get(),
        &zarno::market::TMarketProtocolMessageHandler::sendMarketLeave);
    const auto click = [this](const char* pName) {
        QQuickItem* pItem = viewItem(pName);
        ASSERT_NE(pItem, nullptr) << pName;
        ASSERT_TRUE(pItem->isVisible()) << pName;
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(testing::Message() << Row.pField << " key " << Row.key << (Row.details ? " in the details" : ""));
        Left.clear();
        m_Market.showDialog();
        ASSERT_NE(m_Market.dialogItem(), nullptr);
        if (Row.details)
            ASSERT_NO_FATAL_FAILURE(click("detailsButton"));
        ASSERT_NO_FATAL_FAILURE(click(Row.pField));
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Window.activeFocusItem() == viewItem(Row.pField); }));
        testsupport::typeIntoWindow(m_Window, QStringLiteral("12"));

        QTest::keyClick(&m_Window, Row.key);
        if (!Row.pStateAfter) {
            EXPECT_EQ(m_Market.dialogItem(), nullptr);
            EXPECT_EQ(Left.count(), 1);
            continue;
        }
        EXPECT_EQ(Left.count(), 0);
        if (!m_Market.dialogItem()) {
            ADD_FAILURE() << "the market closed";
            continue;
        }
        EXPECT_EQ(m_Market.dialogItem()->state(), QString::fromLatin1(Row.pStateAfter));
        m_Market.closeDialog();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
