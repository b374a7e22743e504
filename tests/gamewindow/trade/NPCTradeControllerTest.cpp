/*
 * Runs the NPC trade widget over a test session and checks its filtering, sorting, amounts,
 * prices, questions, menu and layout. Goods take the path of server records: offer() builds a
 * message, the protocol handler takes it in, and the widget's proxy model then shows the rows.
 * Purchases come back out as the handler's sendBuyObject signal, which the fixture collects. Part
 * of this work waits for the event loop, so the helpers run it before a test reads results. A test
 * typically opens the widget, offers goods, selects one and then trades or changes the amount.
 */
#include "MenuEntries.h"
#include "TWidgetTestSession.h"

#include "appearances/TAppearancesManager.h"
#include "assetgen/TAppearancesFileBuilder.h"
#include "config/widgets/TSidebarOptions.h"
#include "gamewindow/shell/TContextMenuController.h"
#include "gamewindow/shell/TContextMenuEntryItem.h"
#include "gamewindow/shell/TMessageDialogButton.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/trade/TNPCTradeController.h"
#include "gamewindow/trade/TTraderInventorySortFilterProxyModel.h"
#include "input/keyboard/TEventFilterManager.h"
#include "player/TPlayerData.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_objects_trade_metatypes.h"
#include "protobuf/gameserver_container_trade_social.pb.h"
#include "protobuf/map_base.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "client/RegisterQmlTypes.h"
#include "support/WindowTyping.h"
#include "trade/TNPCTradeProtocolMessageHandler.h"
#include "trade/TNPCTradeStorage.h"

#include <gtest/gtest.h>

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSignalSpy>
#include <QTest>
#include <QTranslator>

#include <functional>
#include <map>
#include <vector>

using assetgen::TAppearancesFileBuilder;
using zarno::gamewindow::TNPCTradeController;
using zarno::gamewindow::TTraderInventorySortFilterProxyModel;
using zarno::trade::TNPCTradeProtocolMessageHandler;

namespace {

// The row texts whose numbers the tests read.
class TNPCTradeTestTranslator : public QTranslator
{
public:
    // No translation file is loaded, so the base class would report itself empty, and
    // installTranslator counts an empty translator as a failure and announces no language change.
    bool isEmpty() const override { return false; }
    // Looks at the source text alone and ignores context and plural count. A text outside the map
    // gives a null string, which Qt takes as "not translated" and falls back to the source text;
    // that is why other tests compare with raw keys such as npc_trade_sort_name.
    QString translate(const char*, const char* SourceText, const char*, int) const override
    {
        static const std::map<QByteArray, QString> Texts = {
            { "npc_trade_item_price", QStringLiteral("%1 each") },
            { "npc_trade_item_price_and_weight", QStringLiteral("%1 each, weight %2") },
            { "npc_trade_price", QStringLiteral("Price:") },
            { "npc_trade_amount", QStringLiteral("Amount:") },
            { "npc_trade_currency_gold", QStringLiteral("Gold:") },
        };
        const auto Found = Texts.find(QByteArray(SourceText));
        return Found != Texts.end() ? Found->second : QString();
    }
};

// The tests fill this with brace lists, so the order of the fields is part of its use: swapping
// the two prices would compile and change what the tests mean.
struct TNPCTestGood
{
    quint32 TypeId;
    const char* pName;
    quint32 BuyPrice;
    quint32 SellPrice;
    // In hundredths: 150 reads as 1.50 in the row's text, while 0 leaves the weight out of it.
    quint32 Weight;
};

// The widget over the real documents, bound to a session whose trade is filled by the handler from server records.
class NPCTradeControllerTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { zarno::qmlcomponents::registerQmlTypes(); }

    void SetUp() override
    {
        m_pSession->giveCharacterConfiguration();
        m_pSession->giveNPCTrade(TAppearancesFileBuilder::standard().load());
        // A balance and capacity this large keep them from limiting the ordinary trades below; a
        // test that wants an unaffordable good has to price it above 1,000,000.
        m_pSession->pPlayerData->setBankGoldBalance(1000000);
        m_pSession->pPlayerData->setFreeCapacity(1000000);
        // The menu controller is set through a static function and so is shared by the whole
        // process. Setting it here lets a test read from m_pMenu the entries the widget puts up.
        zarno::gamewindow::TContextMenuController::setInstance(m_pMenu);
        QCoreApplication::installTranslator(&m_Translator);
        // The outgoing messages end in the fixture's vectors, in the order they are sent, so a
        // test can count trades and read their amounts.
        QObject::connect(m_pSession->pNPCTradeHandler.get(), &TNPCTradeProtocolMessageHandler::sendBuyObject,
            [this](const auto& Message) { m_Bought.push_back(Message); });
        QObject::connect(m_pSession->pNPCTradeHandler.get(), &TNPCTradeProtocolMessageHandler::sendSellObject,
            [this](const auto& Message) { m_Sold.push_back(Message); });
    }

    void TearDown() override
    {
        // The translator and the menu instance are both process-wide, so they are undone here and
        // the next test starts with its own.
        QCoreApplication::removeTranslator(&m_Translator);
        zarno::gamewindow::TContextMenuController::setInstance(nullptr);
    }

    // Needs SetUp to have run, since it binds the widget to the prepared session. The event loop
    // turn lets queued work finish before the caller reads the widget. The caller owns the result,
    // and as a local of the test it goes before the fixture's engine and window.
    std::unique_ptr<TNPCTradeController> openWidget()
    {
        auto pWidget = std::make_unique<TNPCTradeController>(
            m_Window.contentItem(), &m_Engine, m_pEventFilterManager, nullptr);
        pWidget->connectToGameSession(m_pSession);
        QCoreApplication::processEvents();
        return pWidget;
    }

    // The widget's item on the shown window at the widget's first size, laid out and drawn once. A window that never
    // shows stops the test (callers wrap the step in ASSERT_NO_FATAL_FAILURE).
    void showAtFirstSize(TNPCTradeController& Widget, QQuickItem*& pItem)
    {
        // The item leaves through the reference parameter because the ASSERT macros work only in
        // functions that return void.
        pItem = Widget.widgetQuickItem();
        ASSERT_NE(pItem, nullptr);
        pItem->setParentItem(m_Window.contentItem());
        // The height is set from the item's own initialHeight, so the layout tests measure the
        // widget at the height it first opens with, whatever that is.
        pItem->setProperty("widgetHeight", pItem->property("initialHeight"));
        m_Window.resize(400, 400);
        m_Window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
        // The picture itself is thrown away. Rendering it forces the pending polish, without which
        // sizes and positions read afterwards might not be settled.
        m_Window.grabWindow();
    }

    // Feeds the goods to the handler as one server message, so the handler's reading of it is
    // tested too. No currency name is set; the quest flag test needs one and therefore builds its
    // message itself.
    void offer(std::initializer_list<TNPCTestGood> Goods)
    {
        zarno::protobuf::protocol::GameserverMessageNPCOffer Message;
        Message.set_npc_name("Mirela Quillon");
        for (const auto& Good : Goods) {
            auto& Offer = *Message.add_offers();
            Offer.mutable_object()->set_id(Good.TypeId);
            Offer.set_name(Good.pName);
            Offer.set_buy_price(Good.BuyPrice);
            Offer.set_sell_price(Good.SellPrice);
            Offer.set_weight(Good.Weight);
        }
        m_pSession->pNPCTradeHandler->handleNPCOfferMessage(Message);
        // The widget rebuilds its rows a turn later, so without this the caller could still see
        // the previous goods.
        QCoreApplication::processEvents();
    }

    // Works on a copy of the current options, so fields the callback leaves alone keep their
    // values and nothing takes effect until the copy is handed back to the setter.
    void changeOptions(const std::function<void(zarno::config::TNpcTradeOptions&)>& Change)
    {
        auto Options = m_pSession->pSidebarOptions->getNpcTradeOptions();
        Change(Options);
        m_pSession->pSidebarOptions->setNpcTradeOptions(Options);
        QCoreApplication::processEvents();
    }

    // Reads the names in the model's own row order, so a comparison with an expected list checks
    // the sorting as well as the filter.
    static QStringList shownNames(const QAbstractItemModel& Model)
    {
        QStringList Names;
        for (int Row = 0; Row < Model.rowCount(); ++Row) {
            Names.append(Model.index(Row, 0).data(zarno::gamewindow::TTraderInventoryModel::NameRole).toString());
        }
        return Names;
    }

    QStringList menuTexts() const { return gamewindowtest::menuEntryTexts(*m_pMenu); }

    TNPCTradeTestTranslator m_Translator;
    std::shared_ptr<gamewindowtest::TWidgetTestSession> m_pSession
        = std::make_shared<gamewindowtest::TWidgetTestSession>();
    std::shared_ptr<zarno::gamewindow::TContextMenuController> m_pMenu
        = std::make_shared<zarno::gamewindow::TContextMenuController>();
    std::shared_ptr<zarno::input::TEventFilterManager> m_pEventFilterManager
        = std::make_shared<zarno::input::TEventFilterManager>(nullptr, nullptr, nullptr);
    QQmlEngine m_Engine;
    QQuickWindow m_Window;
    std::vector<zarno::protobuf::protocol::GameclientMessageBuyObject> m_Bought;
    std::vector<zarno::protobuf::protocol::GameclientMessageSellObject> m_Sold;
};

} // namespace

TEST_F(NPCTradeControllerTest, TheGoodsListFiltersByNameAndShowsPriceAndWeight)
{
    const auto pWidget = openWidget();
    auto* pProxy = pWidget->traderInventoryProxyModel();
    // Both testers are attached before the goods arrive, so they also watch the first fill. In
    // fatal mode an inconsistent signal or index ends the run at once, at the change that caused
    // it.
    QAbstractItemModelTester ModelTester(&pProxy->traderInventoryModel(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester ProxyTester(pProxy, QAbstractItemModelTester::FailureReportingMode::Fatal);
    offer({ { TAppearancesFileBuilder::PlainObject, "iron lantern", 10, 0, 150 },
        { TAppearancesFileBuilder::CumulativeObject, "Lamp Oil", 3, 0, 0 },
        { TAppearancesFileBuilder::ContainerObject, "oak chest", 40, 0, 900 } });
    // The documents get the role's number through this property. It is pinned to the first custom
    // role, 256 + 1 = 257.
    EXPECT_EQ(pWidget->traderInventoryModel()->property("appearanceIDEnumValue").toInt(), Qt::UserRole + 1);
    ASSERT_EQ(pProxy->rowCount(), 3);

    struct TCase
    {
        const char* pFilter;
        QStringList Expected;
    };
    // Blanks around the filter do not count and case is ignored. " la" is the telling case: it
    // matches inside "iron lantern" and at the start of "Lamp Oil", which it could not do if the
    // blank counted. The rows also stay in name order regardless of case, with "Lamp Oil" between
    // the other two.
    const TCase Cases[] {
        { "   ", { "iron lantern", "Lamp Oil", "oak chest" } },
        { "LANTERN", { "iron lantern" } },
        { " la", { "iron lantern", "Lamp Oil" } },
        { "silver", {} },
    };
    for (const TCase& Case : Cases) {
        pWidget->requestFilterByName(QString::fromLatin1(Case.pFilter));
        EXPECT_EQ(shownNames(*pProxy), Case.Expected) << Case.pFilter;
    }
    // The last case left "silver" as the filter, so asking for it again changes nothing and must
    // stay silent.
    QSignalSpy Changed(pProxy, &TTraderInventorySortFilterProxyModel::filterOrSortingChanged);
    pWidget->requestFilterByName(QStringLiteral("silver"));
    EXPECT_EQ(Changed.count(), 0);
    // An empty filter brings all the rows back, which the row numbers below depend on.
    pWidget->requestFilterByName(QString());

    const auto textOf = [pProxy](int Row) {
        return pProxy->index(Row, 0).data(zarno::gamewindow::TTraderInventoryModel::PriceAndWeightRole).toString();
    };
    // Row 0 is the lantern: price 10 and weight 150 hundredths. Row 1 is the oil, whose weight of
    // 0 selects the shorter text with the price alone.
    EXPECT_EQ(textOf(0), QStringLiteral("10 each, weight 1.50"));
    EXPECT_EQ(textOf(1), QStringLiteral("3 each"));
}

TEST_F(NPCTradeControllerTest, EachSortFieldFallsBackToNameAndThenType)
{
    const auto pWidget = openWidget();
    auto* pProxy = pWidget->traderInventoryProxyModel();
    // The values are chosen to tie: three goods cost 10, two weigh 100 and two names differ only
    // in case, so each sort has to use its fallback.
    offer({ { TAppearancesFileBuilder::ContainerObject, "oak chest", 10, 2, 500 },
        { TAppearancesFileBuilder::PlainObject, "Iron Lantern", 10, 6, 100 },
        { TAppearancesFileBuilder::CumulativeObject, "lamp oil", 10, 4, 100 },
        { TAppearancesFileBuilder::LiquidContainer, "iron lantern", 5, 1, 50 } });
    // Collects types rather than names, because the two lanterns could hardly be told apart by
    // name.
    const auto typesShown = [pProxy] {
        std::vector<int> Types;
        for (int Row = 0; Row < pProxy->rowCount(); ++Row) {
            Types.push_back(pProxy->index(Row, 0).data(zarno::gamewindow::TTraderInventoryModel::AppearanceIdRole).toInt());
        }
        return Types;
    };
    const int Plain = TAppearancesFileBuilder::PlainObject;
    const int Stack = TAppearancesFileBuilder::CumulativeObject;
    const int Chest = TAppearancesFileBuilder::ContainerObject;
    const int Vessel = TAppearancesFileBuilder::LiquidContainer;

    // Name: the two lanterns differ only in case and go by type.
    EXPECT_EQ(typesShown(), (std::vector<int> { Plain, Vessel, Stack, Chest }));
    // By price the vessel at 5 leads, and the three goods at 10 follow by name: iron lantern, lamp
    // oil, oak chest.
    changeOptions([](auto& Options) { Options.sortFieldWhenBuying = 1; });
    EXPECT_EQ(typesShown(), (std::vector<int> { Vessel, Plain, Stack, Chest }));
    // By weight the order happens to be the same: the vessel at 50, the two goods of 100 by name,
    // then the chest at 500.
    changeOptions([](auto& Options) { Options.sortFieldWhenBuying = 2; });
    EXPECT_EQ(typesShown(), (std::vector<int> { Vessel, Plain, Stack, Chest }));

    // Selling sorts by the amount owned, most first, by default.
    m_pSession->pNPCTradeStorage->setPlayerGoods({ { Chest, 1 }, { Plain, 9 }, { Stack, 30 } });
    // Created before the switch so that it catches the signal. The test asks for at least one,
    // since the number of signals per switch is not part of the rule.
    QSignalSpy Changed(pProxy, &TTraderInventorySortFilterProxyModel::filterOrSortingChanged);
    pWidget->switchToSellItems();
    QCoreApplication::processEvents();
    EXPECT_GE(Changed.count(), 1);
    // The amounts owned are 30, 9 and 1. The vessel is missing from the player's goods, counts as
    // none and still keeps its row at the end.
    EXPECT_EQ(typesShown(), (std::vector<int> { Stack, Plain, Chest, Vessel }));
}

TEST_F(NPCTradeControllerTest, SelectingPreselectsAllToSellAndOneToBuy)
{
    const auto pWidget = openWidget();
    // The lantern is easily paid for, while the oil at 2,000,000 costs twice the fixture's balance
    // of 1,000,000.
    offer({ { TAppearancesFileBuilder::PlainObject, "iron lantern", 10, 3, 0 },
        { TAppearancesFileBuilder::CumulativeObject, "lamp oil", 2000000, 1, 0 } });
    pWidget->traderObjectSelected(TAppearancesFileBuilder::PlainObject, 0);
    EXPECT_EQ(pWidget->amountPreselected(), 1);
    // More than the balance pays: nothing can be bought, the row stays with canBeTraded false.
    pWidget->traderObjectSelected(TAppearancesFileBuilder::CumulativeObject, 0);
    EXPECT_EQ(pWidget->amountPreselected(), 0);
    auto* pProxy = pWidget->traderInventoryProxyModel();
    EXPECT_EQ(pProxy->rowCount(), 2);
    // Row 1 is the oil, since the list starts out sorted by name.
    EXPECT_FALSE(pProxy->index(1, 0).data(zarno::gamewindow::TTraderInventoryModel::CanBeTradedRole).toBool());

    // Both amounts lie above what one trade may hold: of 250 single lanterns 100 are preselected,
    // of 12,000 stackable pieces of oil 10,000.
    m_pSession->pNPCTradeStorage->setPlayerGoods(
        { { TAppearancesFileBuilder::PlainObject, 250 }, { TAppearancesFileBuilder::CumulativeObject, 12000 } });
    pWidget->switchToSellItems();
    QCoreApplication::processEvents();
    // Changing the direction drops the selection, and 0 stands for none. The good therefore has to
    // be selected again before an amount is proposed.
    EXPECT_EQ(pWidget->selectedTypeId(), 0);
    pWidget->traderObjectSelected(TAppearancesFileBuilder::PlainObject, 0);
    EXPECT_EQ(pWidget->amountPreselected(), 100);
    pWidget->traderObjectSelected(TAppearancesFileBuilder::CumulativeObject, 0);
    EXPECT_EQ(pWidget->amountPreselected(), 10000);
}

// The amount slider runs linearly to 50 over its first half and reaches a tenth of the rest halfway through its
// second half; an amount the widget preselects moves the handle to its place on that scale.
TEST_F(NPCTradeControllerTest, TheAmountSliderPutsATenthOfTheLargeAmountsAtThreeQuarters)
{
    const auto pWidget = openWidget();
    offer({ { TAppearancesFileBuilder::CumulativeObject, "lamp oil", 20, 1, 0 } });
    // Owning 12,000 makes the trade limit of 10,000 the top of the slider, so the expected amounts
    // do not hang on the stock.
    m_pSession->pNPCTradeStorage->setPlayerGoods({ { TAppearancesFileBuilder::CumulativeObject, 12000 } });
    pWidget->switchToSellItems();
    QCoreApplication::processEvents();
    pWidget->traderObjectSelected(TAppearancesFileBuilder::CumulativeObject, 0);
    ASSERT_EQ(pWidget->amountPreselected(), 10000);
    auto* pSlider = pWidget->widgetQuickItem()->findChild<QQuickItem*>(QStringLiteral("amountSlider"));
    ASSERT_NE(pSlider, nullptr);
    // The view makes the good's row current a turn later; the slider's range is that row's.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSlider->property("maximumAmount").toInt() == 10000; }));

    // A quarter of the way is half of the linear part from 1 to 50: 1 + 49 * 0.5 = 25.5, which
    // becomes 26. Halfway gives 50, and the right end gives the whole 10,000.
    const struct
    {
        double position;
        int amount;
    } Rows[] = { { 0.25, 26 }, { 0.5, 50 }, { 0.75, 1000 }, { 1.0, 10000 } };
    for (const auto& Row : Rows) {
        pSlider->setProperty("value", Row.position);
        // Setting the value from code does not emit moved, which a slider sends only when the user
        // moves it, so the test emits it to have the amount taken over.
        ASSERT_TRUE(QMetaObject::invokeMethod(pSlider, "moved"));
        EXPECT_EQ(pWidget->amountPreselected(), Row.amount) << Row.position;
    }
    // The opposite direction: an amount set on the widget has to move the handle, and 50 sits at
    // the middle of the scale.
    pWidget->setAmountPreselected(50);
    EXPECT_NEAR(pSlider->property("value").toDouble(), 0.5, 1e-6);

    // Buying, one piece is proposed before the good's row is current: the handle still ends at the left.
    pWidget->switchToBuyItems();
    QCoreApplication::processEvents();
    pWidget->traderObjectSelected(TAppearancesFileBuilder::CumulativeObject, 0);
    ASSERT_EQ(pWidget->amountPreselected(), 1);
    // Waits until the slider has the good's own range. The balance pays for far more than one
    // piece at 20 gold, so the maximum then exceeds 1 and the amount 1 belongs at the left end.
    ASSERT_TRUE(QTest::qWaitFor([&] { return pSlider->property("maximumAmount").toInt() > 1; }));
    EXPECT_NEAR(pSlider->property("value").toDouble(), 0.0, 1e-6);
}

// At the widget's first size the amount slider's handle has most of the widget's width to travel, and stays on the
// slider's own line rather than reaching over the goods list.
TEST_F(NPCTradeControllerTest, TheAmountHandleTravelsMostOfTheWidgetsWidthOnItsOwnLine)
{
    const auto pWidget = openWidget();
    // The layouts settle on the frame's polish.
    QQuickItem* pItem = nullptr;
    ASSERT_NO_FATAL_FAILURE(showAtFirstSize(*pWidget, pItem));
    auto* pSlider = pItem->findChild<QQuickItem*>(QStringLiteral("amountSlider"));
    ASSERT_NE(pSlider, nullptr);
    const auto* pHandle = pSlider->property("handle").value<QQuickItem*>();
    ASSERT_NE(pHandle, nullptr);

    // The handle's left edge moves through the available width less the handle's own width, so a
    // wide handle shortens the way as much as a narrow slider does.
    const qreal Travel = pSlider->property("availableWidth").toReal() - pHandle->width();
    EXPECT_GE(Travel, 0.7 * pItem->width()) << "the handle travels " << Travel << " px";
    // The handle's y counts from the slider's top edge, so 0 to the slider's height is the
    // slider's own line.
    EXPECT_GE(pHandle->y(), 0.0);
    EXPECT_LE(pHandle->y() + pHandle->height(), pSlider->height());
}

// At the widget's first size the goods list shows one good whole and all but 5 px of the next (65 px of rows of 35),
// although the amount's slider has a line of its own: the price shares the balance's lines beside the selected good,
// and the amount's field takes the price's line. Each lies whole inside the widget, the price unelided.
TEST_F(NPCTradeControllerTest, AtItsFirstSizeTheGoodsListShowsOneGoodWholeAndMostOfTheNext)
{
    const auto pWidget = openWidget();
    offer({ { TAppearancesFileBuilder::PlainObject, "iron lantern", 10, 3, 0 },
        { TAppearancesFileBuilder::CumulativeObject, "lamp oil", 20, 1, 0 } });
    // Selects a good so that the price, the amount and the balance are measured with content in
    // them rather than as empty texts.
    pWidget->traderObjectSelected(TAppearancesFileBuilder::PlainObject, 0);
    QQuickItem* pItem = nullptr;
    ASSERT_NO_FATAL_FAILURE(showAtFirstSize(*pWidget, pItem));

    const auto* pList = pItem->findChild<QQuickItem*>(QStringLiteral("goodsList"));
    ASSERT_NE(pList, nullptr);
    EXPECT_GE(pList->height(), 65.0) << "the list is " << pList->height() << " px high";

    const QRectF Widget(0, 0, pItem->width(), pItem->height());
    for (const char* pName : { "amountField", "priceText", "balanceText" }) {
        const auto* pPart = pItem->findChild<QQuickItem*>(QString::fromLatin1(pName));
        ASSERT_NE(pPart, nullptr) << pName;
        // The parts may be nested in other items, so their rectangles are mapped into the widget's
        // coordinates before they are compared with its bounds.
        const QRectF Part = pItem->mapRectFromItem(pPart, QRectF(0, 0, pPart->width(), pPart->height()));
        EXPECT_TRUE(Widget.contains(Part))
            << pName << " lies at " << Part.x() << ", " << Part.y() << " (" << Part.width() << " x " << Part.height()
            << ") in the widget of " << pItem->width() << " x " << pItem->height();
        // Only the balance may be elided: a rich character's is cut short beside the selected good, and its tooltip
        // gives it whole.
        EXPECT_TRUE(pPart->objectName() == QLatin1String("balanceText") || !pPart->property("truncated").toBool())
            << pName << " is elided";
    }
    const auto* pField = pItem->findChild<QQuickItem*>(QStringLiteral("amountField"));
    // Buying preselects one piece, and the field has to show it without an edit. The loop above
    // has already made sure that the field exists.
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("1"));
}

// Given the large-trade question open, when the player closes the trade, the session changes or NO answers it, then
// the question is gone and a YES that still arrives trades nothing.
TEST_F(NPCTradeControllerTest, ALargeTradeQuestionClosesWithTheTradeAndItsSessionAndALateYesTradesNothing)
{
    const auto pWidget = openWidget();
    auto* pDialog = pWidget->largeTradeConfirmationDialog();
    // A second session that serves only as a different one to bind to, so it is given no trade.
    const auto pNext = std::make_shared<gamewindowtest::TWidgetTestSession>();
    const std::pair<const char*, std::function<void()>> Closers[] = {
        { "the trade closes", [&] { pWidget->onRequestClose(); } },
        { "another session", [&] { pWidget->connectToGameSession(pNext); } },
        { "NO", [&] { pDialog->onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::NO, false); } },
    };
    for (const auto& Closer : Closers) {
        // Each round starts afresh: an earlier closer may have closed the trade or left the widget
        // on the other session, so the widget is bound again and gets a new offer.
        pWidget->connectToGameSession(m_pSession);
        offer({ { TAppearancesFileBuilder::CumulativeObject, "lamp oil", 2, 0, 0 } });
        pWidget->traderObjectSelected(TAppearancesFileBuilder::CumulativeObject, 0);
        // 150 pieces lie above the limit of 100, so this opens the question instead of buying.
        pWidget->buyOrSellSelectedGoods(150);
        ASSERT_NE(pDialog->dialogItem(), nullptr) << Closer.first;
        Closer.second();
        EXPECT_EQ(pDialog->dialogItem(), nullptr) << Closer.first;
        // Stands for an answer already on its way when the question closed. It goes to the
        // dialog's controller, which outlives the dialog's item and is the same one in all the
        // rounds.
        pDialog->onDialogButtonClicked(zarno::gamewindow::TMessageDialogButton::YES, false);
        // The vector is not cleared between rounds, so a purchase caused by an earlier round would
        // show here as well.
        EXPECT_TRUE(m_Bought.empty()) << Closer.first;
    }
}

// The place a sell list of the same goods keeps through an update is given back by the update's own reselection, also
// while nothing is selected: the player's next click does not take the list back to where it stood at the update.
TEST_F(NPCTradeControllerTest, AfterASellListUpdateTheNextClickLeavesTheListWhereThePlayerIs)
{
    const auto pWidget = openWidget();
    // Eight goods at 35 px a row make 280 px of content, so at the widget's first size the list
    // can be scrolled to the positions used below.
    const quint32 Types[] = { TAppearancesFileBuilder::PlainObject, TAppearancesFileBuilder::CumulativeObject,
        TAppearancesFileBuilder::ContainerObject, TAppearancesFileBuilder::ShowOffSocketObject,
        TAppearancesFileBuilder::UpgradeableObject, TAppearancesFileBuilder::WearoutObject,
        TAppearancesFileBuilder::ExpireObject, TAppearancesFileBuilder::HangableObject };
    offer({ { Types[0], "amber lantern", 5, 2, 0 }, { Types[1], "birch resin", 5, 2, 0 },
        { Types[2], "cedar chest", 5, 2, 0 }, { Types[3], "dune socket", 5, 2, 0 },
        { Types[4], "ember blade", 5, 2, 0 }, { Types[5], "fern cloak", 5, 2, 0 }, { Types[6], "glow candle", 5, 2, 0 },
        { Types[7], "heron banner", 5, 2, 0 } });
    // The rebuild and the view's reselection each wait a turn of the event loop.
    const auto ownEach = [this, &Types](quint16 Count) {
        std::map<quint16, quint16> Goods;
        for (const quint32 Type : Types) {
            // The storage keys the player's goods by 16-bit type, hence the narrowing.
            Goods[static_cast<quint16>(Type)] = Count;
        }
        m_pSession->pNPCTradeStorage->setPlayerGoods(Goods);
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
    };
    // The first call owns 3 of each and the later one 4. The goods stay the same and only the
    // counts differ, which is the kind of update that keeps the list's place.
    ownEach(3);
    pWidget->switchToSellItems();
    QCoreApplication::processEvents();
    QQuickItem* pItem = nullptr;
    ASSERT_NO_FATAL_FAILURE(showAtFirstSize(*pWidget, pItem));
    QQuickItem* pList = pItem->findChild<QQuickItem*>(QStringLiteral("goodsList"));
    ASSERT_NE(pList, nullptr);
    ASSERT_EQ(pList->property("count").toInt(), 8);
    // Makes sure that nothing is selected, since that is the case in which the kept place could
    // stay pending.
    ASSERT_EQ(pWidget->selectedTypeId(), 0);

    // The list stands at 100 when the update comes, then the player scrolls to 30 and clicks. If
    // the update had not given back its kept place by then, the click would return the list to
    // 100.
    pList->setProperty("contentY", 100);
    ownEach(4);
    pList->setProperty("contentY", 30);
    pWidget->traderObjectSelected(static_cast<int>(Types[2]), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(pList->property("contentY").toReal(), 30.0);
}

// The amount field shows the amount the widget keeps after every edit: one above the maximum shows the maximum, an
// emptied field the amount kept before.
TEST_F(NPCTradeControllerTest, TheAmountFieldShowsTheAmountKeptAfterAnEdit)
{
    const auto pWidget = openWidget();
    offer({ { TAppearancesFileBuilder::PlainObject, "iron lantern", 10, 3, 0 } });
    // Owning 20 lanterns sets the maximum for the edits below.
    m_pSession->pNPCTradeStorage->setPlayerGoods({ { TAppearancesFileBuilder::PlainObject, 20 } });
    pWidget->switchToSellItems();
    QCoreApplication::processEvents();
    pWidget->traderObjectSelected(TAppearancesFileBuilder::PlainObject, 0);
    ASSERT_EQ(pWidget->amountPreselected(), 20);
    QQuickItem* pItem = nullptr;
    ASSERT_NO_FATAL_FAILURE(showAtFirstSize(*pWidget, pItem));
    QQuickItem* pField = pItem->findChild<QQuickItem*>(QStringLiteral("amountField"));
    ASSERT_NE(pField, nullptr);
    m_Window.requestActivate();
    // Key events reach the field only in an active window, so the test stops here if the window
    // does not become active.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_Window));

    // The edits run in this order because each starts from the amount kept before: 50 is cut to
    // 20, 7 is taken, an empty field goes back to that 7, and 35 is cut to 20 again.
    const struct
    {
        const char* typed;
        int kept;
    } Edits[] = { { "50", 20 }, { "7", 7 }, { "", 7 }, { "35", 20 } };
    for (const auto& Edit : Edits) {
        pField->forceActiveFocus();
        // With the whole text selected, typing replaces the old amount; otherwise "7" after "20"
        // would be added to it.
        ASSERT_TRUE(QMetaObject::invokeMethod(pField, "selectAll"));
        testsupport::typeIntoWindow(m_Window, QString::fromLatin1(Edit.typed));
        // Typing an empty string presses no key and leaves the old text in place, so Delete is
        // what empties the field.
        if (*Edit.typed == '\0') {
            QTest::keyClick(&m_Window, Qt::Key_Delete);
        }
        QTest::keyClick(&m_Window, Qt::Key_Return);
        EXPECT_EQ(pWidget->amountPreselected(), Edit.kept) << Edit.typed;
        EXPECT_EQ(pField->property("text").toString(), QString::number(Edit.kept)) << Edit.typed;
    }
    // Emptied and left for another control.
    pField->forceActiveFocus();
    ASSERT_TRUE(QMetaObject::invokeMethod(pField, "selectAll"));
    QTest::keyClick(&m_Window, Qt::Key_Delete);
    QQuickItem* pList = pItem->findChild<QQuickItem*>(QStringLiteral("goodsList"));
    ASSERT_NE(pList, nullptr);
    // Here the edit ends by losing the focus rather than by Return. The amount kept last is the 20
    // from the final edit.
    pList->forceActiveFocus();
    ASSERT_FALSE(pField->hasActiveFocus());
    EXPECT_EQ(pField->property("text").toString(), QStringLiteral("20"));
}

// Above 100 pieces the player is asked first, unless that question is turned off.
TEST_F(NPCTradeControllerTest, LargeTradesAreConfirmedFirst)
{
    const auto pWidget = openWidget();
    offer({ { TAppearancesFileBuilder::CumulativeObject, "lamp oil", 2, 0, 0 } });
    pWidget->traderObjectSelected(TAppearancesFileBuilder::CumulativeObject, 0);
    // 0 and 10,001 fall outside the 1 to 10,000 pieces one trade may hold and buy nothing. 101 is
    // the smallest amount that opens the question.
    for (const int Amount : { 0, 10001, 101 }) {
        pWidget->buyOrSellSelectedGoods(Amount);
    }
    EXPECT_TRUE(m_Bought.empty());
    auto* pDialog = pWidget->largeTradeConfirmationDialog()->dialogItem();
    ASSERT_NE(pDialog, nullptr);
    // The fixture's translator does not know this text, so the dialog shows the key itself.
    EXPECT_EQ(pDialog->property("checkBoxText").toString(), QStringLiteral("confirmation_do_not_show_again"));
    EXPECT_FALSE(pDialog->property("checkBoxIsChecked").toBool());

    // The limit is exclusive: exactly 100 pieces are bought at once, even though the question for
    // 101 is still open.
    pWidget->buyOrSellSelectedGoods(100);
    ASSERT_EQ(m_Bought.size(), 1u);
    EXPECT_EQ(m_Bought[0].amount(), 100u);

    QSignalSpy OptionsChanged(m_pSession->pSidebarOptions.get(), &zarno::config::TSidebarOptions::npcTradeOptionsChanged);
    // Records the option as it stands at the moment each purchase is sent, which shows the order
    // of the two steps.
    std::vector<bool> OptionWhenBought;
    QObject::connect(m_pSession->pNPCTradeHandler.get(), &TNPCTradeProtocolMessageHandler::sendBuyObject,
        [this, &OptionWhenBought](const auto&) {
            OptionWhenBought.push_back(m_pSession->pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning);
        });
    pWidget->buyOrSellSelectedGoods(150);
    // True stands for the ticked "do not show again" box.
    pWidget->onLargeTradeConfirmed(true);
    ASSERT_EQ(m_Bought.size(), 2u);
    EXPECT_EQ(m_Bought[1].amount(), 150u);
    // The purchase goes out first and the option is stored after it, so the option still reads
    // false while the message is sent.
    EXPECT_EQ(OptionWhenBought, std::vector<bool> { false });
    EXPECT_TRUE(m_pSession->pSidebarOptions->getNpcTradeOptions().allowLargeTradesWithoutWarning);
    // One confirmation changes the options once, counted from the spy's creation just before it.
    EXPECT_EQ(OptionsChanged.count(), 1);
    // From now on it trades at once.
    pWidget->buyOrSellSelectedGoods(500);
    EXPECT_EQ(m_Bought.size(), 3u);
}

TEST_F(NPCTradeControllerTest, PricesCountTheShoppingBagsInSixtyFourBits)
{
    struct TCase
    {
        const char* Name;
        quint64 Amount;
        quint32 UnitPrice;
        bool Stackable;
        bool Bags;
        quint64 Expected;
    };
    // A bag costs 20 gold and holds 20 slots. 150 single pieces need 8 bags, so 1500 + 160 = 1660,
    // while stacks of 100 need 2 slots and one bag, so 1520. The last two cases exceed
    // 4,294,967,295, where a 32-bit product would wrap; 10,000 stacked pieces fill 100 slots and
    // so 5 bags.
    const TCase Cases[] {
        { "150 single pieces need 8 bags", 150, 10, false, true, 1660 },
        { "150 stackable pieces fill 2 slots of one bag", 150, 10, true, true, 1520 },
        { "without bags", 150, 10, false, false, 1500 },
        { "100 pieces at 50,000,000", 100, 50000000, false, false, 5000000000ULL },
        { "the largest trade", 10000, 4294967295U, true, true, 42949672950000ULL + 5 * 20 },
    };
    for (const TCase& Case : Cases) {
        // The price is computed by a static function, so the table needs no widget or offer.
        EXPECT_EQ(TNPCTradeController::tradePriceOf(Case.Amount, Case.UnitPrice, Case.Stackable, Case.Bags), Case.Expected)
            << Case.Name;
    }

    const auto pWidget = openWidget();
    changeOptions([](auto& Options) { Options.purchaseShoppingBagWhenBuying = true; });
    offer({ { TAppearancesFileBuilder::CumulativeObject, "lamp oil", 10, 0, 0 } });
    pWidget->traderObjectSelected(TAppearancesFileBuilder::CumulativeObject, 0);
    pWidget->setAmountPreselected(150);
    // The same sum as the second case, now through the option, the selection and the amount. Only
    // the part before the character 0x9c is compared, so what follows the number does not matter.
    EXPECT_EQ(pWidget->buyOrSellPrice().section(QChar(0x9c), 0, 0), QStringLiteral("1,520"));
}

TEST_F(NPCTradeControllerTest, BalancesReadAsEnglishNumbers)
{
    const auto pWidget = openWidget();
    m_pSession->pPlayerData->setBankGoldBalance(1234567);
    m_pSession->pPlayerData->setInventoryGoldBalance(80);
    EXPECT_EQ(pWidget->bankBalance(), QStringLiteral("1,234,567"));
    EXPECT_EQ(pWidget->inventoryBalance(), QStringLiteral("80"));
    // The total adds both balances: 1,234,567 + 80 = 1,234,647.
    EXPECT_EQ(pWidget->totalBalance().section(QChar(0x9c), 0, 0), QStringLiteral("1,234,647"));
    EXPECT_TRUE(pWidget->currencyIsGold());
    EXPECT_EQ(pWidget->currencyTypeId(), static_cast<int>(TAppearancesFileBuilder::GoldCoin));

    // A widget that was not bound to a session must still answer: balances read as a dash, the
    // direction is buying, and the currency does not count as gold.
    TNPCTradeController Unbound(m_Window.contentItem(), &m_Engine, m_pEventFilterManager, nullptr);
    EXPECT_EQ(Unbound.bankBalance(), QStringLiteral("-"));
    EXPECT_EQ(Unbound.inventoryBalance(), QStringLiteral("-"));
    EXPECT_TRUE(Unbound.npcIsBuying());
    EXPECT_FALSE(Unbound.currencyIsGold());
    EXPECT_FALSE(Unbound.showNameFilter());
    QSignalSpy Selection(&Unbound, &TNPCTradeController::selectedTypeIdChanged);
    Unbound.switchToSellItems();
    // Without a session the switch of direction must not report a changed selection.
    EXPECT_EQ(Selection.count(), 0);
}

TEST_F(NPCTradeControllerTest, AQuestFlagCurrencyShowsItsNameAndBalance)
{
    const auto pWidget = openWidget();
    zarno::protobuf::protocol::GameserverMessageNPCOffer Message;
    Message.set_npc_name("Mirela Quillon");
    auto& Good = *Message.add_offers();
    Good.mutable_object()->set_id(TAppearancesFileBuilder::PlainObject);
    Good.set_name("iron lantern");
    Good.set_buy_price(3);
    // Naming a currency is what sets this offer apart from those built by offer(): the widget then
    // reports type 0, so no coin object, and shows the name.
    Message.set_currency_name("Moonshards");
    m_pSession->pNPCTradeHandler->handleNPCOfferMessage(Message);
    m_pSession->pNPCTradeStorage->setQuestFlagCurrencyBalance(10);
    QCoreApplication::processEvents();
    EXPECT_EQ(pWidget->currencyTypeId(), 0);
    EXPECT_EQ(pWidget->currencyName(), QStringLiteral("Moonshards"));
    EXPECT_FALSE(pWidget->currencyIsGold());
    // Only the 10 shards count; the 1,000,000 gold given by the fixture stay out of the total.
    EXPECT_EQ(pWidget->totalBalance().section(QChar(0x9c), 0, 0), QStringLiteral("10"));
    // Ten shards buy three lanterns.
    pWidget->traderObjectSelected(TAppearancesFileBuilder::PlainObject, 0);
    EXPECT_EQ(pWidget->traderInventoryProxyModel()->index(0, 0)
                  .data(zarno::gamewindow::TTraderInventoryModel::MaximumTradeAmountRole)
                  .toInt(),
        3);
}

TEST_F(NPCTradeControllerTest, TheMenuOffersTheSortAndTheOptionsOfTheDirection)
{
    const auto pWidget = openWidget();
    offer({ { TAppearancesFileBuilder::PlainObject, "iron lantern", 10, 3, 0 } });
    // Type 0 opens the menu without a good under the pointer, so the look entry is absent and the
    // sort entries come first.
    pWidget->contextMenuForObject(0, 0);
    EXPECT_EQ(menuTexts(),
        QStringList({ "npc_trade_sort_name", "npc_trade_sort_price", "npc_trade_sort_weight", "-",
            "npc_trade_buy_backpacks", "npc_trade_ignore_capacity", "-", "npc_trade_show_name_filter",
            "npc_trade_allow_large_trades_without_warning_context_menue" }));
    EXPECT_TRUE(m_pMenu->entries().at(0)->checked());
    // Emitting the entry's signal stands in for a click. Index 2 is the sort by weight, and the
    // stored field number is 2 as well.
    Q_EMIT m_pMenu->entries().at(2)->triggered();
    EXPECT_EQ(m_pSession->pSidebarOptions->getNpcTradeOptions().sortFieldWhenBuying, 2);

    pWidget->switchToSellItems();
    QCoreApplication::processEvents();
    // With a good given, the look entry leads the menu. Selling also swaps the buying options for
    // its own and adds the sort by amount.
    pWidget->contextMenuForObject(TAppearancesFileBuilder::PlainObject, 0);
    const QStringList Texts = menuTexts();
    EXPECT_EQ(Texts.mid(0, 1), QStringList({ "context_look" }));
    EXPECT_TRUE(Texts.contains("npc_trade_sort_amount"));
    EXPECT_TRUE(Texts.contains("npc_trade_sell_equipped"));
    EXPECT_FALSE(Texts.contains("npc_trade_buy_backpacks"));
    // Looked up by its text because the test does not fix the order of the selling menu.
    auto* pSellEquipped = gamewindowtest::menuEntryReading(*m_pMenu, QStringLiteral("npc_trade_sell_equipped"));
    ASSERT_NE(pSellEquipped, nullptr);
    Q_EMIT pSellEquipped->triggered();
    EXPECT_TRUE(m_pSession->pSidebarOptions->getNpcTradeOptions().allowSellingEquippedItems);
}
