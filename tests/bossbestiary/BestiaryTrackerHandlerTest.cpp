#include "cyclopedia/RaceTables.h"
#include "cyclopedia/analysers/TBestiaryTrackerProtocolMessageHandler.h"
#include "cyclopedia/analysers/TCreatureTrackerStorage.h"
#include "protobuf/UnknownEnumValue.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using zarno::cyclopedia::TBestiaryTrackerProtocolMessageHandler;
using zarno::cyclopedia::TCreatureTrackerStorage;
namespace protocol = zarno::protobuf::protocol;

namespace {

// Race 21 is a monster and, under another name, a boss: the type of the message decides which table names it.
class BestiaryTrackerHandlerTest : public ::testing::Test
{
protected:
    BestiaryTrackerHandlerTest()
    {
        zarno::cyclopedia::setRaceTables(
            { { 21, QStringLiteral("reed crawler") } }, { { 21, QStringLiteral("old mire king") } });
    }
    ~BestiaryTrackerHandlerTest() override { zarno::cyclopedia::setRaceTables({}, {}); }

    static protocol::GameserverMessageBestiaryTracker tracker(protocol::ECreatureTrackerType Type, int Entries)
    {
        protocol::GameserverMessageBestiaryTracker Message;
        Message.set_tracker_type(Type);
        for (int Index = 0; Index < Entries; ++Index) {
            auto* pEntry = Message.add_entries();
            pEntry->set_race_id(65536U + 21U + static_cast<quint32>(Index));
            pEntry->set_current_kills(80000);
            pEntry->set_kills_for_details_1(10);
            pEntry->set_kills_for_details_2(65536U + 100U);
            pEntry->set_kills_for_details_3(500);
            pEntry->set_is_fully_unlocked(Index == 1);
        }
        return Message;
    }

    std::shared_ptr<TCreatureTrackerStorage> m_pStorage = std::make_shared<TCreatureTrackerStorage>();
    TBestiaryTrackerProtocolMessageHandler m_Handler { m_pStorage };
};

TEST_F(BestiaryTrackerHandlerTest, MonstersAreNamedFromTheMonsterTableWithRacesAndThresholdsCutTo16Bits)
{
    m_Handler.handleBestiaryTrackerMessage(tracker(protocol::CREATURE_TRACKER_TYPE_BESTIARY, 2));

    ASSERT_EQ(m_pStorage->trackedMonsters.size(), 2U);
    const auto& First = m_pStorage->trackedMonsters[0];
    EXPECT_EQ(First.raceID, 21);
    EXPECT_EQ(First.name, QStringLiteral("Reed Crawler"));
    EXPECT_EQ(First.currentKills, 80000U);
    EXPECT_EQ(First.killsForDetails1, 10);
    EXPECT_EQ(First.killsForDetails2, 100);
    EXPECT_EQ(First.killsForDetails3, 500);
    EXPECT_FALSE(First.cooldownEnd.has_value());
    EXPECT_TRUE(m_pStorage->trackedMonsters[1].name.isEmpty());
    EXPECT_TRUE(m_pStorage->trackedMonsters[1].isFullyUnlocked);
    EXPECT_TRUE(m_pStorage->trackedBosses.empty());
}

TEST_F(BestiaryTrackerHandlerTest, AnEmptyBossListEmptiesTheBossesOnlyAndEveryMessageIsAnnounced)
{
    m_Handler.handleBestiaryTrackerMessage(tracker(protocol::CREATURE_TRACKER_TYPE_BESTIARY, 1));
    m_Handler.handleBestiaryTrackerMessage(tracker(protocol::CREATURE_TRACKER_TYPE_BOSSTIARY, 1));
    EXPECT_EQ(m_pStorage->trackedBosses.at(0).name, QStringLiteral("Old Mire King"));
    QSignalSpy Monsters(m_pStorage.get(), &TCreatureTrackerStorage::trackedMonstersChanged);
    QSignalSpy Bosses(m_pStorage.get(), &TCreatureTrackerStorage::trackedBossesChanged);
    QSignalSpy MoreBosses(m_pStorage.get(), &TCreatureTrackerStorage::canTrackMoreBossesChanged);

    m_Handler.handleBestiaryTrackerMessage(tracker(protocol::CREATURE_TRACKER_TYPE_BOSSTIARY, 0));
    m_Handler.handleBestiaryTrackerMessage(tracker(protocol::CREATURE_TRACKER_TYPE_BOSSTIARY, 0));

    EXPECT_TRUE(m_pStorage->trackedBosses.empty());
    EXPECT_EQ(m_pStorage->trackedMonsters.size(), 1U);
    EXPECT_EQ(Bosses.count(), 2);
    EXPECT_EQ(MoreBosses.count(), 2);
    EXPECT_EQ(Monsters.count(), 0);
}

TEST_F(BestiaryTrackerHandlerTest, ATypeBeyondTheBosstiarysIsABossListAndLeavesTheMonstersAlone)
{
    m_Handler.handleBestiaryTrackerMessage(tracker(protocol::CREATURE_TRACKER_TYPE_BESTIARY, 1));
    for (const int Type : { 2, 255 }) {
        SCOPED_TRACE(Type);
        m_pStorage->trackedBosses.clear();
        QSignalSpy Monsters(m_pStorage.get(), &TCreatureTrackerStorage::trackedMonstersChanged);
        QSignalSpy Bosses(m_pStorage.get(), &TCreatureTrackerStorage::trackedBossesChanged);
        // As the reader keeps a type the record does not declare.
        auto Message = tracker(protocol::CREATURE_TRACKER_TYPE_BESTIARY, 1);
        Message.clear_tracker_type();
        protocol::appendUnknownVarint(*Message.mutable_unknown_fields(),
            protocol::GameserverMessageBestiaryTracker::kTrackerTypeFieldNumber, Type);

        m_Handler.handleBestiaryTrackerMessage(Message);

        ASSERT_EQ(m_pStorage->trackedBosses.size(), 1U);
        EXPECT_EQ(m_pStorage->trackedBosses[0].name, QStringLiteral("Old Mire King")) << "named from the boss table";
        ASSERT_EQ(m_pStorage->trackedMonsters.size(), 1U);
        EXPECT_EQ(m_pStorage->trackedMonsters[0].name, QStringLiteral("Reed Crawler"));
        EXPECT_EQ(Bosses.count(), 1);
        EXPECT_EQ(Monsters.count(), 0);
    }
}

TEST_F(BestiaryTrackerHandlerTest, ATrackingRequestCarriesTheRaceAndTheFlag)
{
    std::vector<protocol::GameclientMessageTrackBestiaryRace> Sent;
    QObject::connect(&m_Handler, &TBestiaryTrackerProtocolMessageHandler::sendTrackBestiaryRace,
        [&Sent](protocol::GameclientMessageTrackBestiaryRace Message) { Sent.push_back(Message); });
    m_Handler.trackBestiaryRace(4464, false);
    ASSERT_EQ(Sent.size(), 1U);
    const auto& Message = Sent[0];
    EXPECT_TRUE(Message.has_race_id());
    EXPECT_EQ(Message.race_id(), 4464U);
    EXPECT_TRUE(Message.has_track());
    EXPECT_FALSE(Message.track());
}

} // namespace
