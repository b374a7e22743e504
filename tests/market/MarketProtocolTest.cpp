/*
 * Runs the market's protocol handler against a real storage, with no connection behind it.
 * Requests are caught as the protobuf messages the handler emits; server answers are built by
 * hand, passed in and read back from the storage. A browse answer goes to the item offers, the own
 * offers or the history, depending on its browse type. Answers that arrive after
 * requestLeaveMarket() and before the next enter message are dropped, so the order of these calls
 * matters.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/objects/TGameActionMarketBrowse.h"
#include "market/TMarketGameActionHandler.h"
#include "market/TMarketProtocolMessageHandler.h"
#include "market/TMarketStorage.h"
#include "protobuf/gameclient_market_store.pb.h"
#include "protobuf/gameserver_map.pb.h"
#include "protobuf/gameserver_market_store.pb.h"
#include "protobuf/payload_chat_market.pb.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_trade_progression.pb.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <functional>
#include <vector>

namespace {

namespace protocol = zarno::protobuf::protocol;
using namespace zarno::market;

// Gives each test a fresh storage and handler, and records browse and create requests in the order
// in which they are sent.
class MarketProtocolTest : public ::testing::Test
{
protected:
    MarketProtocolTest()
    {
        // The lists are declared after the handler but already exist here, since members are
        // constructed before the body of the constructor runs.
        QObject::connect(m_pHandler.get(), &TMarketProtocolMessageHandler::sendMarketBrowse,
            [this](const protocol::GameclientMessageMarketBrowse& Message) { m_Browses.push_back(Message); });
        QObject::connect(m_pHandler.get(), &TMarketProtocolMessageHandler::sendMarketCreate,
            [this](const protocol::GameclientMessageMarketCreate& Message) { m_Creates.push_back(Message); });
    }

    std::shared_ptr<TMarketStorage> m_pStorage = std::make_shared<TMarketStorage>(nullptr, nullptr);
    // Has to follow m_pStorage, which it is built from. Both work on the same storage object, so a
    // test sees at once what the handler has stored.
    std::shared_ptr<TMarketProtocolMessageHandler> m_pHandler
        = std::make_shared<TMarketProtocolMessageHandler>(m_pStorage);
    std::vector<protocol::GameclientMessageMarketBrowse> m_Browses;
    std::vector<protocol::GameclientMessageMarketCreate> m_Creates;
};

TEST_F(MarketProtocolTest, ABrowseForTypeZeroSendsNothing)
{
    TMarketGameActionHandler Actions(m_pHandler);
    // Three inputs that must send nothing: the object type 0, an action of another type and a null
    // pointer.
    Actions.handleGameAction(std::make_shared<zarno::input::TGameActionMarketBrowse>(0));
    Actions.handleGameAction(
        std::make_shared<zarno::input::gameactions::TGameActionSimple>(zarno::input::GAMEACTION_DepotSearchRetrieve));
    Actions.handleGameAction(nullptr);
    EXPECT_TRUE(m_Browses.empty());
    // A valid type after the ignored inputs shows that the handler still works. The last argument
    // arrives as upgrade tier 2.
    Actions.handleGameAction(std::make_shared<zarno::input::TGameActionMarketBrowse>(4440, 1, 2));
    ASSERT_EQ(m_Browses.size(), 1u);
    EXPECT_EQ(m_Browses[0].browse_type(), protocol::SINGLE_OBJECT);
    EXPECT_EQ(m_Browses[0].object().type_id(), 4440u);
    EXPECT_TRUE(m_Browses[0].object().has_upgrade_tier());
    EXPECT_EQ(m_Browses[0].object().upgrade_tier(), 2u);
    // The item browse holds index 0, so these two requests are found at 1 and 2. They are told
    // apart by browse type alone, and the history request names no object.
    m_pHandler->requestBrowseOwnOffers();
    m_pHandler->requestBrowseHistory();
    EXPECT_EQ(m_Browses[1].browse_type(), protocol::ACTIVE_OFFER);
    EXPECT_EQ(m_Browses[2].browse_type(), protocol::EXPIRED_OFFER);
    EXPECT_FALSE(m_Browses[2].has_object());
}

TEST_F(MarketProtocolTest, CreateAlwaysCarriesAmountPriceAndAnonymity)
{
    // Amount 0, price 0 and false equal the protobuf defaults, so the has_ checks below would fail
    // if the handler set a field only when its value differs from the default.
    m_pHandler->requestCreateOffer({ EMarketOfferType::Sell, { 4460, false, 0 }, 0, 0, false });
    m_pHandler->requestCreateOffer({ EMarketOfferType::Buy, { 4460, false, 0 }, 5, 100, true });
    ASSERT_EQ(m_Creates.size(), 2u);
    EXPECT_EQ(static_cast<int>(m_Creates[0].offer_type()), 1);
    // Buy is sent as 0, which is again a default value and still has to be set explicitly.
    EXPECT_EQ(static_cast<int>(m_Creates[1].offer_type()), 0);
    for (const auto& Create : m_Creates) {
        EXPECT_TRUE(
            Create.has_offer_type() && Create.has_amount() && Create.has_piece_price() && Create.has_anonymous());
        // Both items were given without a tier, and then the field is left out instead of being
        // sent as 0.
        EXPECT_FALSE(Create.object().has_upgrade_tier());
    }
}

TEST_F(MarketProtocolTest, EnterFillsTheCountsAndOpensTheDialog)
{
    // A spy records only what is emitted after its construction, so it has to exist before the
    // message is handled.
    QSignalSpy Open(m_pHandler.get(), &TMarketProtocolMessageHandler::requestOpenMarketDialog);
    protocol::GameserverMessageMarketEnter Message;
    Message.set_active_offer_count(3);
    // The same type twice, with 4 and then 9. The expected count is 9, not the sum 13.
    for (const auto& Entry : { std::make_pair(4460u, 4u), std::make_pair(4460u, 9u) }) {
        auto* pItem = Message.add_available_items();
        pItem->mutable_object()->set_type_id(Entry.first);
        pItem->set_count(Entry.second);
    }
    // The tier is part of the key: this entry is found under type 4440 with tier 1.
    auto* pTiered = Message.add_available_items();
    pTiered->mutable_object()->set_type_id(4440);
    pTiered->mutable_object()->set_upgrade_tier(1);
    pTiered->set_count(2);
    m_pHandler->handleMarketEnterMessage(Message);
    EXPECT_EQ(Open.count(), 1);
    EXPECT_EQ(m_pStorage->activeOfferCount(), 3);
    EXPECT_EQ(m_pStorage->objectCount(4460), 9) << "the later entry of one key wins";
    EXPECT_EQ(m_pStorage->objectCount(4440, 1), 2);
}

TEST_F(MarketProtocolTest, DetailsSwapAugmentsAndImbuementSlotsAndSumTheDays)
{
    protocol::GameserverMessageMarketDetail Message;
    Message.mutable_object()->set_type_id(4440);
    Message.mutable_asset_info()->set_armor("12");
    Message.mutable_asset_info()->set_imbuement_slots("2");
    Message.mutable_asset_info()->set_augments("none");
    // Two days with 2 transactions and a total of 100 each. The first ranges from 40 to 60, the
    // second from 30 to 50, so the lowest and the highest price come from different days.
    for (const quint64 Lowest : { 40u, 30u }) {
        auto* pDay = Message.add_sell_statistics();
        pDay->set_transaction_count(2);
        pDay->set_total_price(100);
        pDay->set_lowest_price(Lowest);
        pDay->set_highest_price(Lowest + 20);
    }
    m_pHandler->handleMarketDetailMessage(Message);
    const auto& Details = m_pStorage->itemDetails();
    EXPECT_EQ(Details.item.typeId, 4440);
    // The texts have fixed places: armor at 0, augments at 15 and imbuement slots at 16, whatever
    // the order in which the message fields were set.
    EXPECT_EQ(Details.detailTexts[0], "12");
    EXPECT_TRUE(Details.detailTexts[1].isEmpty()) << "a missing field leaves its text empty";
    EXPECT_EQ(Details.detailTexts[15], "none");
    EXPECT_EQ(Details.detailTexts[16], "2");
    // The days are merged into one record: 2 + 2 transactions, the smaller of 40 and 30, the
    // larger of 60 and 50, and an average of 200 / 4 = 50.
    EXPECT_EQ(Details.sellStatistics.numberOfTransactions, 4u);
    EXPECT_EQ(Details.sellStatistics.lowestPrice, 30u);
    EXPECT_EQ(Details.sellStatistics.highestPrice, 60u);
    EXPECT_EQ(Details.sellStatistics.averagePrice(), 50u);
    EXPECT_EQ(Details.buyStatistics.lowestPrice, 0u) << "no days: no lowest price";
}

TEST_F(MarketProtocolTest, BrowseAnswersGoToTheirList)
{
    protocol::GameserverMessageMarketBrowse Message;
    Message.set_browse_type(protocol::ACTIVE_OFFER);
    auto* pOffer = Message.add_sell_offers();
    pOffer->mutable_offer_id()->set_timestamp(1700000000);
    pOffer->mutable_offer_id()->set_counter(3);
    pOffer->mutable_object()->set_type_id(4460);
    pOffer->set_amount(5);
    pOffer->set_piece_price(120);
    pOffer->set_character_name("Ilvara");
    m_pHandler->handleMarketBrowseMessage(Message);
    // The second half of the pair holds the sell offers, since that is where an offer from
    // sell_offers arrives. The item list must stay empty.
    ASSERT_EQ(m_pStorage->ownOffers().second.size(), 1u);
    EXPECT_TRUE(m_pStorage->offers().second.empty());
    const auto& Stored = m_pStorage->ownOffers().second[0];
    // The message left the state unset, and such an offer counts as active.
    EXPECT_EQ(Stored.state, EMarketOfferState::Active);
    EXPECT_EQ(Stored.offerType, EMarketOfferType::Sell);
    EXPECT_EQ(Stored.characterName, "Ilvara");

    // The same offer sent as an expired one now lands in the history, and the executed state of
    // the protocol becomes Accepted.
    Message.set_browse_type(protocol::EXPIRED_OFFER);
    Message.mutable_sell_offers(0)->set_state(protocol::MARKET_OFFER_EXECUTED);
    m_pHandler->handleMarketBrowseMessage(Message);
    ASSERT_EQ(m_pStorage->history().second.size(), 1u);
    EXPECT_EQ(m_pStorage->history().second[0].state, EMarketOfferState::Accepted);
}

namespace {

// One sell offer of the moss pack, as a browse answer of the given kind carries it.
protocol::GameserverMessageMarketBrowse marketBrowseAnswer(protocol::EMarketBrowseType Kind, quint32 Counter)
{
    protocol::GameserverMessageMarketBrowse Message;
    Message.set_browse_type(Kind);
    // Names the browsed object, the same type that the test asks for with requestBrowseItem().
    Message.mutable_object()->set_type_id(2854);
    auto* pOffer = Message.add_sell_offers();
    pOffer->mutable_offer_id()->set_timestamp(1700000000);
    // The counter is the only difference between answers of one kind, so a test can tell by it
    // which answer an offer came from.
    pOffer->mutable_offer_id()->set_counter(static_cast<qint32>(Counter));
    pOffer->mutable_object()->set_type_id(2854);
    pOffer->set_amount(4);
    pOffer->set_piece_price(90);
    return Message;
}

} // namespace

// The market is closed with answers still on their way: they belong to the visit that ended. The next visit starts
// with empty lists, and its own answers replace instead of merging with offers sold or cancelled since.
TEST_F(MarketProtocolTest, AnswersStillOnTheirWayWhenTheMarketClosesStayOutOfTheNextVisit)
{
    const struct
    {
        const char* name;
        protocol::EMarketBrowseType kind;
        // The lambdas below spell out their reference return type. Without it they would return a
        // copy, and the reference handed on by std::function would dangle.
        std::function<const TMarketOfferList&(const TMarketStorage&)> list;
    } Cases[] = {
        { "item", protocol::SINGLE_OBJECT,
            [](const TMarketStorage& Storage) -> const TMarketOfferList& { return Storage.offers(); } },
        { "own offers", protocol::ACTIVE_OFFER,
            [](const TMarketStorage& Storage) -> const TMarketOfferList& { return Storage.ownOffers(); } },
        { "history", protocol::EXPIRED_OFFER,
            [](const TMarketStorage& Storage) -> const TMarketOfferList& { return Storage.history(); } },
    };
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.name);
        // Opens the visit. From the second round on this also has to lift the closing done at the
        // end of the round before.
        m_pHandler->handleMarketEnterMessage(protocol::GameserverMessageMarketEnter());
        m_pHandler->requestBrowseItem({ 2854, false, 0 });
        m_pHandler->handleMarketBrowseMessage(marketBrowseAnswer(Case.kind, 1));
        // Shows that an answer of this kind does fill its list while the market is open, which
        // gives the empty list further down its meaning.
        ASSERT_EQ(Case.list(*m_pStorage).second.size(), 1u);

        // Asked again, then closed before the answer came; closing empties the storage.
        m_pHandler->requestBrowseItem({ 2854, false, 0 });
        // Leaving comes before the clearing, so nothing can be stored between the two steps that
        // would outlast the visit.
        m_pHandler->requestLeaveMarket();
        m_pStorage->clear();
        // The offer with counter 2 is the late one. The details that follow are late too and must
        // not be stored either.
        m_pHandler->handleMarketBrowseMessage(marketBrowseAnswer(Case.kind, 2));
        protocol::GameserverMessageMarketDetail Details;
        Details.mutable_object()->set_type_id(2854);
        m_pHandler->handleMarketDetailMessage(Details);
        EXPECT_TRUE(Case.list(*m_pStorage).second.empty()) << "the late answer filled the closed market";
        // Type 0 is what the cleared storage reports as long as no details have been stored.
        EXPECT_EQ(m_pStorage->itemDetails().item.typeId, 0);

        // The new visit accepts answers again, even without a new request from this side.
        m_pHandler->handleMarketEnterMessage(protocol::GameserverMessageMarketEnter());
        m_pHandler->handleMarketBrowseMessage(marketBrowseAnswer(Case.kind, 3));
        const auto& Sell = Case.list(*m_pStorage).second;
        ASSERT_EQ(Sell.size(), 1u) << "the new visit's answer merged into the old one's";
        // Identifier 3 belongs to the last answer. A 1 or 2 here would be an offer left over from
        // the visit that ended.
        EXPECT_EQ(Sell[0].terminationTimestampUniqueIdentifier, 3);
        // All three cases share one handler and one storage, so each round has to leave the market
        // closed and empty.
        m_pHandler->requestLeaveMarket();
        m_pStorage->clear();
    }
}

TEST_F(MarketProtocolTest, OnlyMarketNoticesAskForTheMessageDialog)
{
    // Created before the messages are handled, so that it counts the requests for both of them.
    QSignalSpy Shown(m_pHandler.get(), &TMarketProtocolMessageHandler::requestMarketMessageDialog);
    protocol::GameserverMessageMessage Message;
    Message.set_mode(static_cast<protocol::EChatmessageMode>(42));
    Message.set_text("Your offer was accepted.");
    m_pHandler->handleMessageMessage(Message);
    // The text stays the same and only the mode changes, so it is the mode that decides whether
    // the dialog is asked for.
    Message.set_mode(static_cast<protocol::EChatmessageMode>(19));
    m_pHandler->handleMessageMessage(Message);
    // One request after two messages. The assertion also guards the next line, which reads the
    // first argument of the first emission.
    ASSERT_EQ(Shown.count(), 1);
    EXPECT_EQ(Shown.at(0).at(0).toString(), "Your offer was accepted.");
}

} // namespace
