/*
 * Drives the cyclopedia protocol handler through its request methods and checks the protobuf
 * messages it emits as Qt signals. Each test builds a fixture, connects lambdas that copy emitted
 * messages into local vectors, calls the handler and then compares number, order and fields of
 * what was collected. The signals arrive during the call itself, so the vectors can be read
 * directly afterwards. Field presence is checked as well as field values, because an unset
 * protobuf field reads back as its default and would otherwise look like a sent zero or empty
 * text.
 */
#include "CyclopediaHandlerFixture.h"

#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameclient_objects_trade.pb.h"
#include "protobuf/gameclient_progression_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_objects.pb.h"
#include "protobuf/payload_party_hunt.pb.h"

#include <gtest/gtest.h>

#include <stdexcept>

using cyclopediahandlertest::TCyclopediaHandlerFixture;
using zarno::cyclopedia::ECharacterInfoDataType;
using zarno::cyclopedia::TCyclopediaProtocolMessageHandler;
namespace protocol = zarno::protobuf::protocol;

// One request for general statistics has to give two messages, while other categories give one. An
// unknown category must fail before anything is emitted.
TEST(CyclopediaHandlerRequestTest, GeneralStatisticsAreFollowedByTheAccountInformationAndAnUnknownCategorySendsNothing)
{
    TCyclopediaHandlerFixture Fixture;
    std::vector<protocol::GameclientMessageOpenCyclopediaCharacterInfo> Sent;
    QObject::connect(Fixture.pHandler.get(), &TCyclopediaProtocolMessageHandler::sendOpenCyclopediaCharacterInfo,
        [&Sent](const protocol::GameclientMessageOpenCyclopediaCharacterInfo& Message) { Sent.push_back(Message); });

    Fixture.pHandler->requestCyclopediaCharacterInfo(77, ECharacterInfoDataType::GeneralStats, 23, 2);
    // An assertion rather than an expectation, because the lines below index both elements and
    // must not run when one is absent.
    ASSERT_EQ(Sent.size(), 2u);
    EXPECT_EQ(Sent[0].character_id(), 77u);
    EXPECT_EQ(Sent[0].data_type(), protocol::CHARACTERINFO_DATA_GENERALSTATS);
    EXPECT_EQ(Sent[0].entries_per_page(), 23u);
    EXPECT_EQ(Sent[0].page(), 2u);
    EXPECT_EQ(Sent[1].character_id(), 77u);
    EXPECT_EQ(Sent[1].data_type(), protocol::CHARACTERINFO_DATA_ACCOUNTINFOS);
    // Paging belongs to the first message only: 23 entries and page 2 go out with the statistics,
    // while the account request carries the character id and no paging fields at all.
    EXPECT_FALSE(Sent[1].has_entries_per_page());
    EXPECT_FALSE(Sent[1].has_page());

    // The vector is emptied between the steps, so each count covers only the call that follows.
    // Recent deaths then show that the second message is tied to the general statistics.
    Sent.clear();
    Fixture.pHandler->requestCyclopediaCharacterInfo(77, ECharacterInfoDataType::RecentDeaths, 23, 1);
    EXPECT_EQ(Sent.size(), 1u);

    Sent.clear();
    // The cast makes a value the handler does not accept as a category. The exception has to come
    // with the paging arguments given here and also without them.
    EXPECT_THROW(Fixture.pHandler->requestCyclopediaCharacterInfo(77, static_cast<ECharacterInfoDataType>(13), 23, 1),
        std::runtime_error);
    EXPECT_THROW(Fixture.pHandler->requestCyclopediaCharacterInfo(77, static_cast<ECharacterInfoDataType>(13)),
        std::runtime_error);
    // Checked after both throwing calls, so a message emitted just before either exception would
    // be noticed.
    EXPECT_TRUE(Sent.empty());
}

// Setting the loot type gives one message for the price mode and, for type 1 alone, the price
// batches after it. The order matters to this test, since it reads the mode at index 0 and the
// batches from index 1.
TEST(CyclopediaHandlerRequestTest, TheLootTypeIsSentFirstAndMarketValuesFollowInBatchesOfFourHundred)
{
    struct TCase
    {
        const char* name;
        int lootType;
        protocol::PARTY_LOOT_PRICE priceMode;
        // Expected size of each price batch, in sending order. An empty list means that only the
        // mode message is sent.
        std::vector<int> priceCounts;
    };
    // For type 1 the 950 prices of the fixture are split into 400 + 400 + 150, so four messages
    // are expected with the mode. Type 2 shares the leader price mode with type 1 but sends no
    // values, which shows that the mode alone does not trigger the batches.
    const std::vector<TCase> Cases {
        { "type 1 sends the values", 1, protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, { 400, 400, 150 } },
        { "type 0 sends only the mode", 0, protocol::PARTY_LOOT_PRICE_AVERAGE_MARKET_PRICES, {} },
        { "any other type sets the mode alone", 2, protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES, {} },
    };
    for (const TCase& Case : Cases) {
        // A new fixture for each row keeps the mode and prices of one case from reaching the next.
        TCyclopediaHandlerFixture Fixture;
        std::vector<protocol::GameclientMessagePartyHuntAnalyser> Sent;
        QObject::connect(Fixture.pHandler.get(), &TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
            [&Sent](const protocol::GameclientMessagePartyHuntAnalyser& Message) { Sent.push_back(Message); });
        Fixture.pHandler->requestPartyHuntLootType(Case.lootType);
        // One more than the number of batches, for the leading mode message. It has to hold before
        // the loop reads Sent[Index + 1].
        ASSERT_EQ(Sent.size(), Case.priceCounts.size() + 1) << Case.name;
        EXPECT_EQ(Sent[0].action(), protocol::PARTY_HUNT_ACTION_SET_PRICE_MODE) << Case.name;
        EXPECT_EQ(Sent[0].price_mode(), Case.priceMode) << Case.name;
        EXPECT_EQ(Sent[0].prices_size(), 0) << Case.name;
        // The gold coin of the standard file comes first.
        quint32 NextId = 200;
        // Batch Index sits at Sent[Index + 1], because the mode message takes the first place.
        for (std::size_t Index = 0; Index < Case.priceCounts.size(); ++Index) {
            const auto& Prices = Sent[Index + 1];
            EXPECT_EQ(Prices.action(), protocol::PARTY_HUNT_ACTION_UPDATE_PRICES) << Case.name;
            // The mode is set once by the first message; the batches must not repeat it.
            EXPECT_FALSE(Prices.has_price_mode()) << Case.name;
            ASSERT_EQ(Prices.prices_size(), Case.priceCounts[Index]) << Case.name;
            EXPECT_EQ(Prices.prices(0).appearance_type_id(), NextId) << Case.name;
            EXPECT_TRUE(Prices.prices(0).has_price()) << Case.name;
            // The ids have to run on across the border of two batches: the last id of this one
            // plus one is the first id expected in the next. A price lost or sent twice at the
            // border would shift that start.
            NextId = Prices.prices(Prices.prices_size() - 1).appearance_type_id() + 1;
            if (NextId == 201) {
                NextId = cyclopediahandlertest::FirstMarketObject;
            }
        }
    }
}

// No prices means no message at all, not a message with an empty list. The reset is a message
// whose action says everything.
TEST(CyclopediaHandlerRequestTest, AnEmptyPriceListSendsNothingAndTheResetCarriesOnlyItsAction)
{
    TCyclopediaHandlerFixture Fixture;
    std::vector<protocol::GameclientMessagePartyHuntAnalyser> Sent;
    QObject::connect(Fixture.pHandler.get(), &TCyclopediaProtocolMessageHandler::sendPartyHuntAnalyser,
        [&Sent](const protocol::GameclientMessagePartyHuntAnalyser& Message) { Sent.push_back(Message); });
    // The size check below covers the case where splitting into batches would still give one empty
    // batch.
    Fixture.pHandler->sendPartyHuntLootPrices({});
    EXPECT_TRUE(Sent.empty());
    Fixture.pHandler->requestPartyHuntReset();
    ASSERT_EQ(Sent.size(), 1u);
    EXPECT_EQ(Sent[0].action(), protocol::PARTY_HUNT_ACTION_RESET);
    EXPECT_FALSE(Sent[0].has_price_mode());
}

// The entry for the own houses is turned into an empty town name, whatever its case. The
// comparison is otherwise exact: with a trailing space, "My Houses " counts as an ordinary town
// and is sent unchanged.
TEST(CyclopediaHandlerRequestTest, TheOwnHousesEntryInAnyCaseAsksWithAnEmptyTown)
{
    struct TCase
    {
        QString town;
        std::string sent;
    };
    const std::vector<TCase> Cases {
        { QStringLiteral("My Houses"), "" },
        { QStringLiteral("mY hOUSES"), "" },
        { QStringLiteral("Mirevale"), "Mirevale" },
        { QStringLiteral("My Houses "), "My Houses " },
    };
    TCyclopediaHandlerFixture Fixture;
    std::vector<protocol::GameclientMessageCyclopediaHouseAction> Sent;
    QObject::connect(Fixture.pHandler.get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction,
        [&Sent](const protocol::GameclientMessageCyclopediaHouseAction& Message) { Sent.push_back(Message); });
    for (const TCase& Case : Cases) {
        // All rows share one fixture and one connection, so the message of the row before has to
        // go first.
        Sent.clear();
        Fixture.pHandler->requestHousesOfTown(Case.town);
        ASSERT_EQ(Sent.size(), 1u);
        EXPECT_EQ(Sent[0].action(), protocol::HOUSE_ACTION_REQUESTHOUSEDATA);
        // The field must be set even when the town is empty. Reading town_name() alone could not
        // show this, since an unset text field also reads as "".
        EXPECT_TRUE(Sent[0].has_town_name());
        EXPECT_EQ(Sent[0].town_name(), Case.sent) << Case.town.toStdString();
        EXPECT_FALSE(Sent[0].has_house_id());
    }
}

// The seven calls are made in the order of their action numbers, so the position in the vector
// gives the expected number. Moving a call breaks the loop below.
TEST(CyclopediaHandlerRequestTest, HouseActionsCarryTheirNumbersAndOnlyTheirFields)
{
    TCyclopediaHandlerFixture Fixture;
    std::vector<protocol::GameclientMessageCyclopediaHouseAction> Sent;
    QObject::connect(Fixture.pHandler.get(), &TCyclopediaProtocolMessageHandler::sendCyclopediaHouseAction,
        [&Sent](const protocol::GameclientMessageCyclopediaHouseAction& Message) { Sent.push_back(Message); });
    auto& Handler = *Fixture.pHandler;
    Handler.requestHouseBid(31, 5000);
    Handler.requestHouseMoveOut(31, 20261224);
    Handler.requestHouseTransfer(31, 20261224, QStringLiteral("Brannoc"), 900);
    Handler.requestHouseCancelMoveOut(31);
    Handler.requestHouseCancelTransfer(31);
    Handler.requestHouseAcceptTransfer(31);
    Handler.requestHouseRejectTransfer(31);
    ASSERT_EQ(Sent.size(), 7u);
    for (std::size_t Index = 0; Index < Sent.size(); ++Index) {
        // Index 0 is the bid with action 1, index 1 the move-out with action 2, and so on up to
        // index 6, the rejected transfer with action 7.
        EXPECT_EQ(Sent[Index].action(), static_cast<int>(Index) + 1);
        EXPECT_EQ(Sent[Index].house_id(), 31u);
        EXPECT_FALSE(Sent[Index].has_town_name());
    }
    // Each action fills in only what it needs: a bid has an amount and no date, a move-out a date
    // and no amount, a transfer also names the new owner, and a cancelled move-out has no date.
    EXPECT_EQ(Sent[0].amount(), 5000u);
    EXPECT_FALSE(Sent[0].has_date());
    EXPECT_EQ(Sent[1].date(), 20261224u);
    EXPECT_FALSE(Sent[1].has_amount());
    EXPECT_EQ(Sent[2].new_owner(), "Brannoc");
    EXPECT_EQ(Sent[2].amount(), 900u);
    EXPECT_FALSE(Sent[3].has_date());
}

// Goes through the remaining requests on one handler. Every message type has a collector of its
// own, so a request that emitted the wrong type would show up as a wrong count.
TEST(CyclopediaHandlerRequestTest, BestiaryBonusEffectMapAndObjectRequests)
{
    TCyclopediaHandlerFixture Fixture;
    auto& Handler = *Fixture.pHandler;
    std::vector<protocol::GameclientMessageOpenMonsterCyclopediaMonsters> Races;
    std::vector<protocol::GameclientMessageMonsterBonusEffectAction> Effects;
    std::vector<protocol::GameclientMessageCyclopediaMapAction> MapActions;
    std::vector<protocol::GameclientMessageInspectObject> Inspections;
    // The market statistics signal is only counted, as the lambda takes no arguments and nothing
    // about its content is compared.
    int Statistics = 0;
    QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendOpenMonsterCyclopediaMonsters,
        [&Races](
            const protocol::GameclientMessageOpenMonsterCyclopediaMonsters& Message) { Races.push_back(Message); });
    QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendMonsterBonusEffectAction,
        [&Effects](const protocol::GameclientMessageMonsterBonusEffectAction& Message) { Effects.push_back(Message); });
    QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendCyclopediaMapAction,
        [&MapActions](
            const protocol::GameclientMessageCyclopediaMapAction& Message) { MapActions.push_back(Message); });
    QObject::connect(&Handler, &TCyclopediaProtocolMessageHandler::sendInspectObject,
        [&Inspections](const protocol::GameclientMessageInspectObject& Message) { Inspections.push_back(Message); });
    QObject::connect(
        &Handler, &TCyclopediaProtocolMessageHandler::sendMarketStatistics, [&Statistics] { ++Statistics; });

    Handler.requestMonsterCyclopediaMonsters(QStringLiteral("Marsh Dwellers"));
    // The vector type is written out to choose the overload for race ids; bare braces could
    // equally stand for an empty text.
    Handler.requestMonsterCyclopediaMonsters(std::vector<zarno::cyclopedia::TMonsterRaceID> {});
    Handler.requestMonsterCyclopediaMonsters(std::vector<zarno::cyclopedia::TMonsterRaceID> { 9, 4 });
    ASSERT_EQ(Races.size(), 3u);
    EXPECT_EQ(Races[0].search_type(), protocol::MONSTER_SEARCH_CLASSIFICATION);
    EXPECT_EQ(Races[0].classification(), "Marsh Dwellers");
    // An empty race list is still asked for.
    EXPECT_EQ(Races[1].search_type(), protocol::MONSTER_SEARCH_RACEID);
    // Presence is checked separately so that the search type is known to be written and not merely
    // read back as a default.
    EXPECT_TRUE(Races[1].has_search_type());
    EXPECT_EQ(Races[1].race_ids_size(), 0);
    ASSERT_EQ(Races[2].race_ids_size(), 2);
    // The ids keep the caller's order, 9 before 4; they are not sorted on the way.
    EXPECT_EQ(Races[2].race_ids(0), 9u);
    EXPECT_EQ(Races[2].race_ids(1), 4u);

    Handler.requestUnlockMonsterBonusEffect(3);
    Handler.requestAssignMonsterBonusEffect(3, 12);
    Handler.requestUnassignMonsterBonusEffect(3);
    ASSERT_EQ(Effects.size(), 3u);
    EXPECT_EQ(Effects[0].action(), protocol::BONUS_EFFECT_ACTION_UNLOCK);
    // Unlocking concerns the effect alone, so no race id may be set. Assigning effect 3 to race 12
    // has to carry both.
    EXPECT_FALSE(Effects[0].has_race_id());
    EXPECT_EQ(Effects[1].action(), protocol::BONUS_EFFECT_ACTION_ASSIGN);
    EXPECT_EQ(Effects[1].race_id(), 12u);
    EXPECT_EQ(Effects[2].action(), protocol::BONUS_EFFECT_ACTION_UNASSIGN);
    EXPECT_EQ(Effects[2].bonus_effect_id(), 3u);

    Handler.requestStartExploring(44);
    // The amount lies far above 4294967295, the largest 32-bit value, so a narrowing anywhere on
    // the way would change it.
    Handler.requestDonateMoneyForArea(5, 123456789012ULL);
    ASSERT_EQ(MapActions.size(), 2u);
    EXPECT_EQ(MapActions[0].reset_area_id(), 44u);
    // Exploring and donating share one message type, and the area field that is set tells them
    // apart. Each must therefore leave the other's field unset.
    EXPECT_FALSE(MapActions[0].has_donation_area_id());
    EXPECT_FALSE(MapActions[1].has_reset_area_id());
    EXPECT_EQ(MapActions[1].donation_area_id(), 5u);
    EXPECT_EQ(MapActions[1].donation_amount(), 123456789012ULL);

    Handler.requestInspectObjectType(1003);
    ASSERT_EQ(Inspections.size(), 1u);
    EXPECT_EQ(Inspections[0].location(), protocol::LOCATION_IDENTIFIER_ITEMINFO);
    EXPECT_EQ(Inspections[0].object().type_id(), 1003u);
    // The object is asked for by its type alone, so the message must not name a place on the map.
    EXPECT_FALSE(Inspections[0].has_position());

    // The item prices ask for fresh market statistics through the handler.
    Q_EMIT Fixture.pPrices->requestMarketStatistics();
    EXPECT_EQ(Statistics, 1);
}

// The handler keeps no memory of an earlier request: two messages give two requests, even though
// nothing was opened or closed in between.
TEST(CyclopediaHandlerRequestTest, ADeadMessageAlwaysAsksTheDialogToClose)
{
    TCyclopediaHandlerFixture Fixture;
    int Requests = 0;
    QObject::connect(Fixture.pHandler.get(), &TCyclopediaProtocolMessageHandler::requestCloseCyclopediaDialog,
        [&Requests] { ++Requests; });
    Fixture.pHandler->handleDeadMessage(protocol::GameserverMessageDead());
    Fixture.pHandler->handleDeadMessage(protocol::GameserverMessageDead());
    EXPECT_EQ(Requests, 2);
}
