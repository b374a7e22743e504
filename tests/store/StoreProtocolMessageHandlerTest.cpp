/*
 * Feeds the store's protocol handler with hand-built server messages and player calls, then checks
 * the requests it sends, the signals it raises and the state it leaves in the storage. The fixture
 * logs the requests by name and keeps the last offers request, purchase and transfer whole, so a
 * test acts first and then reads the log or the kept record. Storage and market recorder are
 * shared with the handler, which lets a test prepare state directly and look at the result without
 * asking the handler. The log grows over a whole test, so tests clear it before the step they want
 * to judge. One test calls the enum conversions directly, since they decide which values get
 * through.
 */
#include "TRecordingMarketStorage.h"

#include "protobuf/gameclient_features.pb.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_cyclopedia_rewards.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/gameserver_player_chat.pb.h"
#include "protobuf/gameserver_session.pb.h"
#include "protobuf/payload_social.pb.h"
#include "protobuf/payload_store.pb.h"
#include "store/StoreRecordConversion.h"
#include "store/TStoreProtocolMessageHandler.h"
#include "store/TStoreStorage.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace {

namespace pp = zarno::protobuf::protocol;
using zarno::store::TStoreOpenParameters;
using zarno::store::TStoreProtocolMessageHandler;
using zarno::store::TStoreStorage;

// Every request the handler sends, in order, by its record's name.
class StoreHandlerTest : public ::testing::Test
{
protected:
    // No receiver object is given to the connections, so Qt runs the lambdas directly while the
    // handler emits. A request is therefore in the log as soon as the handler's method returns,
    // and no test has to run the event loop.
    StoreHandlerTest()
    {
        // Returns a slot with an open parameter type, so one helper fits signals that carry
        // different records. The name is kept as a bare pointer, which works because the callers
        // pass string literals; a temporary string would be gone by the time the signal fires.
        auto record
            = [this](const char* pName) { return [this, pName](auto) { m_Sent << QString::fromLatin1(pName); }; };
        using H = TStoreProtocolMessageHandler;
        QObject::connect(&m_Handler, &H::sendRequestStoreCategories, record("RequestStoreCategories"));
        // The offers request is kept as well as logged, because the refresh tests have to see
        // which search or category it repeats.
        QObject::connect(
            &m_Handler, &H::sendRequestStoreOffers, [this](pp::GameclientMessageRequestStoreOffers Message) {
                m_Sent << QStringLiteral("RequestStoreOffers");
                m_LastOffersRequest = Message;
            });
        QObject::connect(&m_Handler, &H::sendBuyStoreOffer, [this](pp::GameclientMessageBuyStoreOffer Message) {
            m_Sent << QStringLiteral("BuyStoreOffer");
            m_LastBuy = Message;
        });
        QObject::connect(&m_Handler, &H::sendTransferCurrency, [this](pp::GameclientMessageTransferCurrency Message) {
            m_Sent << QStringLiteral("TransferCurrency");
            m_LastTransfer = Message;
        });
        QObject::connect(&m_Handler, &H::sendOpenTransactionHistory, record("OpenTransactionHistory"));
        QObject::connect(&m_Handler, &H::sendGetTransactionHistory, record("GetTransactionHistory"));
        QObject::connect(&m_Handler, &H::sendStoreEvent, record("StoreEvent"));
        QObject::connect(&m_Handler, &H::sendGetOfferDescription, record("GetOfferDescription"));
        // The log gets the record's name here, which differs from the signal's: an expectation has
        // to say GetTransactionDetails, not RequestTransactionDetails.
        QObject::connect(&m_Handler, &H::sendRequestTransactionDetails, record("GetTransactionDetails"));
    }

    // Builds the smallest offer the tests need: a name and one quantity that can be bought. The id
    // sits on the quantity, not on the offer, so an offer with two quantities has two ids.
    static pp::StoreOffer offerRecord(const char* pName, quint32 OfferId)
    {
        pp::StoreOffer Offer;
        Offer.set_name(pName);
        Offer.add_quantity_configurations()->set_offer_id(OfferId);
        // Index 0 exists because the line before has just added it; the two lines can't change
        // places.
        Offer.mutable_quantity_configurations(0)->set_can_be_bought(true);
        return Offer;
    }

    // Brings the handler to the state of a player looking at one category. The categories have to
    // come first, since the storage ignores offers for a category it doesn't know, and a later
    // refresh would then have no category to repeat.
    void showCategory(const char* pName)
    {
        pp::GameserverMessageStoreCategories Categories;
        Categories.add_categories()->set_name(pName);
        m_Handler.handleStoreCategoriesMessage(Categories);
        pp::GameserverMessageStoreOffers Offers;
        Offers.set_category_name(pName);
        *Offers.add_offers() = offerRecord("Lamp", 11);
        m_Handler.handleStoreOffersMessage(Offers);
    }

    // Storage and market come before the handler because members are built in the order of their
    // declaration, and the handler's initialiser takes both pointers.
    std::shared_ptr<TStoreStorage> m_pStorage = std::make_shared<TStoreStorage>();
    std::shared_ptr<storetest::TRecordingMarketStorage> m_pMarket
        = std::make_shared<storetest::TRecordingMarketStorage>();
    TStoreProtocolMessageHandler m_Handler { m_pStorage, m_pMarket };
    QStringList m_Sent;
    // Holds the latest request, also when a later step sent nothing. Check the log first, or an
    // old record may pass for a new one.
    pp::GameclientMessageRequestStoreOffers m_LastOffersRequest;
    pp::GameclientMessageBuyStoreOffer m_LastBuy;
    pp::GameclientMessageTransferCurrency m_LastTransfer;
};

// Goes through three states of the received flag: not yet set, set, and taken back by clearing.
// Each opening sends the offers request, and the categories request comes before it when the flag
// is down.
TEST_F(StoreHandlerTest, OpenStoreAsksForCategoriesOnlyWhenTheStorageHasNone)
{
    // The sort order 2 given here has to come out as STORE_SORT_ORDER_NAME in the request.
    TStoreOpenParameters Search { 5, -1, QStringLiteral("lamp"), QString(), -1, 0, 2, 1 };
    m_Handler.openStore(Search);
    EXPECT_EQ(m_Sent, (QStringList { "RequestStoreCategories", "RequestStoreOffers" }));
    EXPECT_EQ(m_LastOffersRequest.open_parameters().search_text(), "lamp");
    EXPECT_EQ(m_LastOffersRequest.open_parameters().sort_order(), pp::STORE_SORT_ORDER_NAME);
    // The text is stored on opening, before the server has answered. A later refresh depends on
    // that.
    EXPECT_EQ(m_pStorage->searchText(), QStringLiteral("lamp"));

    // Sets the flag alone while the tree stays empty. That the next opening skips the categories
    // shows that the flag decides, not the number of categories held.
    m_pStorage->setCategoriesReceived(true);
    m_Sent.clear();
    m_Handler.openStore(TStoreOpenParameters());
    EXPECT_EQ(m_Sent, QStringList { "RequestStoreOffers" });

    // The tree is empty already, yet clearing it must still take back the received flag, or the
    // next opening would not ask for the categories.
    m_pStorage->clearCategories();
    m_Sent.clear();
    m_Handler.openStore(TStoreOpenParameters());
    EXPECT_EQ(m_Sent, (QStringList { "RequestStoreCategories", "RequestStoreOffers" }));

    // Parameters the protocol cannot carry send nothing at all.
    m_Sent.clear();
    // The flag is down at this point, so a categories request would be due too. The parameters
    // must be converted before the first send, otherwise half of the pair would go out before the
    // exception.
    EXPECT_ANY_THROW(m_Handler.openStore(TStoreOpenParameters { 9, -1, {}, {}, -1, 0, 0, 0 }));
    EXPECT_TRUE(m_Sent.isEmpty());
}

// A purchase error and a purchase success both lead to a refresh, and what is asked again depends
// on what is shown: a category, a search or the home page. The steps build on each other, so the
// dialog stays open from the second one on.
TEST_F(StoreHandlerTest, PurchaseAnswersRefreshTheShownOffersWhileTheDialogIsOpen)
{
    showCategory("Lamps");
    pp::GameserverMessageStoreError Error;
    Error.set_error_type(pp::STORE_ERROR_PURCHASE_ERROR);
    m_Sent.clear();
    m_Handler.handleStoreErrorMessage(Error);
    EXPECT_TRUE(m_Sent.isEmpty()) << "dialog closed";

    // The same error message is handled again and the open flag is the one thing that has changed,
    // so the request that now appears is due to it.
    m_Handler.setStoreDialogOpen(true);
    m_Handler.handleStoreErrorMessage(Error);
    ASSERT_EQ(m_Sent, QStringList { "RequestStoreOffers" });
    // The refresh is built from the shown category: "Lamps" from showCategory becomes a deep link
    // by category name, with the store itself as its source.
    EXPECT_EQ(m_LastOffersRequest.open_parameters().type(), pp::STORE_CATEGORY_NAME_DEEPLINK);
    EXPECT_EQ(m_LastOffersRequest.open_parameters().category_and_filter().category_name(), "Lamps");
    EXPECT_EQ(m_LastOffersRequest.open_parameters().deeplink_source(), pp::STORE_DEEPLINK_SOURCE_STORE);

    // Search results come back as a search, marked as the refresh until the next search of the player.
    pp::GameserverMessageStoreOffers Found;
    // The handler treats "Search" as a reserved name and not as a category. The message needs at
    // least one offer, because an empty result leaves the earlier category in place and the
    // refresh would ask for "Lamps" again.
    Found.set_category_name("Search");
    *Found.add_offers() = offerRecord("Lamp", 11);
    // The search has to be opened before its result is handled: the result message carries no
    // search text, so the refresh takes "lamp" from what the opening stored.
    m_Handler.openStore({ 5, -1, QStringLiteral("lamp"), QString(), -1, 0, 0, 0 });
    m_Handler.handleStoreOffersMessage(Found);
    pp::GameserverMessageStoreSuccess Success;
    Success.set_success_type(pp::STORE_SUCCESS_PURCHASE);
    // Drops the request that openStore has just logged, so that the single entry expected below
    // can come from the refresh alone.
    m_Sent.clear();
    m_Handler.handleStoreSuccessMessage(Success);
    EXPECT_EQ(m_Sent, QStringList { "RequestStoreOffers" });
    EXPECT_EQ(m_LastOffersRequest.open_parameters().search_text(), "lamp");
    // Raised by the refresh and lowered by the player's next search, which makes it possible to
    // tell a repeated search from a new one when the results arrive.
    EXPECT_TRUE(m_Handler.isRefreshAfterResult());
    m_Handler.openStore({ 5, -1, QStringLiteral("kite"), QString(), -1, 0, 0, 0 });
    EXPECT_FALSE(m_Handler.isRefreshAfterResult());

    // The home page asks nothing again.
    pp::GameserverMessageStoreOffers Home;
    // After this message neither a category nor a search is shown, so there is nothing to repeat.
    // The dialog is still open, so the empty log is not explained by a closed one.
    Home.set_category_name("Home");
    m_Handler.handleStoreOffersMessage(Home);
    m_Sent.clear();
    m_Handler.handleStoreSuccessMessage(Success);
    EXPECT_TRUE(m_Sent.isEmpty());
}

// Runs one message per error type and expects a single notice from each, with all four notice
// signals watched in every round so that a wrong or additional one shows up.
TEST_F(StoreHandlerTest, StoreErrorsRaiseTheirOwnNotice)
{
    // The purchase row expects a refresh, which needs both an open dialog and a category on
    // display.
    m_Handler.setStoreDialogOpen(true);
    showCategory("Lamps");
    const struct
    {
        pp::EStoreError type;
        const char* signal;
    } Rows[] = {
        { pp::STORE_ERROR_PURCHASE_FAILED, "purchase" },
        { pp::STORE_ERROR_TRANSACTION_HISTORY_ERROR, "history" },
        { pp::STORE_ERROR_TRANSFER_ERROR, "transfer" },
        { pp::STORE_ERROR_INFORMATION_ONLY, "information" },
    };
    for (const auto& Row : Rows) {
        // Starts empty for each row. The slots below write to it by reference, so they must not
        // outlive the round.
        QStringList Raised;
        using H = TStoreProtocolMessageHandler;
        // The connections are kept in order to be cut at the end of the row; the handler itself
        // lives through all rows.
        QMetaObject::Connection Connections[] = {
            QObject::connect(&m_Handler, &H::requestPurchaseErrorNotification, [&](QString) { Raised << "purchase"; }),
            QObject::connect(
                &m_Handler, &H::requestTransactionHistoryErrorNotification, [&](QString) { Raised << "history"; }),
            QObject::connect(&m_Handler, &H::requestTransferErrorNotification, [&](QString) { Raised << "transfer"; }),
            QObject::connect(&m_Handler, &H::requestInformationNotification,
                [&](QString Text) {
                    Raised << "information";
                    // The server's text must reach the information notice unchanged.
                    EXPECT_EQ(Text, QStringLiteral("Read me"));
                }),
        };
        pp::GameserverMessageStoreError Error;
        Error.set_error_type(Row.type);
        Error.set_message("Read me");
        m_Sent.clear();
        m_Handler.handleStoreErrorMessage(Error);
        // Comparing the whole list fails on a missing notice, on a wrong one and on a second one
        // alike.
        EXPECT_EQ(Raised, QStringList { Row.signal }) << Row.signal;
        // Only a purchase error re-asks for the offers.
        EXPECT_EQ(m_Sent.size(), Row.type == pp::STORE_ERROR_PURCHASE_FAILED ? 1 : 0) << Row.signal;
        // Without this the slots of a finished round would still be connected and would write to a
        // list that no longer exists when the next row raises its signal.
        for (const auto& Connection : Connections) {
            QObject::disconnect(Connection);
        }
    }
}

// Each way of buying fills its own field of the same record and sets its own offer type, so the
// last purchase is read after each call.
TEST_F(StoreHandlerTest, BuyOperations)
{
    m_Handler.buyHireling(7, QStringLiteral("Bertram"), 2);
    EXPECT_EQ(m_LastBuy.offer_type(), pp::HIRELING);
    EXPECT_EQ(m_LastBuy.sex(), pp::CREATURE_SEX_FEMALE);
    EXPECT_EQ(m_LastBuy.name(), "Bertram");

    m_Sent.clear();
    // Sex 2 was accepted above as female; 0 and 3 have no counterpart in the protocol and must
    // throw. The text is compared because the handler would reach this catch with any kind of
    // logic_error.
    for (const int Sex : { 0, 3 }) {
        try {
            m_Handler.buyHireling(7, QStringLiteral("Bertram"), Sex);
            // Reached when the call returned normally. It records a failure without leaving the
            // test, so the second value is still tried.
            ADD_FAILURE() << "sex " << Sex << " accepted";
        } catch (const std::logic_error& Error) {
            EXPECT_STREQ(Error.what(), "unhandled enum value");
        }
    }
    // The value must be converted before the signal is emitted, so a refused purchase leaves no
    // trace in the log.
    EXPECT_TRUE(m_Sent.isEmpty());

    // A name outside ASCII has to survive both conversions: the bytes C3 B8 become one character
    // in the QString and must become the same two bytes again in the record. A Latin-1 conversion
    // would give the single byte F8.
    m_Handler.buyMainCharacterChange(8, QString::fromUtf8("J\xC3\xB8rn"));
    EXPECT_EQ(m_LastBuy.offer_type(), pp::MAIN_CHARACTER_CHANGE);
    EXPECT_EQ(m_LastBuy.main_character(), "J\xC3\xB8rn");
    m_Handler.buyCharacterWorldChange(9, QStringLiteral("Brightmoor"));
    EXPECT_EQ(m_LastBuy.world(), "Brightmoor");
    m_Handler.buyConfirmedOffer(10);
    EXPECT_EQ(m_LastBuy.offer_type(), pp::CONFIRMATION_NEEDED);
    EXPECT_EQ(m_LastBuy.offer_id(), 10U);
}

// The amount comes in with 64 bits and leaves with 32. 4294967295 is the largest that passes
// whole; 4294967296 + 25 loses the upper part and is sent as 25, without an error.
TEST_F(StoreHandlerTest, TransferCurrencySendsTheLowThirtyTwoBits)
{
    const struct
    {
        qint64 amount;
        quint32 sent;
    } Rows[] = { { 250, 250 }, { 4294967295LL, 4294967295U }, { 4294967296LL + 25, 25 } };
    for (const auto& Row : Rows) {
        m_Handler.transferCurrency(QStringLiteral("Ada"), Row.amount);
        EXPECT_EQ(m_LastTransfer.amount(), Row.sent) << Row.amount;
        EXPECT_EQ(m_LastTransfer.receiver(), "Ada");
    }
}

TEST_F(StoreHandlerTest, OpeningTheHistoryEmptiesTheStoredPage)
{
    // Page 2 of 5 with one default entry, so that both the page count and the entries have
    // something to lose.
    m_pStorage->setTransactionHistory({ 2, 5, { {} } });
    // The stored page is emptied when the request goes out and not when the answer comes, so the
    // old entries aren't shown in the meantime.
    m_Handler.openTransactionHistory(16);
    EXPECT_EQ(m_Sent, QStringList { "OpenTransactionHistory" });
    EXPECT_EQ(m_pStorage->transactionHistory().numberOfPages, 0);
    EXPECT_TRUE(m_pStorage->transactionHistory().entries.empty());
}

// The storage gets the whole balance, the market just the confirmed coins. Two messages in a row
// show what a valid and an invalid balance do to both.
TEST_F(StoreHandlerTest, CreditBalanceReachesStorageAndMarket)
{
    pp::GameserverMessageCreditBalance WithBalance;
    WithBalance.set_balance_valid(true);
    WithBalance.mutable_balance()->set_total_balance(1250);
    WithBalance.mutable_balance()->set_confirmed_balance(1000);
    // Reserved coins may be negative and must keep their sign on the way into the storage.
    WithBalance.mutable_balance()->set_reserved_coins(-5);
    m_Handler.handleCreditBalanceMessage(WithBalance);
    EXPECT_EQ(m_pStorage->balance().total, 1250);
    EXPECT_EQ(m_pStorage->balance().reserved, -5);
    EXPECT_TRUE(m_pStorage->balance().valid);

    pp::GameserverMessageCreditBalance Without;
    Without.set_balance_valid(false);
    // A number is set although the balance is marked invalid. The flag has to win: the storage
    // shows 0 instead of 77.
    Without.mutable_balance()->set_confirmed_balance(77);
    m_Handler.handleCreditBalanceMessage(Without);
    EXPECT_FALSE(m_pStorage->balance().valid);
    EXPECT_EQ(m_pStorage->balance().confirmed, 0);
    // One entry per message: 1000 confirmed coins from the first, then 0 from the invalid one. The
    // market is told about the second message too, so it doesn't go on with the old count.
    EXPECT_EQ(m_pMarket->coinCounts, (std::vector<qint64> { 1000, 0 }));
}

TEST_F(StoreHandlerTest, LoginSuccessGivesPacketSizeAndImageAddress)
{
    // The image address leaves the handler as a signal, so the spy has to be in place before the
    // message is handled. The packet size is read from the storage instead.
    QSignalSpy BaseUrl(&m_Handler, &TStoreProtocolMessageHandler::storeImageBaseUrlChanged);
    pp::GameserverMessageLoginSuccess Login;
    Login.set_store_image_base_url("https://images.example.org/store");
    Login.set_credit_packet_size(25);
    m_Handler.handleLoginSuccessMessage(Login);
    EXPECT_EQ(m_pStorage->creditPacketSize(), 25);
    ASSERT_EQ(BaseUrl.count(), 1);
    EXPECT_EQ(BaseUrl.at(0).at(0).toUrl(), QUrl(QStringLiteral("https://images.example.org/store")));
}

// The offer type alone picks the dialog. Six types go in and five entries come out, because a
// regular offer needs no further input and raises none of the watched signals.
TEST_F(StoreHandlerTest, PurchaseDataAsksForTheMatchingDialog)
{
    QStringList Raised;
    using H = TStoreProtocolMessageHandler;
    // Filled by the slots below, so that the signal's arguments can be examined after the loop.
    zarno::store::TWorldTransferInformation Transfer;
    std::vector<zarno::store::TPossibleMainCharacterInformation> Characters;
    QObject::connect(&m_Handler, &H::requestCharacterNameChangeInputDialog, [&](auto) { Raised << "name"; });
    QObject::connect(&m_Handler, &H::requestCharacterWorldChangeInputDialog, [&](auto, auto Information) {
        Raised << "world";
        Transfer = Information;
    });
    QObject::connect(&m_Handler, &H::requestHirelingInputDialog, [&](auto) { Raised << "hireling"; });
    QObject::connect(&m_Handler, &H::requestMainCharacterChangeInputDialog, [&](auto, auto List) {
        Raised << "main";
        Characters = List;
    });
    // Logs the text it was given instead of a fixed word, so the entry "Sure?" proves both the
    // dialog and its text.
    QObject::connect(&m_Handler, &H::requestConfirmationDialog, [&](auto, QString Text) { Raised << Text; });

    for (const auto Type : { pp::REGULAR_OFFER, pp::CHARACTER_NAME_CHANGE, pp::CHARACTER_WORLD_CHANGE, pp::HIRELING,
             pp::MAIN_CHARACTER_CHANGE, pp::CONFIRMATION_NEEDED }) {
        // Every message carries the data for all the dialogs, so a handler that chose by the
        // fields present instead of by the type would fail.
        pp::GameserverMessageRequestPurchaseData Message;
        Message.set_offer_id(3);
        Message.set_offer_type(Type);
        Message.set_confirmation_text("Sure?");
        auto* pWorld = Message.mutable_world_transfer()->add_target_worlds();
        pWorld->set_world_name("Brightmoor");
        pWorld->set_world_type(pp::OPTIONAL_PVP);
        Message.mutable_world_transfer()->mutable_conditions()->set_is_house_owner(true);
        auto* pCharacter = Message.add_possible_main_characters();
        pCharacter->set_character_name("Ada");
        pCharacter->set_level(42);
        m_Handler.handleRequestPurchaseDataMessage(Message);
    }
    EXPECT_EQ(Raised, (QStringList { "name", "world", "hireling", "main", "Sure?" }));
    ASSERT_EQ(Transfer.TargetWorlds.size(), 1U);
    EXPECT_EQ(Transfer.TargetWorlds[0].WorldName, QStringLiteral("Brightmoor"));
    // OPTIONAL_PVP arrives as the plain number 1.
    EXPECT_EQ(Transfer.TargetWorlds[0].PvpType, 1);
    EXPECT_TRUE(Transfer.IsHouseOwner);
    // This condition was not set in the message, so it must come through as false beside the owner
    // flag that was.
    EXPECT_FALSE(Transfer.HasRedSkull);
    ASSERT_EQ(Characters.size(), 1U);
    EXPECT_EQ(Characters[0].Level, 42);
}

// Follows a history page and a transaction's details from the message into the storage, where the
// protocol's enums are held as plain numbers.
TEST_F(StoreHandlerTest, HistoryAndDetailsAreStored)
{
    pp::GameserverMessageTransactionHistory History;
    History.set_current_page(1);
    History.set_page_count(3);
    auto* pEntry = History.add_entries();
    // Spending is a negative amount, and the sign has to reach the stored entry.
    pEntry->set_amount(-250);
    pEntry->set_history_type(pp::HISTORY_TYPE_REFUND);
    pEntry->set_currency(pp::STORE_CURRENCY_TOURNAMENT_COINS);
    pEntry->set_description("Kite");
    m_Handler.handleTransactionHistoryMessage(History);
    const auto& Stored = m_pStorage->transactionHistory();
    EXPECT_EQ(Stored.currentPage, 1);
    ASSERT_EQ(Stored.entries.size(), 1U);
    EXPECT_EQ(Stored.entries[0].amount, -250);
    EXPECT_EQ(Stored.entries[0].kind, 2);
    // Entries and child transactions use separate currency tables: 2 is valid here, while the
    // child table refuses 2 and has gold as 1.
    EXPECT_EQ(Stored.entries[0].currency, 2);

    pp::GameserverMessageTransactionDetails Details;
    Details.set_transaction_id(44);
    Details.set_details_type(pp::MULTI_TRANSACTION);
    Details.mutable_multi_transaction()->set_sold_coins(30);
    auto* pChild = Details.mutable_multi_transaction()->add_child_transactions();
    pChild->set_currency(pp::GOLD);
    pChild->set_balance_change(-12);
    // Listens to the storage, not the handler: the details are announced by the object that holds
    // them.
    QSignalSpy Loaded(m_pStorage.get(), &TStoreStorage::transactionDetailsLoaded);
    m_Handler.handleTransactionDetailsMessage(Details);
    EXPECT_EQ(Loaded.count(), 1);
    EXPECT_EQ(m_pStorage->transactionDetails().multi.soldCoins, 30);
    ASSERT_EQ(m_pStorage->transactionDetails().multi.childTransactions.size(), 1U);
    EXPECT_EQ(m_pStorage->transactionDetails().multi.childTransactions[0].currency, 1);
}

// The conversions refuse unknown numbers with two kinds of exception, each with its own text. The
// last field of a row says which one is expected.
TEST_F(StoreHandlerTest, EnumTablesRefuseUnknownValues)
{
    using namespace zarno::store;
    const struct
    {
        const char* name;
        std::function<void()> call;
        bool invalidArgument;
    } Rows[] = {
        { "sort order 4", [] { storeSortOrderFromProtocol(4); }, false },
        { "sort order -1", [] { storeSortOrderFromProtocol(-1); }, false },
        { "try-on 3", [] { storeTryOnKindFromProtocol(3); }, false },
        { "details kind 2", [] { storeTransactionDetailsKindFromProtocol(2); }, false },
        { "child currency 2", [] { storeChildCurrencyFromProtocol(2); }, false },
        { "category state 4", [] { storeCategoryStateFromProtocol(4); }, true },
        { "history kind 3", [] { storeHistoryKindFromProtocol(3); }, true },
    };
    // invalid_argument derives from logic_error, so it has to be caught first. With the order
    // turned round, the general catch would take both kinds and the two rows marked true would
    // fail.
    for (const auto& Row : Rows) {
        try {
            Row.call();
            ADD_FAILURE() << Row.name << " accepted";
        } catch (const std::invalid_argument& Error) {
            EXPECT_TRUE(Row.invalidArgument) << Row.name;
            EXPECT_STREQ(Error.what(), "Invalid enum value") << Row.name;
        } catch (const std::logic_error& Error) {
            EXPECT_FALSE(Row.invalidArgument) << Row.name;
            EXPECT_STREQ(Error.what(), "unhandled enum value") << Row.name;
        }
    }
    // The highest values still accepted: one more, 4 for the sort order and 3 for the try-on,
    // throws in the rows above.
    EXPECT_EQ(storeSortOrderFromProtocol(3), 3);
    EXPECT_EQ(storeTryOnKindFromProtocol(2), 2);
    // A sort order outside its table fails before anything is sent.
    m_Sent.clear();
    EXPECT_THROW(m_Handler.sendSortUsedEvent(4), std::logic_error);
    EXPECT_TRUE(m_Sent.isEmpty());
}

// The catalogue: StoreCategories and StoreOffers.
TEST_F(StoreHandlerTest, HomeOffersAreNewestFirstAndTheMessageTagWins)
{
    // A category is shown and a filter is switched on first, so that the home page has something
    // to replace and to clear.
    showCategory("Lamps");
    m_pStorage->setFilterTags({ QStringLiteral("Rare") });
    m_pStorage->setActiveFilterTag(QStringLiteral("Rare"));
    // Created after the category was shown, so it counts just the home message below.
    QSignalSpy Open(&m_Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog);

    pp::GameserverMessageStoreOffers Home;
    Home.set_category_name("Home");
    // The older offer is added first, with newness 1 against 5. "New" can come out in front only
    // by sorting, although the message asks for no change of order.
    Home.set_sort_order(pp::STORE_SORT_ORDER_NO_CHANGE);
    *Home.add_offers() = offerRecord("Old", 1);
    Home.mutable_offers(0)->set_newness(1);
    *Home.add_offers() = offerRecord("New", 2);
    Home.mutable_offers(1)->set_newness(5);
    auto* pBanner = Home.add_featured_offers();
    pBanner->set_image_identifier("banner.png");
    pBanner->mutable_open_parameters()->set_type(pp::STORE_OFFERID_DEEPLINK);
    pBanner->mutable_open_parameters()->set_offer_id(2);
    Home.set_featured_offer_display_time(8);
    m_Handler.handleStoreOffersMessage(Home);

    const auto Offers = m_pStorage->offers();
    ASSERT_EQ(Offers.size(), 2U);
    EXPECT_EQ(Offers[0].name, QStringLiteral("New"));
    // The message names no tag, so the filter set above is gone.
    EXPECT_TRUE(m_pStorage->activeFilterTag().isEmpty());
    ASSERT_EQ(m_pStorage->featuredOffers().size(), 1U);
    EXPECT_EQ(m_pStorage->featuredOffers()[0].target.offerId, 2U);
    EXPECT_EQ(m_pStorage->featuredOfferDisplayTime(), 8);
    EXPECT_EQ(Open.count(), 1);

    // Same message, now with a tag. Showing the home page clears the filter, so the message's own
    // tag must still stand after that.
    Home.set_active_filter_tag("Rare");
    m_Handler.handleStoreOffersMessage(Home);
    EXPECT_EQ(m_pStorage->activeFilterTag(), QStringLiteral("Rare"));
}

// "home" in lower case is not the reserved name and is looked up as a category, which doesn't
// exist. The offers are dropped, but the filter tags are taken over and the dialog opens.
TEST_F(StoreHandlerTest, ReservedNamesAreExactAndUnknownCategoriesStillOpenTheDialog)
{
    QSignalSpy Open(&m_Handler, &TStoreProtocolMessageHandler::requestOpenStoreDialog);
    QSignalSpy Home(m_pStorage.get(), &TStoreStorage::homePageChanged);
    QSignalSpy Empty(m_pStorage.get(), &TStoreStorage::emptySearchResultReceived);
    pp::GameserverMessageStoreOffers Lower;
    Lower.set_category_name("home");
    *Lower.add_offers() = offerRecord("Lamp", 1);
    Lower.add_filter_tags("Rare");
    m_Handler.handleStoreOffersMessage(Lower);
    EXPECT_EQ(Home.count(), 0);
    EXPECT_TRUE(m_pStorage->offers().empty()) << "no category named home";
    EXPECT_EQ(m_pStorage->filterTags(), QStringList { "Rare" });
    EXPECT_EQ(Open.count(), 1);

    pp::GameserverMessageStoreOffers Search;
    Search.set_category_name("Search");
    // A search without offers is announced as empty, and it too asks for the dialog, which brings
    // the count to 2.
    m_Handler.handleStoreOffersMessage(Search);
    EXPECT_EQ(Empty.count(), 1);
    EXPECT_EQ(Open.count(), 2);
}

// The message lists the reason texts once and the quantities refer to them by index, starting at
// 0.
TEST_F(StoreHandlerTest, DisabledReasonsFollowTheIndicesOfTheMessage)
{
    pp::GameserverMessageStoreCategories Categories;
    Categories.add_categories()->set_name("Lamps");
    m_Handler.handleStoreCategoriesMessage(Categories);

    pp::GameserverMessageStoreOffers Offers;
    Offers.set_category_name("Lamps");
    for (const char* pText : { "first", "second", "third\nline" }) {
        Offers.add_disabled_reason_texts(pText);
    }
    *Offers.add_offers() = offerRecord("Lamp", 1);
    auto* pBuyable = Offers.mutable_offers(0)->mutable_quantity_configurations(0);
    // This quantity can be bought, so its reason is expected to be left out although index 1 is
    // valid.
    pBuyable->add_disabled_reasons(1);
    auto* pDisabled = Offers.mutable_offers(0)->add_quantity_configurations();
    pDisabled->set_offer_id(2);
    pDisabled->set_can_be_bought(false);
    // Index 2 gives the third text and index 0 the first, in the order of the quantity and not of
    // the list. Index 9 lies beyond the three texts and is skipped without an error. The line
    // break stays as it is in the storage.
    for (const quint32 Index : { 2U, 0U, 9U }) {
        pDisabled->add_disabled_reasons(Index);
    }
    m_Handler.handleStoreOffersMessage(Offers);

    const auto Shown = m_pStorage->offers();
    ASSERT_EQ(Shown.size(), 1U);
    ASSERT_EQ(Shown[0].quantities.size(), 2U);
    EXPECT_TRUE(Shown[0].quantities[0].disabledReasons.isEmpty());
    EXPECT_EQ(Shown[0].quantities[1].disabledReasons, (QStringList { "third\nline", "first" }));
}

TEST_F(StoreHandlerTest, CategoriesMessageMarksTheTreeReceivedOnlyWithCategories)
{
    // An empty message must leave the flag down, so that the next opening asks for the categories
    // again.
    m_Handler.handleStoreCategoriesMessage(pp::GameserverMessageStoreCategories());
    EXPECT_FALSE(m_pStorage->hasReceivedCategories());

    // Listed child first: the child is lost.
    pp::GameserverMessageStoreCategories Categories;
    auto* pChild = Categories.add_categories();
    pChild->set_name("Runes");
    pChild->set_parent_category_name("Magic");
    auto* pParent = Categories.add_categories();
    pParent->set_name("Magic");
    pParent->add_image_identifiers("magic.png");
    pParent->set_highlight_state(pp::STORE_OFFER_STATE_SALE);
    m_Handler.handleStoreCategoriesMessage(Categories);
    // One kept category is enough to raise the flag, even though the other one was dropped.
    EXPECT_TRUE(m_pStorage->hasReceivedCategories());
    EXPECT_EQ(m_pStorage->findCategory(QStringLiteral("Runes")), nullptr);
    ASSERT_NE(m_pStorage->findCategory(QStringLiteral("Magic")), nullptr);
    // STORE_OFFER_STATE_SALE is held as 2, the same number the quantities use for a sale.
    EXPECT_EQ(m_pStorage->findCategory(QStringLiteral("Magic"))->state, 2);
}

} // namespace
