/*
 * Hands hand-built protobuf messages, and in one house test decoded wire bytes, to the cyclopedia
 * handler and checks what the map, house and party hunt storages then hold and which signals they
 * or the handler emit. Signal listeners are attached before the message they watch, and their
 * counts add up over a test, so later expectations include earlier messages. Several tests change
 * and resend the same message object, which means fields set earlier are delivered again. Values
 * such as 256 + 3 check that wide wire integers are narrowed to the stored width. The house tests
 * also depend on process-wide static data, which has to be stored before the handler fixture is
 * built and emptied afterwards.
 */
#include "CyclopediaHandlerFixture.h"

#include "cyclopedia/StaticData.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/THousesStorage.h"
#include "cyclopedia/analysers/TPartyHuntStorage.h"
#include "cyclopedia/map/TCyclopediaMapStaticDataStorage.h"
#include "cyclopedia/map/TCyclopediaMapStorage.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_envelope.pb.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_session_metatypes.h"
#include "protobuf/payload_cyclopedia.pb.h"
#include "protobuf/payload_party_hunt.pb.h"
#include "protobuf/payload_social.pb.h"
#include "support/TFakeServerMessage.h"
#include "support/serverwire/ServerMessageDelivery.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using cyclopediahandlertest::TCyclopediaHandlerFixture;
using zarno::cyclopedia::TCyclopediaMapStorage;
using zarno::cyclopedia::THousesStorage;
using zarno::cyclopedia::TPartyHuntStorage;
using zarno::worldmap::TWorldMapCoordinate;
namespace protocol = zarno::protobuf::protocol;

namespace {

// Builds a map message that carries an imminent raid and nothing else. A negative id leaves that
// field unset rather than sending 0, so (3, -1, 1) names area 3 alone, while (8, 55, 0) carries
// both ids. The stage is set even when it is 0.
protocol::GameserverMessageCyclopediaMapData imminentRaid(int AreaId, int SubareaId, quint32 Stage)
{
    protocol::GameserverMessageCyclopediaMapData Message;
    auto* pRaid = Message.mutable_imminent_raid();
    if (AreaId >= 0) {
        pRaid->set_area_id(static_cast<quint32>(AreaId));
    }
    if (SubareaId >= 0) {
        pRaid->set_subarea_id(static_cast<quint32>(SubareaId));
    }
    pRaid->set_stage(Stage);
    return Message;
}

// Fills a coordinate in place. The pointer comes from a mutable_ accessor, so the enclosing
// message owns the coordinate and asking for it already marks the field as present.
void setCoordinate(protocol::Coordinate* pCoordinate, quint32 X, quint32 Y, quint32 Z)
{
    pCoordinate->set_x(X);
    pCoordinate->set_y(Y);
    pCoordinate->set_z(Z);
}

} // namespace

// Sends one message holding both area states and a raid and expects only the area states to be
// applied. The raid part is then sent by itself to show that it was valid all along and had merely
// been passed over.
TEST(CyclopediaHandlerMapTest, AreaStatesWinOverARaidAndTheFirstEntryOfAnAreaStays)
{
    TCyclopediaHandlerFixture Fixture;
    QSignalSpy AreaData(Fixture.pMap.get(), &TCyclopediaMapStorage::areaAndSubAreaDataChanged);
    QSignalSpy Raids(Fixture.pMap.get(), &TCyclopediaMapStorage::activeRaidAdded);
    protocol::GameserverMessageCyclopediaMapData Message;
    auto* pUnlock = Message.mutable_area_unlock();
    auto* pFirst = pUnlock->add_unlocked_areas();
    pFirst->set_area_id(4);
    pFirst->set_explore_grade(protocol::EXPLORE_GRADE_FULLY_EXPLORED);
    pFirst->set_explored_fraction(0.5F);
    // A second entry for area 4 with another grade and no explored fraction. If it replaced the
    // first, the checks for the fully explored grade and for 0.5 below would fail.
    auto* pSecond = pUnlock->add_unlocked_areas();
    pSecond->set_area_id(4);
    pSecond->set_explore_grade(protocol::EXPLORE_GRADE_ONE);
    // Subarea ids are kept in 16 bits: 65536 + 41 = 65577 wraps to 41, which is the id looked up
    // below.
    pUnlock->add_completed_subarea_ids(65536 + 41);
    pUnlock->add_unlockable_subarea_ids(42);
    setCoordinate(Message.mutable_raid()->mutable_position(), 100, 200, 7);
    Fixture.pHandler->handleCyclopediaMapMessage(Message);
    EXPECT_EQ(AreaData.count(), 1);
    EXPECT_EQ(Raids.count(), 0);
    EXPECT_TRUE(Fixture.pMap->hasAreaState3(4));
    EXPECT_FLOAT_EQ(Fixture.pMap->areaExplored(4), 0.5F);
    EXPECT_TRUE(Fixture.pMap->isInFirstSubareaSet(41));
    EXPECT_TRUE(Fixture.pMap->isInSecondSubareaSet(42));

    // A raid alone starts, and ends again.
    Message.clear_area_unlock();
    // With the area states cleared, the raid left over from the first message is handled. Its
    // change kind is still unset here, and that counts as a new raid.
    Fixture.pHandler->handleCyclopediaMapMessage(Message);
    EXPECT_EQ(Raids.count(), 1);
    EXPECT_EQ(Fixture.pMap->raidsAt(zarno::worldmap::TWorldMapArea(TWorldMapCoordinate(100, 200, 7))).size(), 1u);
    // The position stays in the message, so the removal names the same coordinate at which the
    // raid was added.
    Message.mutable_raid()->set_raid_change(protocol::RAID_CHANGE_REMOVE);
    Fixture.pHandler->handleCyclopediaMapMessage(Message);
    EXPECT_TRUE(Fixture.pMap->raidsAt(zarno::worldmap::TWorldMapArea(TWorldMapCoordinate(100, 200, 7))).empty());
}

// A stage is always written to the storage, but it is announced only when it is higher than the
// one held before and static map data is present. Areas and subareas keep their stages in separate
// maps.
TEST(CyclopediaHandlerMapTest, ImminentRaidsAnnounceOnlyARisingStageWithStaticData)
{
    TCyclopediaHandlerFixture Fixture;
    QSignalSpy Announced(Fixture.pMap.get(), &TCyclopediaMapStorage::imminentRaidAnnouncement);
    auto& Handler = *Fixture.pHandler;
    // Without static map data the stages are kept but never announced.
    Handler.handleCyclopediaMapMessage(imminentRaid(3, -1, 1));
    EXPECT_EQ(Announced.count(), 0);
    EXPECT_EQ(Fixture.pMap->imminentRaidValuesByArea().at(3), 1);

    // A default-constructed storage is enough to turn announcements on. The stage already kept for
    // area 3 is not announced afterwards, because the counts below start from area 8 alone.
    Fixture.pMap->setStaticDataStorage(std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>());
    // Pairs of a stage and the number of announcements expected beyond the first one. Area 8 goes
    // from no stage to 1 (announced), to 2 (announced), to 2 again (silent) and back to 1
    // (silent), giving totals of 1, 2, 2 and 2.
    const std::vector<std::pair<quint32, int>> Stages { { 1, 0 }, { 2, 1 }, { 2, 1 }, { 1, 1 } };
    for (const auto& [Stage, Expected] : Stages) {
        Handler.handleCyclopediaMapMessage(imminentRaid(8, -1, Stage));
        EXPECT_EQ(Announced.count(), Expected + 1) << "stage " << Stage;
    }
    // The falling stage was silent but still replaced the 2, so a later rise to 2 would be
    // measured against 1.
    EXPECT_EQ(Fixture.pMap->imminentRaidValuesByArea().at(8), 1);
    // A first subarea stage of 0 is stored silently; an area id beside the subarea one is not used.
    Handler.handleCyclopediaMapMessage(imminentRaid(8, 55, 0));
    EXPECT_EQ(Announced.count(), 2);
    EXPECT_EQ(Fixture.pMap->imminentRaidValuesBySubarea().at(55), 0);
    // Had the area id been used too, area 8 would now hold 0 instead of the 1 left by the loop.
    EXPECT_EQ(Fixture.pMap->imminentRaidValuesByArea().at(8), 1);
    Handler.handleCyclopediaMapMessage(imminentRaid(8, 55, 3));
    // Stops the test here if an announcement is missing, since the lines below index into the
    // recorded signals.
    ASSERT_EQ(Announced.count(), 3);
    // Index 1 is the announcement of area 8 at stage 2 and index 2 that of subarea 55 at stage 3.
    // The second signal argument is the map scale, 1/64 for the area and 1/16 for the subarea.
    EXPECT_FLOAT_EQ(Announced.at(1).at(1).value<zarno::cyclopedia::TMapScaleFactor>(), 0.015625F);
    EXPECT_FLOAT_EQ(Announced.at(2).at(1).value<zarno::cyclopedia::TMapScaleFactor>(), 0.0625F);
}

// Unlike an area unlock and a raid, the parts used here do not exclude each other: one message
// updates viewpoints, passages, monsters, donations and the player's area together.
TEST(CyclopediaHandlerMapTest, ViewpointsPassagesMonstersDonationsAndThePlayerArea)
{
    TCyclopediaHandlerFixture Fixture;
    QSignalSpy Viewpoints(Fixture.pMap.get(), &TCyclopediaMapStorage::viewpointsChanged);
    QSignalSpy Passages(Fixture.pMap.get(), &TCyclopediaMapStorage::passagesChanged);
    QSignalSpy Donations(Fixture.pMap.get(), &TCyclopediaMapStorage::areaDonationsChanged);
    QSignalSpy PlayerArea(Fixture.pMap.get(), &TCyclopediaMapStorage::playerAreaChanged);
    protocol::GameserverMessageCyclopediaMapData Message;
    Message.mutable_viewpoints()->set_subarea_id(41);
    // The count is kept in 8 bits, so 259 is stored as 3. It is independent of the list of found
    // viewpoints, which is still empty at this point.
    Message.mutable_viewpoints()->set_viewpoint_count(256 + 3);
    Fixture.pHandler->handleCyclopediaMapMessage(Message);
    // No found viewpoints: one signal for the emptied list.
    EXPECT_EQ(Viewpoints.count(), 1);
    EXPECT_TRUE(Fixture.pMap->viewpoints().empty());
    EXPECT_EQ(Fixture.pMap->firstViewpointSummary(), 41);
    EXPECT_EQ(Fixture.pMap->secondViewpointSummary(), 3);

    // Extends the message already sent, so subarea 41 and its count are delivered a second time
    // along with the new parts.
    auto* pFound = Message.mutable_viewpoints()->add_viewpoints();
    setCoordinate(pFound->mutable_position(), 10, 20, 7);
    pFound->set_viewpoint_type(protocol::VIEWPOINT_TYPE_REACHED);
    auto* pPassage = Message.add_passages();
    setCoordinate(pPassage->mutable_position(), 11, 21, 7);
    pPassage->add_reachable_subarea_ids(41);
    pPassage->add_reachable_subarea_ids(43);
    auto* pMonsters = Message.add_subarea_monsters();
    pMonsters->set_subarea_id(41);
    auto* pRace = pMonsters->add_monster_races();
    pRace->set_race_id(12);
    pRace->set_is_known(true);
    pRace->set_occurrence(protocol::MONSTER_OCCURRENCES_IN_VICINITY_DYNAMIC);
    // Race 13 is named without a known flag and ends up with the value 0, whereas race 12 above is
    // flagged as known and gets 1.
    Message.mutable_monster_knowledge()->set_race_id(13);
    auto* pDonations = Message.mutable_area_donations();
    pDonations->set_donation_threshold(1000000);
    auto* pDonation = pDonations->add_area_donations();
    pDonation->set_area_id(4);
    pDonation->set_value_2(true);
    pDonation->set_donated_amount(25000);
    Message.mutable_player_area()->set_area_id(4);
    Fixture.pHandler->handleCyclopediaMapMessage(Message);

    // One signal came from the first message and two from this one, which differs in its
    // viewpoints only by the one found entry.
    EXPECT_EQ(Viewpoints.count(), 3);
    EXPECT_EQ(Fixture.pMap->viewpoints().at(TWorldMapCoordinate(10, 20, 7)), 1);
    EXPECT_EQ(Passages.count(), 1);
    EXPECT_EQ(Fixture.pMap->passagesAt(zarno::worldmap::TWorldMapArea(TWorldMapCoordinate(11, 21, 7))).size(), 1u);
    ASSERT_EQ(Fixture.pMap->subareaMonsters(41).size(), 1u);
    // The occurrence enum is stored as its number, here 2 for the dynamic one.
    EXPECT_EQ(Fixture.pMap->subareaMonsters(41)[0].m_Kind, 2);
    EXPECT_EQ(Fixture.pMap->raceValues().at(12), 1);
    EXPECT_EQ(Fixture.pMap->raceValues().at(13), 0);
    // A single message gives two signals here, as it carries both a new threshold and the donation
    // of one area.
    EXPECT_EQ(Donations.count(), 2);
    EXPECT_EQ(Fixture.pMap->areaDonationAmount(4), 25000u);
    EXPECT_EQ(Fixture.pMap->areaDonationFlag(4), 1);
    EXPECT_EQ(Fixture.pMap->donationThreshold(), 1000000u);
    EXPECT_EQ(PlayerArea.count(), 1);
    EXPECT_EQ(Fixture.pMap->playerArea(), 4);
}

namespace {

// Houses 31 and 32 of the static data, 33 unknown.
class CyclopediaHandlerHousesTest : public ::testing::Test
{
protected:
    // Registers the two houses and only then builds the handler fixture, so that its house storage
    // can find them. Both share one position, which lies inside the map area used by the listener
    // test.
    CyclopediaHandlerHousesTest()
    {
        zarno::cyclopedia::TStaticContentInformation StaticData;
        for (const quint32 Id : { 31U, 32U }) {
            zarno::cyclopedia::TStaticHouse House;
            House.houseId = Id;
            House.name = QStringLiteral("Reedside %1").arg(Id);
            House.town = QStringLiteral("Mirevale");
            House.position = TWorldMapCoordinate(302, 302, 7);
            StaticData.houses.push_back(House);
        }
        zarno::assets::storeStaticData(StaticData);
        m_pFixture = std::make_unique<TCyclopediaHandlerFixture>();
    }
    // The static data outlives the test, so it is emptied again to keep these houses out of later
    // tests. The fixture member is destroyed after this body has run and thus still exists during
    // the reset.
    ~CyclopediaHandlerHousesTest() override { zarno::assets::storeStaticData({}); }

    // Appends a house with complete rent details in the given state and returns it for the fields
    // that belong to that state. The message keeps ownership of the entry. The move-out reason 256
    // + 2 is expected to be stored as 2.
    static protocol::HouseData* rentedHouse(
        protocol::GameserverMessageCyclopediaCurrentHouseData& Message, quint32 Id, protocol::EProtocolHouseState State)
    {
        auto* pHouse = Message.add_houses();
        pHouse->set_house_id(Id);
        pHouse->set_available(true);
        pHouse->set_state(State);
        pHouse->set_renter_name("Brannoc");
        pHouse->set_paid_until(1766000000);
        pHouse->set_is_own_house(true);
        pHouse->set_disable_move_out_reason(256 + 2);
        return pHouse;
    }

    // Held by pointer so that its construction can wait until the static houses are stored; a
    // plain member would be built before the constructor body.
    std::unique_ptr<TCyclopediaHandlerFixture> m_pFixture;
};

} // namespace

// A pending transfer or move-out keeps the rent details and adds its own on top. The change signal
// follows the message, not the house: three entries, one of them unknown, give one signal.
TEST_F(CyclopediaHandlerHousesTest, PendingStatesExtendTheRentAndOneMessageIsAnnouncedOnce)
{
    auto& Houses = *m_pFixture->pHouses;
    QSignalSpy Changed(&Houses, &THousesStorage::houseInformationChanged);
    // A message without houses changes nothing and therefore must not raise the signal.
    m_pFixture->pHandler->handleCyclopediaCurrentHouseDataMessage(
        protocol::GameserverMessageCyclopediaCurrentHouseData());
    EXPECT_EQ(Changed.count(), 0);

    protocol::GameserverMessageCyclopediaCurrentHouseData Message;
    auto* pTransfer = rentedHouse(Message, 31, protocol::HOUSE_STATE_TRANSFERPENDING);
    pTransfer->set_new_owner_name("Ysolde");
    pTransfer->set_transfer_price(900);
    rentedHouse(Message, 32, protocol::HOUSE_STATE_MOVEOUTPENDING)->set_move_out_timestamp(1767000000);
    rentedHouse(Message, 33, protocol::HOUSE_STATE_TRANSFERPENDING);
    m_pFixture->pHandler->handleCyclopediaCurrentHouseDataMessage(Message);
    EXPECT_EQ(Changed.count(), 1);

    const auto& Transfer = Houses.houseInformation(31);
    EXPECT_EQ(Transfer.state, zarno::cyclopedia::HouseStateTransferPending);
    EXPECT_EQ(Transfer.rentInfo().renterName, QStringLiteral("Brannoc"));
    EXPECT_EQ(Transfer.rentInfo().paidUntil, 1766000000u);
    EXPECT_EQ(Transfer.rentInfo().moveOutErrorCode, 2);
    EXPECT_EQ(Transfer.transferInfo().newOwnerName, QStringLiteral("Ysolde"));
    EXPECT_EQ(Transfer.transferInfo().transferPrice, 900);
    const auto& MoveOut = Houses.houseInformation(32);
    EXPECT_EQ(MoveOut.state, zarno::cyclopedia::HouseStateMoveOutPending);
    EXPECT_EQ(MoveOut.moveOutInfo().moveOutTimestamp, 1767000000u);
    // The move-out details do not take the place of the rent details; both are held at once.
    EXPECT_TRUE(MoveOut.rentDetails.has_value());
    // An unknown house keeps nothing.
    EXPECT_EQ(Houses.houseInformation(33).state, zarno::cyclopedia::HouseStateUnknown);
    // The message named three houses, but the storage did not grow beyond the two from the static
    // data.
    EXPECT_EQ(Houses.houses().size(), 2u);
}

// Amounts in the message count only together with their markers: the highest bid needs a bidder's
// name, and the own limit needs its flag. Without them both are stored as 0, even though 5000 and
// 7000 were sent.
TEST_F(CyclopediaHandlerHousesTest, AnAuctionTakesBidsOnlyWithABidderAndALimitOnlyWhenSet)
{
    protocol::GameserverMessageCyclopediaCurrentHouseData Message;
    auto* pHouse = Message.add_houses();
    pHouse->set_house_id(31);
    pHouse->set_state(protocol::HOUSE_STATE_AUCTIONED);
    pHouse->set_highest_bid(5000);
    pHouse->set_own_bid_limit(7000);
    // Taken from the fixture's clock rather than the system time, in whole seconds, so the
    // remaining time can be compared exactly.
    const qint64 Now = m_pFixture->pClock->dateTime.toMSecsSinceEpoch() / 1000;
    pHouse->set_auction_end(static_cast<quint32>(Now - 60));
    m_pFixture->pHandler->handleCyclopediaCurrentHouseDataMessage(Message);
    // Copied by value, so handling the next message cannot alter what is checked here.
    const auto Auction = m_pFixture->pHouses->houseInformation(31).auctionInfo();
    EXPECT_EQ(Auction.highestBid, 0);
    EXPECT_EQ(Auction.ownBidLimit, 0);
    // An end 60 seconds in the past is kept as -60 and is not cut off at 0.
    EXPECT_EQ(Auction.timeUntilAuctionEnd, -60);
    EXPECT_FALSE(m_pFixture->pHouses->houseInformation(31).isRentable);

    // Changes the house inside the message already sent; the bid and the limit are still in it and
    // now take effect.
    pHouse->set_highest_bidder_name("Brannoc");
    pHouse->set_own_limit_set(true);
    m_pFixture->pHandler->handleCyclopediaCurrentHouseDataMessage(Message);
    const auto WithBidder = m_pFixture->pHouses->houseInformation(31).auctionInfo();
    EXPECT_EQ(WithBidder.highestBid, 5000);
    EXPECT_EQ(WithBidder.ownBidLimit, 7000);
}

TEST_F(CyclopediaHandlerHousesTest, AHouseOfAStateTheRecordLacksKeepsItsStateAndTakesOnlyItsFlag)
{
    auto& Houses = *m_pFixture->pHouses;
    // Snapshot compared around the refused message. House 32 is included so that a change to the
    // wrong house would show as well.
    const auto Stored = [&Houses] {
        return std::to_string(Houses.houseInformation(31).state) + ' '
            + std::to_string(Houses.houseInformation(32).state);
    };
    // The current data of house 31: its rentable flag and a state that carries nothing further on the wire.
    const auto HouseData = [](bool Rentable, quint8 State) {
        return testsupport::TFakeServerMessage(199).u16(1).u32(31).boolean(Rentable).u8(State).bytes();
    };
    // Takes the bytes through the message decoding before calling the handler, so that an
    // undeclared state value arrives the way it would from the server, and reports what was
    // thrown.
    const auto Receive = [this](const QByteArray& Wire) {
        return testsupport::deliverServerMessage(
            Wire,
            [this](std::shared_ptr<protocol::GameserverMessage> pEnvelope) {
                m_pFixture->pHandler->handleCyclopediaCurrentHouseDataMessage(
                    pEnvelope->GetExtension(protocol::GameserverMessageCyclopediaCurrentHouseData::payload));
            },
            testsupport::EDeliveryReport::Thrown);
    };
    // Read as the first state, the house would be shown auctioned without a bid.
    testsupport::expectRefused({ { "house state", HouseData(false, 1), HouseData(true, 9), Stored } }, Receive, "");
    // The accepted message sent false and the one with state 9 sent true, so a true flag here can
    // only come from the latter.
    EXPECT_TRUE(Houses.houseInformation(31).isRentable) << "the flag before the state is still taken";
}

// Checks the stored values first and then repeats the message with a listener attached, which has
// to find the houses already updated when it is told.
TEST_F(CyclopediaHandlerHousesTest, StaticHouseDataIsStoredBeforeTheListenerIsToldOnce)
{
    auto& Houses = *m_pFixture->pHouses;
    QSignalSpy Info(&Houses, &THousesStorage::characterHousesInfoChanged);
    QSignalSpy Limits(&Houses, &THousesStorage::housesLimitsChanged);
    protocol::GameserverMessageCyclopediaStaticHouseData Message;
    Message.set_character_house_value(1766000000);
    // 256 + 1 is narrowed to 8 bits and stored as 1.
    Message.set_character_house_flag_1(256 + 1);
    Message.set_house_limit_3(2);
    Message.add_house_ids_marked_0(31);
    Message.add_house_ids_marked_1(32);
    m_pFixture->pHandler->handleCyclopediaStaticHouseDataMessage(Message);
    EXPECT_EQ(Info.count(), 1);
    EXPECT_EQ(Limits.count(), 1);
    EXPECT_EQ(Houses.characterHousesInfo().timestamp, 1766000000u);
    EXPECT_EQ(Houses.characterHousesInfo().allHousesCount, 1);
    EXPECT_EQ(Houses.housesLimits().guildHallsLimit, 2);
    // The mark records which of the two id lists named the house: 0 for the first, 1 for the
    // second.
    EXPECT_EQ(Houses.houseInformation(31).staticListMark, 0);
    EXPECT_EQ(Houses.houseInformation(32).staticListMark, 1);

    // The listener indexes the houses with their stored state.
    zarno::cyclopedia::TStaticMapData MapData;
    // The area starts at 300, 300 and is 6 by 6 fields, so it covers x and y from 300 to 305 and
    // with them the lookup at 302, 302 below. House 32 has no entry, hence a single item is found.
    MapData.entries.push_back({ 31, zarno::worldmap::TWorldMapArea(300, 300, 7, 6, 6, 1), QByteArray() });
    zarno::assets::storeStaticMapData(MapData);
    auto pListener = std::make_shared<zarno::cyclopedia::TCyclopediaMapStaticDataStorage>();
    m_pFixture->pHandler->setStaticHouseDataListener(pListener);
    m_pFixture->pHandler->handleCyclopediaStaticHouseDataMessage(Message);
    EXPECT_EQ(pListener->itemsAt(zarno::worldmap::TWorldMapArea(302, 302, 7, 1, 1, 1)).size(), 1u);
    m_pFixture->pHandler->setStaticHouseDataListener(nullptr);
    // The test class resets only the static houses, so the map data stored by this test has to be
    // emptied here.
    zarno::assets::storeStaticMapData({});
}

// The result is passed on as a signal of the handler itself, with the house id, the action, the
// error code and the outbid flag in that order. The error code 256 + 4 arrives as 4.
TEST_F(CyclopediaHandlerHousesTest, AHouseActionResultAsksForTheResultDialog)
{
    QSignalSpy Requested(m_pFixture->pHandler.get(),
        &zarno::cyclopedia::TCyclopediaProtocolMessageHandler::requestHouseActionResultDialog);
    protocol::GameserverMessageCyclopediaHouseActionResult Message;
    Message.set_action(protocol::HOUSE_ACTION_TRANSFER);
    Message.set_house_id(31);
    Message.set_error_code(256 + 4);
    Message.set_has_been_outbidden(true);
    m_pFixture->pHandler->handleCyclopediaHouseActionResulMessage(Message);
    ASSERT_EQ(Requested.count(), 1);
    EXPECT_EQ(Requested.at(0).at(0).value<quint32>(), 31u);
    EXPECT_EQ(Requested.at(0).at(1).value<zarno::cyclopedia::EHouseAction>(),
        zarno::cyclopedia::EHouseAction::HouseActionTransfer);
    EXPECT_EQ(Requested.at(0).at(2).value<quint8>(), 4);
    EXPECT_TRUE(Requested.at(0).at(3).toBool());
}

// Records the signals by name in one list instead of using a spy for each, because their order
// matters: the session start, loot type and leader are told before the general data change.
TEST(CyclopediaHandlerPartyHuntTest, TheSessionStartLootTypeLeaderAndMembersFollowTheMessage)
{
    TCyclopediaHandlerFixture Fixture;
    auto& Party = *Fixture.pPartyHunt;
    std::vector<std::string> Signals;
    QObject::connect(&Party, &TPartyHuntStorage::partyHuntDataChanged, [&Signals] { Signals.push_back("data"); });
    QObject::connect(&Party, &TPartyHuntStorage::lootTypeChanged, [&Signals] { Signals.push_back("loot"); });
    QObject::connect(&Party, &TPartyHuntStorage::sessionStartChanged, [&Signals] { Signals.push_back("start"); });
    QObject::connect(&Party, &TPartyHuntStorage::partyLeaderIDChanged, [&Signals] { Signals.push_back("leader"); });

    protocol::GameserverMessagePartyHuntAnalyser Message;
    Message.set_session_seconds(600);
    Message.set_leader_id(5);
    Message.set_loot_price_type(protocol::PARTY_LOOT_PRICE_PARTY_LEADER_PRICES);
    auto* pLeader = Message.add_member_stats();
    pLeader->set_character_id(5);
    pLeader->set_gain(1000);
    pLeader->set_waste(300);
    // Has neither a gain nor an entry among the names. Its balance is therefore 0 - 50 = -50, and
    // it is listed under the placeholder name.
    auto* pNameless = Message.add_member_stats();
    pNameless->set_character_id(6);
    pNameless->set_waste(50);
    auto* pName = Message.add_member_names();
    pName->set_character_id(5);
    pName->set_name("Brannoc");
    // A second name for character 5. The first one stays, as the check of the member's name shows.
    auto* pLater = Message.add_member_names();
    pLater->set_character_id(5);
    pLater->set_name("Someone Else");
    Fixture.pHandler->handlePartyHuntAnalyserMessage(Message);
    EXPECT_EQ(Signals, (std::vector<std::string> { "start", "loot", "leader", "data" }));
    const qint64 Now = Fixture.pClock->dateTime.toMSecsSinceEpoch() / 1000;
    // The message carries only the length of the session, so the start is worked out as the
    // current time minus 600 seconds.
    EXPECT_EQ(Party.sessionStart(), static_cast<quint32>(Now - 600));
    ASSERT_EQ(Party.members().size(), 2u);
    EXPECT_EQ(Party.members()[0].name, QStringLiteral("Brannoc"));
    EXPECT_EQ(Party.members()[0].balance, 700);
    EXPECT_EQ(Party.members()[1].name, QStringLiteral("(unknown)"));
    // The sum over both members: 1000 - 300 = 700 for the leader and -50 for the other, which
    // makes 650.
    EXPECT_EQ(Party.totalBalance(), 650);

    // A second later with one more second of session: the start stays; only the leader's change is told, as the
    // members' figures and names are those of the last report.
    Signals.clear();
    // Clock and session length both advance by one second, so (Now + 1) - 601 equals the earlier
    // Now - 600 and no new start is signalled.
    Fixture.pClock->dateTime = Fixture.pClock->dateTime.addSecs(1);
    Message.set_session_seconds(601);
    Message.set_leader_id(6);
    Fixture.pHandler->handlePartyHuntAnalyserMessage(Message);
    EXPECT_EQ(Signals, (std::vector<std::string> { "leader" }));
    EXPECT_EQ(Party.partyLeaderId(), 6u);
    EXPECT_EQ(Party.lootType(), 1);
}
