/*
 * Feeds hand-built server messages to the protocol handler and checks what lands in the tracker
 * and bosstiary stores and which Qt signals follow. The boss table supplies a race's name and
 * look, and the tests read the result from the same store objects the handler was given. The race
 * tables are process-wide, so the fixture fills them before a test body and clears them
 * afterwards. Signal counts matter as much as values, since some data is announced on each arrival
 * and other data only when it differs.
 */
#include "bossbestiary/TBossBestiaryProtocolMessageHandler.h"
#include "bossbestiary/TBossTrackerStorage.h"
#include "bossbestiary/TBosstiaryStorage.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "bossbestiary/TOutfitQmlModel.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionShowMessageDialog.h"
#include "protobuf/gameclient_features_metatypes.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/gameserver_progression_metatypes.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace zarno::bossbestiary;
namespace protocol = zarno::protobuf::protocol;

namespace {

constexpr quint16 GloomWarden = 301;
constexpr quint16 AshPriestess = 302;

// Two bosses in the boss table: one drawn as an outfit with colours and add-ons, one drawn as an object.
class BosstiaryHandlerTest : public ::testing::Test
{
protected:
    // Names are stored in lower case on purpose: the tests expect "Gloom Warden" for "gloom
    // warden", so the capitals must come from the code under test. The four colours differ from
    // each other, and only the second add-on is set, so that swapped fields show up in the
    // tracking test.
    BosstiaryHandlerTest()
    {
        zarno::cyclopedia::TRaceInfo Warden;
        Warden.raceId = GloomWarden;
        Warden.name = QStringLiteral("gloom warden");
        Warden.outfitId = 140;
        Warden.headColor = 3;
        Warden.torsoColor = 4;
        Warden.legsColor = 5;
        Warden.detailColor = 6;
        Warden.secondAddOn = true;
        zarno::cyclopedia::TRaceInfo Priestess;
        Priestess.raceId = AshPriestess;
        Priestess.name = QStringLiteral("ash priestess");
        Priestess.objectTypeId = 3012;
        zarno::cyclopedia::setRaceTables({}, { Warden, Priestess });
    }
    // The tables outlive the fixture object, so without this reset a later test in the same
    // process would still find these bosses.
    ~BosstiaryHandlerTest() override { zarno::cyclopedia::setRaceTables({}, {}); }

    // Builds a tracking message with its entries in the order given. The cooldown end is 64 bits
    // wide here, which lets a test pass a value that does not fit the stored field.
    static protocol::GameserverMessageBossTracking tracking(std::initializer_list<std::pair<quint32, quint64>> Bosses)
    {
        protocol::GameserverMessageBossTracking Message;
        for (const auto& [Race, End] : Bosses) {
            auto* pEntry = Message.add_entries();
            pEntry->set_race_id(Race);
            pEntry->set_cooldown_end(End);
        }
        return Message;
    }

    std::shared_ptr<TBossTrackerStorage> m_pTracker = std::make_shared<TBossTrackerStorage>();
    std::shared_ptr<TBosstiaryStorage> m_pBosstiary = std::make_shared<TBosstiaryStorage>();
    // Must stay below the two stores: members are initialised in declaration order, and a handler
    // declared first would be given shared pointers that do not exist yet.
    TBossBestiaryProtocolMessageHandler m_Handler { std::make_shared<zarno::cyclopedia::TMonsterRaceStorage>(),
        m_pTracker, m_pBosstiary };
};

// Three entries cover an outfit boss, an object boss and a race missing from the table. The first
// cooldown end is 2^32 + 7, so keeping the low 32 bits leaves 7.
TEST_F(BosstiaryHandlerTest, TrackedBossesCarryTheirNameLookAndTheLowHalfOfTheirCooldownEnd)
{
    m_Handler.handleBossTrackingMessage(
        tracking({ { GloomWarden, 0x100000007ULL }, { AshPriestess, 50 }, { 999, 9 } }));

    const auto& Entries = m_pTracker->bossEntries();
    // Stops the test on a wrong size, because the lines below index up to entry 2.
    ASSERT_EQ(Entries.size(), 3U);
    EXPECT_EQ(Entries[0].name, QStringLiteral("Gloom Warden"));
    EXPECT_EQ(Entries[0].cooldownEnd, 7);
    EXPECT_EQ(Entries[0].outfit()->outfitID(), 140U);
    EXPECT_EQ(Entries[0].outfit()->colors()->legsColorIndex(), 5);
    EXPECT_EQ(Entries[0].outfit()->colors()->detailColorIndex(), 6);
    EXPECT_FALSE(Entries[0].outfit()->firstAddOn());
    EXPECT_TRUE(Entries[0].outfit()->secondAddOn());
    EXPECT_FALSE(Entries[0].outfit()->isObjectOutfit());
    // An object boss reuses the outfit id field for its object type id, so 3012 means nothing
    // without the isObjectOutfit flag beside it.
    EXPECT_EQ(Entries[1].outfit()->outfitID(), 3012U);
    EXPECT_TRUE(Entries[1].outfit()->isObjectOutfit());
    // A race the table lacks is no error: no name, no look.
    EXPECT_TRUE(Entries[2].name.isEmpty());
    EXPECT_EQ(Entries[2].outfit()->outfitID(), 0U);

    // A copy owns a look of its own with the same values.
    const TBossTrackingEntry Copy = Entries[0];
    EXPECT_NE(Copy.outfit(), Entries[0].outfit());
    EXPECT_EQ(Copy.outfit()->colors()->headColorIndex(), 3);
}

// The running signal count tells the cases apart: empty on empty stays at 0, two identical filled
// lists give 2, and emptying the filled store gives 3. Comparing the new list with the stored one
// would break the middle step.
TEST_F(BosstiaryHandlerTest, EveryNonEmptyTrackingListIsNewWhileAnEmptyOneOnlyEmptiesAFilledStore)
{
    QSignalSpy Changed(m_pTracker.get(), &TBossTrackerStorage::bossEntriesChanged);
    m_Handler.handleBossTrackingMessage(tracking({}));
    EXPECT_EQ(Changed.count(), 0);
    m_Handler.handleBossTrackingMessage(tracking({ { GloomWarden, 10 } }));
    m_Handler.handleBossTrackingMessage(tracking({ { GloomWarden, 10 } }));
    EXPECT_EQ(Changed.count(), 2);
    m_Handler.handleBossTrackingMessage(tracking({}));
    EXPECT_EQ(Changed.count(), 3);
    EXPECT_TRUE(m_pTracker->bossEntries().empty());
}

TEST_F(BosstiaryHandlerTest, StaticDataAnnouncesOnlyTheTableThatChanged)
{
    protocol::GameserverMessageBosstiaryStaticData Message;
    // The message numbers its rows from 1 and the store counts from 0, so unlock_kills_2 is read
    // back at index 1 and boss_points_3 at index 2.
    Message.mutable_unlock_kills_2()->set_kills_for_expertise(25);
    Message.mutable_boss_points_3()->set_points_for_mastery(90);
    QSignalSpy Kills(m_pBosstiary.get(), &TBosstiaryStorage::unlockKillRequirementsChanged);
    QSignalSpy Points(m_pBosstiary.get(), &TBosstiaryStorage::bossPointsGrantedChanged);

    m_Handler.handleBosstiaryStaticDataMessage(Message);
    EXPECT_EQ(m_pBosstiary->unlockKillRequirements()[1].expertise, 25U);
    EXPECT_EQ(m_pBosstiary->bossPointsGranted()[2].mastery, 90U);
    // The same message again equals what is stored, so both counts stay at 1.
    m_Handler.handleBosstiaryStaticDataMessage(Message);
    EXPECT_EQ(Kills.count(), 1);
    EXPECT_EQ(Points.count(), 1);

    // The message still holds the earlier values, so only the points table differs from the store:
    // Points rises to 2 and Kills stays at 1.
    Message.mutable_boss_points_1()->set_points_for_prowess(5);
    m_Handler.handleBosstiaryStaticDataMessage(Message);
    EXPECT_EQ(Kills.count(), 1);
    EXPECT_EQ(Points.count(), 2);
}

TEST_F(BosstiaryHandlerTest, KilledBossesComeFirstThenByCaseSensitiveNameAndEveryListIsAnnounced)
{
    // Replaces the fixture's two bosses for this test. The unkilled "Zeta" is sent first and must
    // end up last, which shows that the order of the message is not kept.
    zarno::cyclopedia::setRaceTables(
        {}, { { 11, QStringLiteral("Zeta") }, { 12, QStringLiteral("Alpha") }, { 13, QStringLiteral("alpha") } });
    protocol::GameserverMessageBosstiary Message;
    // The temporary vector lives until the loop ends, because the range-based for binds it to a
    // reference.
    for (const auto& [Race, Kills] : std::vector<std::pair<quint32, quint32>> { { 11, 0 }, { 12, 3 }, { 13, 1 } }) {
        auto* pEntry = Message.add_entries();
        pEntry->mutable_boss()->set_race_id(Race);
        pEntry->mutable_boss()->set_rarity(protocol::BOSS_RARITY_NEMESIS);
        pEntry->set_kills(Kills);
        pEntry->set_tracked(Race == 13);
    }
    QSignalSpy Changed(m_pBosstiary.get(), &TBosstiaryStorage::bosstiaryEntriesChanged);

    m_Handler.handleBosstiaryMessage(Message);
    // An unchanged list is announced again, unlike the static data and the slots, so the count
    // below is 2 after two identical messages.
    m_Handler.handleBosstiaryMessage(Message);

    const auto& Entries = m_pBosstiary->bosstiaryEntries();
    ASSERT_EQ(Entries.size(), 3U);
    EXPECT_EQ(Entries[0].name, QStringLiteral("Alpha"));
    EXPECT_EQ(Entries[1].name, QStringLiteral("Alpha"));
    // The table spellings "Alpha" and "alpha" both come out as "Alpha", so the race id is what
    // tells the second entry from the first.
    EXPECT_EQ(Entries[1].raceId, 13);
    EXPECT_TRUE(Entries[1].tracked);
    EXPECT_EQ(Entries[2].name, QStringLiteral("Zeta"));
    EXPECT_EQ(Entries[2].rarity, EBossRarity::Nemesis);
    EXPECT_EQ(Changed.count(), 2);

    m_Handler.handleBosstiaryMessage(protocol::GameserverMessageBosstiary());
    EXPECT_TRUE(m_pBosstiary->bosstiaryEntries().empty());
    EXPECT_EQ(Changed.count(), 3);
}

// Covers three slot states: unlocked with a boss, unlocked but empty, and locked although the
// message names a boss for it.
TEST_F(BosstiaryHandlerTest, SlotsKeepDetailsOnlyForAPlacedBossAndALockedSlotNamesNoBoss)
{
    protocol::GameserverMessageBossSlots Message;
    Message.set_current_bosspoints(120);
    Message.set_next_loot_bonus(30);
    auto* pFirst = Message.mutable_first_slot();
    pFirst->set_unlocked(true);
    pFirst->mutable_boss()->set_race_id(GloomWarden);
    pFirst->mutable_boss()->set_rarity(protocol::BOSS_RARITY_ARCHFOE);
    pFirst->set_kills(17);
    pFirst->set_unlock_grade(protocol::BOSS_UNLOCK_GRADE_EXPERTISE);
    pFirst->set_reset_price(4000);
    pFirst->set_is_boosted(true);
    // Set although the slot is already unlocked. The stored value is expected to be 0, since a
    // price for unlocking counts only while the slot is locked.
    pFirst->set_unlock_boss_points(77);
    Message.mutable_second_slot()->set_unlocked(true);
    // This slot is never marked unlocked, so its boss must not reach the store: race id 0 is
    // expected, while the 1500 points needed to unlock it are kept.
    auto* pBoosted = Message.mutable_boosted_slot();
    pBoosted->mutable_boss()->set_race_id(AshPriestess);
    pBoosted->set_unlock_boss_points(1500);
    auto* pAssignable = Message.add_bosses();
    pAssignable->set_race_id(AshPriestess);
    pAssignable->set_rarity(protocol::BOSS_RARITY_BANE);
    QSignalSpy Changed(m_pBosstiary.get(), &TBosstiaryStorage::bossSlotsMessageData);

    m_Handler.handleBossSlotsMessage(Message);
    // Equal slot data is not announced a second time, hence the count of 1 below.
    m_Handler.handleBossSlotsMessage(Message);

    const auto& Slots = m_pBosstiary->bossSlots();
    EXPECT_EQ(Changed.count(), 1);
    EXPECT_EQ(Slots.currentBosspoints, 120);
    EXPECT_EQ(Slots.nextLootBonus, 30);
    EXPECT_EQ(Slots.firstSlot.name, QStringLiteral("Gloom Warden"));
    // The details are optional, and reading through an empty optional is undefined, so the test
    // must stop here if they are absent.
    ASSERT_TRUE(Slots.firstSlot.details.has_value());
    EXPECT_EQ(Slots.firstSlot.details->rarity, EBossRarity::Archfoe);
    EXPECT_EQ(Slots.firstSlot.details->slotCode, 2);
    EXPECT_EQ(Slots.firstSlot.details->numberOfKills, 17);
    EXPECT_TRUE(Slots.firstSlot.details->isInBoostedSlot);
    EXPECT_EQ(Slots.firstSlot.unlockBosspoints, 0);
    EXPECT_TRUE(Slots.secondSlot.unlocked);
    EXPECT_EQ(Slots.secondSlot.raceId, 0);
    EXPECT_TRUE(Slots.secondSlot.name.isEmpty());
    EXPECT_FALSE(Slots.secondSlot.details.has_value());
    EXPECT_FALSE(Slots.boostedSlot.unlocked);
    EXPECT_EQ(Slots.boostedSlot.raceId, 0);
    EXPECT_EQ(Slots.boostedSlot.unlockBosspoints, 1500);
    EXPECT_TRUE(Slots.hasAssignableBosses);
    ASSERT_EQ(Slots.assignableBosses.size(), 1U);
    EXPECT_EQ(Slots.assignableBosses[0].name, QStringLiteral("Ash Priestess"));

    // Slots the message leaves out are locked with nothing to unlock.
    m_Handler.handleBossSlotsMessage(protocol::GameserverMessageBossSlots());
    EXPECT_EQ(Changed.count(), 2);
    EXPECT_FALSE(m_pBosstiary->bossSlots().firstSlot.unlocked);
    EXPECT_FALSE(m_pBosstiary->bossSlots().hasAssignableBosses);
}

TEST_F(BosstiaryHandlerTest, OnlyThePodiumNoticeIsPublishedAndTheHighlightKeepsTheLowHalfOfTheRace)
{
    std::vector<std::shared_ptr<zarno::input::IGameAction>> Published;
    // The lambda is connected without a context object and runs directly during the emit, so
    // Published can be read as soon as the handler call returns. The connection lasts as long as
    // m_Handler, which outlives Published, so nothing may be published once the test body has
    // ended.
    QObject::connect(&m_Handler, &TBossBestiaryProtocolMessageHandler::publishGameAction,
        [&Published](std::shared_ptr<zarno::input::IGameAction> pAction) { Published.push_back(pAction); });
    protocol::GameserverMessageShowMessageDialog Dialog;
    Dialog.set_dialog_type(protocol::MESSAGE_DAILY_REWARDS_DISABLED);
    Dialog.set_message("Not for the bosstiary");
    m_Handler.handleShowMessageDialogMessage(Dialog);
    EXPECT_TRUE(Published.empty());

    Dialog.set_dialog_type(protocol::MESSAGE_BOSSTIARY_PODIUMRECEIVED);
    // The two escaped bytes are the UTF-8 form of one letter, U+00F6. Decoding them as Latin-1
    // would give two characters and fail the comparison below.
    Dialog.set_message("Podium of Gl\xc3\xb6om");
    m_Handler.handleShowMessageDialogMessage(Dialog);
    ASSERT_EQ(Published.size(), 1U);
    // The cast gives null for any other kind of action, and the next line stops the test before
    // the pointer is used.
    const auto pShow = std::dynamic_pointer_cast<zarno::input::TGameActionShowMessageDialog>(Published[0]);
    ASSERT_NE(pShow, nullptr);
    EXPECT_EQ(pShow->type(), zarno::input::GAMEACTION_ShowBosstiaryMessageDialog);
    EXPECT_EQ(pShow->message(), QStringLiteral("Podium of Gl\u00f6om"));

    QSignalSpy Highlight(&m_Handler, &TBossBestiaryProtocolMessageHandler::requestBosstiaryButtonHighlight);
    protocol::GameserverMessageBosstiaryHighlight Message;
    // Race ids are kept in 16 bits, so 70000 becomes 70000 - 65536 = 4464.
    Message.set_race_id(70000);
    m_Handler.handleBosstiaryHighlightMessage(Message);
    ASSERT_EQ(Highlight.count(), 1);
    EXPECT_EQ(Highlight.at(0).at(0).value<zarno::cyclopedia::TMonsterRaceID>(), 4464);
}

// Neither request carries data, so counting the signals is enough. Separate counters show that
// each call sends its own request once and not the other one.
TEST_F(BosstiaryHandlerTest, OpeningTheDialogsSendsTheirEmptyRequests)
{
    int Bosstiary = 0;
    int Slots = 0;
    QObject::connect(
        &m_Handler, &TBossBestiaryProtocolMessageHandler::sendOpenBosstiary, [&Bosstiary] { ++Bosstiary; });
    QObject::connect(&m_Handler, &TBossBestiaryProtocolMessageHandler::sendOpenBossSlots, [&Slots] { ++Slots; });
    m_Handler.openBosstiary();
    m_Handler.openBossSlots();
    EXPECT_EQ(Bosstiary, 1);
    EXPECT_EQ(Slots, 1);
}

} // namespace
