/*
 * Drives the store dialog controller from both ends: the tests write offers, balances, history and
 * details into a storage, or emit the handler's signals, and then read back what the controller,
 * its child dialogs and the loaded QML show. Requests going out end up as lines in the recording
 * handler, and game actions are collected in m_Published, so expectations compare texts and lists.
 * Time comes from a manual clock and from ending the dwell by hand, so the two seconds of a view
 * are not waited for. Opening the dialog writes a request line itself, which is why several tests
 * clear the list after showPotions().
 */
#include "TRecordingStoreHandler.h"
#include "TStoreDialogsFixture.h"

#include "config/TClientOptions.h"
#include "gamewindow/shell/TGenericEnterTextDialogController.h"
#include "gamewindow/shell/TMessageDialogController.h"
#include "gamewindow/store/THirelingConfigurationDialogController.h"
#include "gamewindow/store/TMarketCoinTransactionDetailsDialogController.h"
#include "gamewindow/store/TStoreAndResourceBalanceHelperController.h"
#include "gamewindow/store/TStoreDialogController.h"
#include "gamewindow/store/TStorePurchaseConfirmationDialogController.h"
#include "gamewindow/store/TStorePurchaseSuccessDialogController.h"
#include "gamewindow/store/TTransferCreditsDialogController.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/IGameAction.h"
#include "gameactions/actions/chat/TGameActionAddTextMessage.h"
#include "player/TPlayerData.h"
#include "qmlcomponents/QuickItemSearch.h"
#include "shared/net/QmlNetworkPictures.h"
#include "store/TDynamicallyLoadedImageManager.h"
#include "store/TQmlStoreOffer.h"
#include "store/TStoreStorage.h"
#include "store/TStoreTransactionHistory.h"
#include "support/PointerMoves.h"
#include "support/TManualClock.h"
#include "support/TooltipRest.h"
#include "support/WindowTyping.h"

#include <QDateTime>
#include <QQmlContext>
#include <QTest>
#include <QQuickItem>

#include <iterator>
#include <memory>
#include <optional>
#include <vector>

namespace {

using storedialogstest::TRecordingStoreHandler;
using storedialogstest::TStoreDialogsFixture;
using zarno::gamewindow::TStoreDialogController;

// An offer of one or more quantities, each of 250 coins; the first identifier names the offer.
zarno::store::TStoreOffer storeOffer(const QString& Name, std::vector<zarno::store::TOfferID> Ids,
    bool NeedsConfiguration = false)
{
    zarno::store::TStoreOffer Offer;
    Offer.name = Name;
    for (const auto Id : Ids) {
        zarno::store::TStoreOfferQuantityConfiguration Quantity;
        Quantity.offerId = Id;
        // Several ids give quantities from their last digit: 11, 12 and 13 become 5, 10 and 15. A
        // single id is a quantity of 1 whatever its digits, so 21 is one flask.
        Quantity.quantity = Ids.size() > 1 ? 5 * static_cast<quint32>(Id % 10) : 1;
        Quantity.price = 250;
        Quantity.basePrice = 250;
        Offer.quantities.push_back(Quantity);
    }
    Offer.needsUserConfiguration = NeedsConfiguration;
    return Offer;
}

// A flask on sale for 200 of its 250 coins, the sale ending in three days and ten minutes.
zarno::store::TStoreOffer flaskOnSale()
{
    // One id makes exactly one quantity, so front() below is valid.
    auto Offer = storeOffer("Moss Flask", { 21 });
    auto& Quantity = Offer.quantities.front();
    Quantity.price = 200;
    Quantity.highlightState = 2;
    // The ten minutes are slack: while the test runs, the sale still has more than three full days
    // left, and the tooltip's "3d" does not depend on how long the setup took.
    Quantity.saleEnd = static_cast<quint32>(QDateTime::currentSecsSinceEpoch() + 3 * 86400 + 600);
    return Offer;
}

// Wires the balance helper and the store controller to one session that carries the recording
// handler and the storage. The session, the QML engine and the window come from the base fixture,
// which is built first and destroyed last.
class StoreDialogTest : public TStoreDialogsFixture
{
protected:
    StoreDialogTest()
    {
        // The session holds its handler and storage before a controller is connected to it, so
        // connecting finds both in place.
        m_pSession->pStoreHandler = m_pHandler;
        m_pSession->pStore = m_pStorage;
        // The QML looks the helper up by this name in the root context, so it is set before a test
        // opens the dialog. The engine does not take ownership: m_Balance remains a member of the
        // fixture.
        m_Engine.rootContext()->setContextProperty(QStringLiteral("storeAndResourceBalanceHelper"), &m_Balance);
        m_Balance.connectToGameSession(m_pSession);
        // Starting away from zero separates a duration from a plain clock reading: a dialog closed
        // at 5500 ms has been open for 4500 ms, which reports 4 s, while the bare reading would
        // give 5 s.
        m_pClock->setMilliseconds(1000);
        m_Store.connectToGameSession(m_pSession);
        // The shared pointer is kept, so a test can still examine an action after the signal has
        // returned.
        QObject::connect(&m_Store, &TStoreDialogController::publishGameAction, &m_Store,
            [this](std::shared_ptr<zarno::input::IGameAction> pAction) { m_Published.push_back(std::move(pAction)); });
    }
    ~StoreDialogTest() override
    {
        // The controllers leave the session in the destructor's body, while the members they use
        // are still alive, and in the reverse order of connecting.
        m_Store.connectToGameSession(nullptr);
        m_Balance.connectToGameSession(nullptr);
        // The banners' base is process-wide.
        shared::setQmlNetworkPictureBase(QUrl());
    }

    // The potions category with a lantern of three quantities, a flask and a ferry ticket that needs a name.
    void showPotions()
    {
        zarno::store::TStoreCategory Potions;
        Potions.name = "Potions";
        m_pStorage->addCategory(Potions, QString());
        // The third argument is the id of the offer to preselect, 0 for none, and the fourth the
        // sort order, here by name. The three names are already in alphabetical order, so the
        // indices are 0 for the lantern, 1 for the flask and 2 for the name change.
        m_pStorage->setCategoryOffers("Potions",
            { storeOffer("Ferryman's Lantern", { 11, 12, 13 }), storeOffer("Moss Flask", { 21 }),
                storeOffer("Name Change", { 31 }, true) },
            0, 2);
        // The dialog opens through the handler's signal, as in the tests that emit it themselves.
        // This adds "dialog open" to the recorded requests.
        Q_EMIT m_pHandler->requestOpenStoreDialog();
    }
    QString notice() const
    {
        // Without an open notice the result is an empty string, so a comparison with an expected
        // text fails instead of dereferencing null. Comparing with qtTrId() holds with or without
        // a loaded translation, since an unknown id comes back as itself.
        const auto* pItem = m_Store.noticeDialog().dialogItem();
        return pItem ? pItem->property("message").toString() : QString();
    }
    // Lets the dwell on an offer end.
    void dwell() { QMetaObject::invokeMethod(&m_Store, "onViewEventTimeoutElapsed"); }

    // Members are initialised in the order they are declared: the handler takes the storage, and
    // the controller takes the images, the options and the clock. Moving m_Store or m_pHandler
    // above what they use would hand them objects that do not exist yet.
    std::shared_ptr<zarno::store::TStoreStorage> m_pStorage = std::make_shared<zarno::store::TStoreStorage>();
    std::shared_ptr<TRecordingStoreHandler> m_pHandler = std::make_shared<TRecordingStoreHandler>(m_pStorage);
    std::shared_ptr<testsupport::TManualClock> m_pClock = std::make_shared<testsupport::TManualClock>();
    std::shared_ptr<zarno::config::TClientOptions> m_pOptions = std::make_shared<zarno::config::TClientOptions>();
    std::shared_ptr<zarno::store::TDynamicallyLoadedImageManager> m_pImages
        = std::make_shared<zarno::store::TDynamicallyLoadedImageManager>(nullptr, nullptr, nullptr);
    zarno::gamewindow::TStoreAndResourceBalanceHelperController m_Balance { nullptr };
    TStoreDialogController m_Store { m_pImages, m_pOptions, &m_Engine, placeholder(), m_pClock };
    std::vector<std::shared_ptr<zarno::input::IGameAction>> m_Published;
};

// Shown at 1000 ms, opened again at 3500 and closed at 5500: 4500 ms, cut to 4 s. Had the second
// opening restarted the count, the report would say 2 s.
TEST_F(StoreDialogTest, TheTimeOpenIsCountedFromTheFirstShowAndReportedOnce)
{
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    ASSERT_NE(m_Store.dialogItem(), nullptr);
    // The base URL of the item's context tells which QML file the dialog was created from.
    EXPECT_EQ(qmlContext(m_Store.dialogItem())->baseUrl().toString(), "qrc:/qml/StoreDialog.qml");
    m_pClock->advanceMilliseconds(2500);
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    m_pClock->advanceMilliseconds(2000);
    m_Store.requestClose();
    // Closing again still tells the handler that the dialog is closed, but reports no second
    // duration.
    m_Store.requestClose();
    EXPECT_EQ(m_pHandler->requests.join(" | "), "dialog open | dialog open | closed after 4 s | dialog closed | dialog closed");
    EXPECT_EQ(m_pStorage->sortOrder(), 1) << "closing returns to popularity";
}

TEST_F(StoreDialogTest, BannersWrapBothWaysAndNoneDoNothing)
{
    // With no banners there is nothing to wrap around: stepping either way leaves the index at -1.
    m_Store.getNextFeaturedOffer();
    m_Store.getPreviousFeaturedOffer();
    EXPECT_EQ(m_Store.featuredOfferIndex(), -1);

    // The server's base address ends with a slash: the banner's name follows one more.
    Q_EMIT m_pHandler->storeImageBaseUrlChanged(QUrl("https://images.example/store/"));
    // The second argument is the time per banner in seconds; the controller hands it to the page
    // in milliseconds, so 4 becomes 4000.
    m_pStorage->setHomePage({ { "a.png", {} }, { "b.png", {} }, { "c.png", {} } }, 4, {}, 0);
    EXPECT_EQ(m_Store.featuredOffers().front(), "https://images.example/store//a.png");
    // The page's images fetch the banners, and the QML engine fetches nothing but what lies below that base.
    EXPECT_TRUE(shared::isQmlNetworkPictureAddress(QUrl(m_Store.featuredOffers().front())));
    // Same host but outside the /store/ path: sharing the host is not enough to be fetched.
    EXPECT_FALSE(shared::isQmlNetworkPictureAddress(QUrl("https://images.example/other.png")));
    EXPECT_EQ(m_Store.displayTimePerFeature(), 4000);
    // Which banner is current at the start is not assumed. Stepping forward wraps through the
    // three, so the loop arrives at the last one, index 2, from any of them; from there one step
    // on gives 0 and one step back gives 2 again.
    while (m_Store.featuredOfferIndex() != 2) {
        m_Store.getNextFeaturedOffer();
    }
    m_Store.getNextFeaturedOffer();
    EXPECT_EQ(m_Store.featuredOfferIndex(), 0);
    m_Store.getPreviousFeaturedOffer();
    EXPECT_EQ(m_Store.featuredOfferIndex(), 2);
}

TEST_F(StoreDialogTest, AViewIsReportedAfterTwoSecondsOnAnOfferOncePerQuantityAndNeverOnTheHomePage)
{
    showPotions();
    ASSERT_EQ(m_Store.availableOffers().size(), 3);
    // No offer was preselected, so the first is selected, and that selection already starts the
    // dwell timer.
    EXPECT_EQ(m_Store.selectedOfferIndex(), 0);
    EXPECT_TRUE(m_Store.viewEventTimer().isActive());
    EXPECT_EQ(m_Store.viewEventTimer().interval(), 2000);

    // Another offer within the two seconds: the first is not reported.
    m_Store.setSelectedOfferIndex(1);
    EXPECT_TRUE(m_pHandler->requestsStartingWith("viewed").isEmpty());
    // Going back to the lantern begins a new dwell on it; the flask was left before its own had
    // ended, so it does not appear in the list below.
    m_Store.setSelectedOfferIndex(0);
    // Runs the slot the timer would trigger, looked up by its name as a string, so renaming the
    // slot would leave the call without effect rather than break the build. The second call shows
    // that the three quantities already reported are not reported again.
    dwell();
    dwell();
    EXPECT_EQ(m_pHandler->requestsStartingWith("viewed").join(" | "), "viewed 11 | viewed 12 | viewed 13");

    m_pHandler->requests.clear();
    // A new home page moves the open dialog to "Home". It lists an offer too, so the empty result
    // afterwards comes from the page and not from a lack of offers.
    m_pStorage->setHomePage({}, 0, { storeOffer("Moss Flask", { 21 }) }, 0);
    EXPECT_EQ(m_Store.selectedCategoryName(), "Home");
    dwell();
    EXPECT_TRUE(m_pHandler->requestsStartingWith("viewed").isEmpty());
}

TEST_F(StoreDialogTest, APreselectedOfferThatMatchesNothingSelectsTheFirst)
{
    showPotions();
    // Selecting the last offer first makes the next check tell something: index 0 can then only
    // come from the new list, not from a selection left where it was.
    m_Store.setSelectedOfferIndex(2);
    // By name: the flask of amber, then the lantern.
    m_pStorage->setCategoryOffers("Potions", { storeOffer("Lantern", { 11 }), storeOffer("Amber Flask", { 21 }) }, 99, 2);
    EXPECT_EQ(m_Store.selectedOfferIndex(), 0);
    // Id 11 is the lantern, given first but second by name, so the expected index is 1: the
    // preselection is looked up in the sorted list.
    m_pStorage->setCategoryOffers("Potions", { storeOffer("Lantern", { 11 }), storeOffer("Amber Flask", { 21 }) }, 11, 2);
    EXPECT_EQ(m_Store.selectedOfferIndex(), 1);
}

TEST_F(StoreDialogTest, WithoutConfirmationABuyOrdersAtOnceAndSaysSo)
{
    m_pOptions->setBoolOption(zarno::config::storeAskBeforeBuyingProducts, false);
    showPotions();
    // Drops the line written by opening the dialog, so the comparison below sees just what buying
    // causes.
    m_pHandler->requests.clear();
    // The selected offer is still the lantern at index 0, yet the view reported is that of the
    // bought flask, and it comes before the order.
    m_Store.buyOffer(21);
    EXPECT_EQ(m_pHandler->requests.join(" | "), "viewed 21 | buy 21")
        << "the view is reported with the order when the dwell had not ended";
    EXPECT_EQ(notice(), qtTrId("store_processing_order"));
    // Buying without confirmation leaves the option as it was; in the next test it is the
    // confirmation that switches it on.
    EXPECT_FALSE(m_pOptions->getBoolOption(zarno::config::storeAskBeforeBuyingProducts));
    // The bought id stays noted as the offer to preselect.
    EXPECT_EQ(m_Store.pendingPreselectedOffer(), 21u);
}

TEST_F(StoreDialogTest, AnOfferThatNeedsANameOrdersFirstAndThenSendsTheNameItsConfirmationTurnsAskingOn)
{
    m_pOptions->setBoolOption(zarno::config::storeAskBeforeBuyingProducts, false);
    showPotions();
    m_pHandler->requests.clear();
    // The first order goes out without a name and without a "viewed" line, and the notice speaks
    // of configuring rather than processing.
    m_Store.buyOffer(31);
    EXPECT_EQ(m_pHandler->requests.join(" | "), "buy 31");
    EXPECT_EQ(notice(), qtTrId("store_configuring_order"));

    // Plays the server's answer asking for the name. It closes the notice and puts the name dialog
    // in its place.
    Q_EMIT m_pHandler->requestCharacterNameChangeInputDialog(31);
    EXPECT_EQ(m_Store.noticeDialog().dialogItem(), nullptr);
    ASSERT_NE(m_Store.newNameDialog().dialogItem(), nullptr);
    m_Store.newNameDialog().onOkClicked("Mira Quellstone");
    auto& Confirmation = m_Store.confirmationDialog();
    ASSERT_NE(Confirmation.dialogItem(), nullptr);
    // Asking is switched off, yet a name change is confirmed all the same, here without the
    // checkbox.
    EXPECT_FALSE(Confirmation.showAskAgainCheckbox());
    // The argument is the answer to asking again: true turns the option on, although the checkbox
    // was not shown.
    Confirmation.purchaseRequested(true);
    // The filter takes both orders, since "buy name" starts with "buy" too, and leaves out views
    // and dialog lines.
    EXPECT_EQ(m_pHandler->requestsStartingWith("buy").join(" | "), "buy 31 | buy name 31 Mira Quellstone");
    EXPECT_TRUE(m_pOptions->getBoolOption(zarno::config::storeAskBeforeBuyingProducts));
}

TEST_F(StoreDialogTest, ASuccessInAFightIsOneChatLineAndNoDialog)
{
    // The option stays off for the whole test. Just the player's states change between the two
    // halves, so they decide between chat line and dialog.
    m_pOptions->setBoolOption(zarno::config::gameWindowShowStoreMessages, false);
    m_pSession->pPlayer->setPlayerStates({ 7 });
    Q_EMIT m_pHandler->requestPurchaseSuccessNotification("  Bought the lantern.  ");
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->type(), zarno::input::GAMEACTION_AddSystemTextMessage);
    // The type number alone does not give access to the text; the cast also proves that the
    // published object is of the class that carries it.
    const auto* pLine = dynamic_cast<const zarno::input::TGameActionAddTextMessage*>(m_Published[0].get());
    ASSERT_NE(pLine, nullptr);
    // The spaces around the message are trimmed before it is published.
    EXPECT_EQ(pLine->text(), "Bought the lantern.");
    EXPECT_EQ(m_Store.successDialog().dialogItem(), nullptr);

    // Without the state the same kind of message opens the dialog, even with the option still off.
    m_pSession->pPlayer->setPlayerStates({});
    Q_EMIT m_pHandler->requestPurchaseSuccessNotification("Bought the flask.");
    ASSERT_NE(m_Store.successDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Store.successDialog().message(), "Bought the flask.");
}

TEST_F(StoreDialogTest, ExactlyOnePacketOfTransferableCoinsOpensTheTransfer)
{
    m_pStorage->setCreditPacketSize(250);
    // The second figure is the transferable part. With 249 of them the transfer is refused one
    // coin short of a packet, though the first figure, 900, would cover several.
    m_pStorage->setBalance({ 900, 249, 0, true });
    m_Store.requestTransferCredits();
    EXPECT_EQ(m_Store.transferDialog().dialogItem(), nullptr);
    EXPECT_EQ(notice(), qtTrId("store_not_enough_coins_for_transfer"));

    // 250 is exactly one packet, so the limit itself is enough.
    m_pStorage->setBalance({ 900, 250, 0, true });
    m_Store.requestTransferCredits();
    ASSERT_NE(m_Store.transferDialog().dialogItem(), nullptr);
    EXPECT_EQ(m_Store.transferDialog().transferableCredits(), 250);
    m_Store.transferDialog().requestTransfer("Orrin Talvesk", 250);
    EXPECT_EQ(m_pHandler->requestsStartingWith("transfer").join(" | "), "transfer 250 to Orrin Talvesk");
}

TEST_F(StoreDialogTest, DetailsOfAnotherTransactionLeaveTheDialogWaiting)
{
    auto& Details = m_Store.transactionDetailsDialog();
    // Opens the dialog at once, before there are details, and publishes the action that asks for
    // them.
    m_Store.requestTransactionDetailsAndShowPage(7);
    ASSERT_NE(Details.dialogItem(), nullptr);
    ASSERT_EQ(m_Published.size(), 1u);
    EXPECT_EQ(m_Published[0]->type(), zarno::input::GAMEACTION_RequestTransactionDetailsFromServer);

    zarno::store::TStoreTransactionDetails Other;
    Other.transactionId = 8;
    // Entry 8 is not the one asked for, so the dialog keeps waiting instead of showing another
    // entry's figures.
    m_pStorage->setTransactionDetails(Other);
    EXPECT_FALSE(Details.transactionLoaded());

    // A type other than 1 is a single transaction; no gold changed hands: "sold".
    zarno::store::TStoreTransactionDetails Asked;
    Asked.transactionId = 7;
    Asked.kind = 2;
    Asked.single.characterName = "Mira <b>Quellstone</b>";
    m_pStorage->setTransactionDetails(Asked);
    EXPECT_TRUE(Details.transactionLoaded());
    EXPECT_EQ(Details.transactionType(), zarno::gamewindow::TMarketCoinTransactionDetailsDialogController::SingleTransaction);
    // The view is the same item that opened empty; the layout for a single transaction is searched
    // in it after the details have arrived.
    QQuickItem* pView = Details.dialogItem();
    ASSERT_NE(findItem(pView, "singleLayout"), nullptr);
    EXPECT_EQ(findItem(pView, "coinsLabel")->property("text").toString(), qtTrId("transaction_details_coins_sold"));
    EXPECT_EQ(findItem(pView, "goldLabel")->property("text").toString(),
        qtTrId("transaction_details_gold_balance_negative"));
}

// The details arrive after the dialog opened and replace its content: it is centred again, also when the player had
// moved it away.
TEST_F(StoreDialogTest, TransactionDetailsAreCentredAgainWhenTheyArrive)
{
    auto& Details = m_Store.transactionDetailsDialog();
    // The window is really shown, because item sizes and positions are compared here and the
    // layouts settle with drawing.
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    m_Store.requestTransactionDetailsAndShowPage(7);
    QQuickItem* pView = Details.dialogItem();
    ASSERT_NE(pView, nullptr);
    ASSERT_NE(pView->parentItem(), nullptr);
    // The layouts settle as the window draws.
    QCoreApplication::processEvents();
    // As a drag by the caption moves it.
    pView->setPosition(QPointF(12, 9));

    zarno::store::TStoreTransactionDetails Asked;
    Asked.transactionId = 7;
    Asked.kind = 1;
    m_pStorage->setTransactionDetails(Asked);
    ASSERT_TRUE(Details.transactionLoaded());
    // Replacing the content changes the size of the view, so the events are processed before it is
    // measured.
    QCoreApplication::processEvents();
    const QQuickItem* pArea = pView->parentItem();
    // The position is rounded to whole pixels: an area of 800 and a view of 501 give 149.5, so x
    // is 150. The size is read now, after the content was replaced, and not from the moment the
    // dialog opened.
    EXPECT_EQ(pView->x(), qRound((pArea->width() - pView->width()) / 2));
    EXPECT_EQ(pView->y(), qRound((pArea->height() - pView->height()) / 2));
}

// The dialog follows the storage from page to page: the home page with its banner and recent offers, a category's
// offers, and the history, whose details button asks for the entry's details.
TEST_F(StoreDialogTest, ThePagesFollowTheStorage)
{
    Q_EMIT m_pHandler->storeImageBaseUrlChanged(QUrl("https://images.example/store"));
    // The home page is stored before the dialog exists, so the first page it loads is already the
    // one with content.
    m_pStorage->setHomePage({ { "banner.png", {} } }, 5, { storeOffer("Moss Flask", { 21 }) }, 0);
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    QQuickItem* pView = m_Store.dialogItem();
    ASSERT_NE(pView, nullptr);
    // The loader stays the same item while its source changes, so this pointer serves the whole
    // test. Items inside a page are destroyed with it and are looked up again after a change.
    auto* pPage = findItem(pView, "pageLoader");
    ASSERT_NE(pPage, nullptr);
    EXPECT_EQ(pPage->property("source").toString(), "qrc:/qml/StoreMainPage.qml");
    EXPECT_NE(findItem(pView, "recentOffers"), nullptr);

    showPotions();
    EXPECT_EQ(pPage->property("source").toString(), "qrc:/qml/StoreOfferPage.qml");
    EXPECT_EQ(findItem(pView, "offerName")->property("text").toString(), "Ferryman's Lantern");

    m_pHandler->requests.clear();
    // 26 is the number of entries asked for per page. The dialog counts as loading until the
    // storage holds an answer.
    m_Store.openTransactionHistory();
    EXPECT_EQ(m_pHandler->requests.join(" | "), "history 26");
    EXPECT_TRUE(m_Store.transactionHistoryLoading());
    zarno::store::TStoreTransactionHistory History;
    History.currentPage = 1;
    History.numberOfPages = 3;
    History.entries.push_back({ 7, 1780000000, 0, -250, "Bought a <b>lantern</b>", 0, true });
    m_pStorage->setTransactionHistory(History);
    EXPECT_FALSE(m_Store.transactionHistoryLoading());
    // The history is not a category, so the selected name becomes empty once it arrives.
    EXPECT_EQ(m_Store.selectedCategoryName(), "");
    // Both steps count from the page the storage holds, 1: next asks for 2 and previous for 0. No
    // answer is stored in between, so the second does not start from 2.
    m_Store.nextTransactionPage();
    m_Store.previousTransactionPage();
    EXPECT_EQ(m_pHandler->requestsStartingWith("history page").join(" | "), "history page 2 of 26 | history page 0 of 26");
    // The page keeps the offers page until a page asks for the history; a category brings the offers back.
    EXPECT_EQ(pPage->property("source").toString(), "qrc:/qml/StoreOfferPage.qml");
}

// Each change in the history shows the icon of its own currency, the tournament coins' too, and none for a gift or
// refund and for a change of nothing; the balance column is right aligned, so every figure ends on one line, where
// an icon stands or not, and the icons stand in one column after them.
TEST_F(StoreDialogTest, EachHistoryChangeShowsItsOwnCurrencysIconAndTheFiguresEndOnOneLine)
{
    showPotions();
    QQuickItem* pView = m_Store.dialogItem();
    ASSERT_NE(pView, nullptr);
    // Emits the button's signal, so the history is opened the way the page itself does it.
    ASSERT_TRUE(QMetaObject::invokeMethod(findItem(pView, "historyButton"), "clicked"));
    // The description doubles as the key by which a shown entry finds its row again, so the texts
    // have to differ. An empty icon path stands for no icon.
    const struct
    {
        const char* what;
        quint8 kind;
        qint64 amount;
        int currency;
        const char* icon;
    } Rows[] = {
        { "coins spent", 0, -250, 0, "/images/icon-zarnocoin.png" },
        { "transferable coins bought", 0, 250, 1, "/images/icon-zarnocoin-transferable.png" },
        { "tournament coins spent", 0, -2, 2, "/images/icon-tournamentcoin.png" },
        { "a gift of coins", 1, 25, 0, "" },
        { "a refund of transferable coins", 2, 25, 1, "" },
        { "a change of nothing", 0, 0, 0, "" },
    };
    zarno::store::TStoreTransactionHistory History;
    History.numberOfPages = 1;
    int Id = 0;
    for (const auto& Row : Rows) {
        History.entries.push_back({ ++Id, 1780000000, Row.kind, Row.amount, QString::fromLatin1(Row.what), Row.currency,
            false });
    }
    // Six entries with ids 1 to 6 are put in one page; the list creates its items from them when
    // the events are processed.
    m_pStorage->setTransactionHistory(History);
    QCoreApplication::processEvents();
    QQuickItem* pList = findItem(pView, "historyEntries");
    ASSERT_NE(pList, nullptr);
    const auto Shown = zarno::qmlcomponents::findDescendantItems(pList, QStringLiteral("historyEntry"));
    // The count is checked first, since a loop over an empty list would pass without testing a
    // thing.
    ASSERT_EQ(Shown.size(), static_cast<int>(std::size(Rows)));
    std::optional<qreal> FiguresEnd;
    std::optional<qreal> IconsCentre;
    for (QQuickItem* pEntry : Shown) {
        // Entries are matched by their description and not by position, so the check does not
        // depend on the order in which the list returns its items.
        const auto* pRow = &Rows[0];
        for (const auto& Row : Rows) {
            if (findItem(pEntry, "historyDescription")->property("text").toString() == QLatin1String(Row.what)) {
                pRow = &Row;
            }
        }
        SCOPED_TRACE(pRow->what);
        const QQuickItem* pIcon = findItem(pEntry, "historyCurrency");
        const QQuickItem* pChange = findItem(pEntry, "historyChange");
        ASSERT_NE(pIcon, nullptr);
        ASSERT_NE(pChange, nullptr);
        EXPECT_EQ(pIcon->property("source").toUrl().path(), QString::fromLatin1(pRow->icon));
        // Visibility is checked apart from the source, because the item remains in the layout
        // without an icon and its place is measured below.
        EXPECT_EQ(pIcon->isVisible(), *pRow->icon != '\0');
        // Where the figure's words end and where the icon stands or would stand, in the row.
        const qreal End = pEntry->mapFromItem(pChange, QPointF(pChange->width(), 0)).x();
        const qreal Centre = pEntry->mapFromItem(pIcon, QPointF(pIcon->width() / 2, 0)).x();
        // The first entry sets the line, and the others are compared with it, within half a pixel.
        if (!FiguresEnd) {
            FiguresEnd = End;
            IconsCentre = Centre;
        }
        EXPECT_NEAR(End, *FiguresEnd, 0.5) << "the figure ends off the line of the others";
        EXPECT_NEAR(Centre, *IconsCentre, 0.5) << "the icon stands off the column of the others";
        // The column is 90 wide after the 150 of the date: figure and icon end inside it.
        EXPECT_GT(End, 150);
        EXPECT_LT(End, Centre);
        // 150 for the date plus 90 for the column make 240, with half a pixel of tolerance for
        // rounding.
        EXPECT_LE(pEntry->mapFromItem(pIcon, QPointF(pIcon->width(), 0)).x(), 240.5);
    }
}

// Hovering the struck price of a quantity on sale tells the discount and how long the sale still runs.
TEST_F(StoreDialogTest, TheStruckPriceTellsTheSaleWhenHovered)
{
    const auto Offer = flaskOnSale();
    zarno::store::TStoreCategory Potions;
    Potions.name = "Potions";
    m_pStorage->addCategory(Potions, QString());
    m_pStorage->setCategoryOffers("Potions", { Offer }, 0, 2);
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    // Hovering needs a shown window, as the pointer events are delivered to it.
    m_Window.show();
    QCoreApplication::processEvents();
    QQuickItem* pHover = findItem(m_Store.dialogItem(), "saleHover");
    ASSERT_NE(pHover, nullptr);
    const auto* pBasePrice = findItem(m_Store.dialogItem(), "basePrice");
    ASSERT_NE(pBasePrice, nullptr);
    // Both corners are compared in scene coordinates, since the two items need not share a parent:
    // the hover area has to begin exactly where the struck price does.
    EXPECT_EQ(pHover->mapToScene(QPointF(0, 0)), pBasePrice->mapToScene(QPointF(0, 0)));
    const QObject* pTip = pHover->parentItem()->findChild<QObject*>("saleTooltip");
    ASSERT_NE(pTip, nullptr);
    EXPECT_FALSE(pTip->property("tooltipVisible").toBool());

    testsupport::movePointerOnto(m_Window, *pBasePrice);
    // The tooltip waits for a resting pointer; its delays are made to pass here instead of being
    // waited for.
    testsupport::elapseTooltipDelays(m_Store.dialogItem());
    EXPECT_TRUE(pTip->property("tooltipVisible").toBool()) << "once the pointer has rested";
    // 200 instead of 250 is 50 off, a fifth, hence -20%. The ten minutes beyond the three days are
    // left out of the text.
    EXPECT_EQ(pTip->property("text").toString(), QStringLiteral("-20% 3d"));
}

// A quantity that cannot be bought names the server's reasons line by line, their words as written.
TEST_F(StoreDialogTest, TheReasonsAQuantityCannotBeBoughtReadLineByLineAsWritten)
{
    auto Offer = storeOffer("Moss Flask", { 21 });
    Offer.quantities.front().canBeBought = false;
    // One reason holds both cases: a line break that has to become markup, and tags from the
    // server that must not.
    Offer.quantities.front().disabledReasons = QStringList { QStringLiteral("Not yet\nwait for <b>dawn</b>") };
    zarno::store::TStoreCategory Potions;
    Potions.name = "Potions";
    m_pStorage->addCategory(Potions, QString());
    m_pStorage->setCategoryOffers("Potions", { Offer }, 0, 1);
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    m_Window.show();
    QCoreApplication::processEvents();
    const QQuickItem* pTip = findItem(m_Store.dialogItem(), "disabledTooltip");
    ASSERT_NE(pTip, nullptr);
    const QString Text = pTip->property("text").toString();
    // The words are escaped before the breaks are inserted. The other way round, the inserted tag
    // would itself be escaped and show up as text, which the next check looks for.
    EXPECT_TRUE(Text.contains(QStringLiteral("Not yet<br>wait for &lt;b&gt;dawn&lt;/b&gt;"))) << Text.toStdString();
    EXPECT_FALSE(Text.contains(QStringLiteral("br/&gt;"))) << Text.toStdString();
}

// A recently added offer lights up wherever the pointer is on it; its sale flag, which lies over the offer's own hover
// area, still shows the sale's tooltip, and only there.
TEST_F(StoreDialogTest, ARecentOfferOnSaleLightsUpAndItsFlagTellsTheSale)
{
    const auto Offer = flaskOnSale();
    m_pStorage->setHomePage({}, 5, { Offer }, 0);
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    m_Window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_Window));
    QQuickItem* pView = m_Store.dialogItem();
    ASSERT_NE(pView, nullptr);
    QQuickItem* pFlag = findItem(pView, "offerFlag");
    ASSERT_NE(pFlag, nullptr);
    ASSERT_TRUE(pFlag->isVisible());
    const QObject* pTip = pFlag->findChild<QObject*>("flagTooltip");
    ASSERT_NE(pTip, nullptr);
    // The offer is reached by going two parents up from the flag; that it has a "highlighted"
    // property confirms that the walk ended at the right item.
    QQuickItem* pOffer = pFlag->parentItem()->parentItem();
    ASSERT_TRUE(pOffer->property("highlighted").isValid());

    struct TCase
    {
        const char* place;
        bool tooltipShows;
    };
    const TCase Cases[] = {
        { "offerFlag", true },
        { "offerName", false },
    };
    for (const TCase& Case : Cases) {
        SCOPED_TRACE(Case.place);
        // Each case starts with the pointer off the offer, so the highlight has to come from the
        // move that follows and not from the case before.
        testsupport::movePointerTo(m_Window, QPoint(1, 1));
        EXPECT_FALSE(pOffer->property("highlighted").toBool()) << "away from the offer";
        QQuickItem* pPlace = findItem(pView, Case.place);
        ASSERT_NE(pPlace, nullptr);
        testsupport::movePointerOnto(m_Window, *pPlace);
        testsupport::elapseTooltipDelays(pView);
        EXPECT_TRUE(pOffer->property("highlighted").toBool());
        // In the second case the tooltip has been shown already, so this also proves that it went
        // away when the pointer left the flag.
        EXPECT_EQ(pTip->property("tooltipVisible").toBool(), Case.tooltipShows);
    }
    EXPECT_EQ(pTip->property("text").toString(), QStringLiteral("-20% 3d"));
}

// An offer the controller chooses (a link to it) is scrolled to the top of the list; one the player picks in the
// list is only kept in view.
TEST_F(StoreDialogTest, AChosenOfferIsScrolledToTheTopOfTheList)
{
    std::vector<zarno::store::TStoreOffer> Offers;
    // Thirty offers, more than the list shows at once. Their numbers all have three digits, so
    // sorting by name keeps them in the order of the ids, and an offer's index is its id less 100.
    for (zarno::store::TOfferID Id = 100; Id < 130; ++Id) {
        Offers.push_back(storeOffer(QStringLiteral("Lantern %1").arg(Id), { Id }));
    }
    zarno::store::TStoreCategory Lanterns;
    Lanterns.name = "Lanterns";
    m_pStorage->addCategory(Lanterns, QString());
    m_pStorage->setCategoryOffers("Lanterns", Offers, 0, 2);
    Q_EMIT m_pHandler->requestOpenStoreDialog();
    m_Window.show();
    QCoreApplication::processEvents();
    QQuickItem* pList = findItem(m_Store.dialogItem(), "offerList");
    ASSERT_NE(pList, nullptr);
    // indexAt() works in the coordinates of the content, so the scroll offset is added; one pixel
    // further down lies inside the topmost entry. With no entry there the result is -1.
    const auto topIndex = [pList] {
        int Index = -1;
        QMetaObject::invokeMethod(pList, "indexAt", Q_RETURN_ARG(int, Index), Q_ARG(qreal, 10.0),
            Q_ARG(qreal, pList->property("contentY").toReal() + 1));
        return Index;
    };
    ASSERT_EQ(topIndex(), 0);

    // The same offers come again with 120 preselected: 120 less 100 is index 20, which must be
    // selected, current and at the top.
    m_pStorage->setCategoryOffers("Lanterns", Offers, 120, 2);
    QCoreApplication::processEvents();
    ASSERT_EQ(m_Store.selectedOfferIndex(), 20);
    EXPECT_EQ(topIndex(), 20);
    EXPECT_EQ(pList->property("currentIndex").toInt(), 20);
}

// Return and Enter search for whatever the field holds, the button only from three characters on; each search
// empties the field. The keys go to the window, which hands them to the field clicked into.
TEST_F(StoreDialogTest, ReturnAndEnterSearchAnyTextTheButtonOnlyFromThreeCharacters)
{
    struct TRow
    {
        const char* pTyped;
        std::optional<Qt::Key> key; // none: the search button is clicked
        bool searches;
    };
    const TRow Rows[] = {
        { "ab", Qt::Key_Return, true },
        { "x", Qt::Key_Enter, true },
        { "ab", std::nullopt, false },
        { "abc", std::nullopt, true },
    };
    showPotions();
    QQuickItem* pView = m_Store.dialogItem();
    ASSERT_NE(pView, nullptr);
    QQuickItem* pField = findItem(pView, "searchField");
    QQuickItem* pButton = findItem(pView, "searchButton");
    ASSERT_TRUE(pField && pButton);
    m_Window.show();
    m_Window.requestActivate();
    // Clicks the middle of the item, turned into window coordinates.
    const auto click = [this](QQuickItem* pItem) {
        testsupport::heldClick(&m_Window, Qt::LeftButton, Qt::NoModifier,
            pItem->mapToScene(QPointF(pItem->width() / 2, pItem->height() / 2)).toPoint());
    };
    for (const TRow& Row : Rows) {
        SCOPED_TRACE(testing::Message() << Row.pTyped << (Row.key ? " and a key" : " and the button"));
        m_pHandler->requests.clear();
        // A row that does not search leaves its text in the field, so the field is emptied before
        // the next one.
        pField->setProperty("text", QString());
        click(pField);
        // Keys reach the field only once it has the focus; typing earlier would lose characters.
        ASSERT_TRUE(QTest::qWaitFor([&] { return m_Window.activeFocusItem() == pField; }));
        testsupport::typeIntoWindow(m_Window, QString::fromLatin1(Row.pTyped));
        ASSERT_EQ(pField->property("text").toString(), QString::fromLatin1(Row.pTyped));

        if (Row.key)
            QTest::keyClick(&m_Window, *Row.key);
        else
            click(pButton);
        // Two characters and the button: no request goes out, and the text stays for the player to
        // finish.
        if (!Row.searches) {
            EXPECT_TRUE(m_pHandler->requests.isEmpty()) << m_pHandler->requests.join(" | ").toStdString();
            EXPECT_EQ(pField->property("text").toString(), QString::fromLatin1(Row.pTyped));
            continue;
        }
        // The places are those of the handler's "open" line: kind 5, category kind -1, the text as
        // name, offer id 0 and source 1.
        EXPECT_EQ(m_pHandler->requests.join(" | ").toStdString(),
            QStringLiteral("open 5 -1 '%1' 0 source 1").arg(Row.pTyped).toStdString());
        EXPECT_EQ(pField->property("text").toString().toStdString(), "");
    }
}

} // namespace
