/*
 * Feeds hand-built protobuf messages to the cyclopedia handler and checks what the monster race
 * and bonus effect storages hold afterwards and which signals fired. The test class registers two
 * races in the race tables and offers a helper that builds a race message with its loot, combat,
 * resistance and bonus sections filled, so a section absent from the stored race was held back by
 * the handler. Signal spies are created before the messages they count, since a spy records only
 * what is emitted after it is attached. Several tests send the same message twice to tell signals
 * that fire on each message from signals that fire on a changed value.
 */
#include "CyclopediaHandlerFixture.h"

#include "assetgen/TAppearancesFileBuilder.h"
#include "cyclopedia/RaceTables.h"
#include "cyclopedia/TCyclopediaProtocolMessageHandler.h"
#include "cyclopedia/TMonsterBonusEffectStorage.h"
#include "cyclopedia/TMonsterRaceStorage.h"
#include "protobuf/gameserver_cyclopedia_rewards_metatypes.h"
#include "protobuf/gameserver_features_metatypes.h"
#include "protobuf/payload_cyclopedia.pb.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

using assetgen::TAppearancesFileBuilder;
using cyclopediahandlertest::TCyclopediaHandlerFixture;
using zarno::cyclopedia::EMonsterRaceUnlockState;
using zarno::cyclopedia::TMonsterBonusEffectStorage;
using zarno::cyclopedia::TMonsterRace;
using zarno::cyclopedia::TMonsterRaceStorage;
namespace protocol = zarno::protobuf::protocol;

namespace {

constexpr quint16 BogWisp = 12;
constexpr quint16 VellupMirefiddler = 13;

// Two known races; 99 is in neither table.
class CyclopediaHandlerBestiaryTest : public ::testing::Test
{
protected:
    // m_Fixture is a member, so the handler and its storages already exist when this body fills
    // the tables. The names expected in the tests therefore depend on the tables being consulted
    // while a message is handled, not when the handler is built.
    CyclopediaHandlerBestiaryTest()
    {
        zarno::cyclopedia::TRaceInfo Wisp;
        Wisp.raceId = BogWisp;
        Wisp.name = QStringLiteral("bog wisp");
        Wisp.outfitId = TAppearancesFileBuilder::PlainOutfit;
        zarno::cyclopedia::TRaceInfo Fiddler;
        Fiddler.raceId = VellupMirefiddler;
        Fiddler.name = QStringLiteral("vellup mirefiddler");
        // The wisp has an outfit and the fiddler an object type instead, so the tests reach a
        // race's picture by both routes.
        Fiddler.objectTypeId = TAppearancesFileBuilder::PlainObject;
        zarno::cyclopedia::setRaceTables({ Wisp, Fiddler }, {});
    }
    // The tables are set through a free function and outlive the test object. Emptying them here
    // keeps the two races from staying known to tests that run later in the same process.
    ~CyclopediaHandlerBestiaryTest() override { zarno::cyclopedia::setRaceTables({}, {}); }

    // Builds a race message whose loot, combat, resistance and bonus sections are filled whatever
    // State says. The caller varies just the race and the state, so a difference in what gets
    // stored comes from how the handler reads the state.
    static protocol::GameserverMessageMonsterCyclopediaRace details(quint16 RaceID, protocol::EMonsterUnlock State)
    {
        protocol::GameserverMessageMonsterCyclopediaRace Message;
        Message.set_race_id(RaceID);
        Message.set_name("Marsh Dwellers");
        Message.set_unlock_state(State);
        Message.set_total_kills(250);
        Message.set_details1_kills(25);
        Message.set_details2_kills(100);
        // One more than 16 bits can hold, plus some: 65536 + 500 is stored as 500, the low 16
        // bits.
        Message.set_details3_kills(65536 + 500);
        Message.set_difficulty(protocol::MONSTER_DIFFICULTY_HARD);
        Message.set_rarity(protocol::MONSTER_RARITY_RARE);
        auto* pLoot = Message.add_loot();
        pLoot->set_object_type_id(TAppearancesFileBuilder::PlainObject);
        pLoot->set_name("pebble");
        pLoot->set_drop_count(protocol::LOOT_DROP_SEVERAL);
        pLoot->set_rarity(protocol::LOOT_RARITY_UNCOMMON);
        // A drop with nothing but a name. Its object type, drop count and rarity stay unset, which
        // exercises the handling of protobuf defaults next to the complete entry above.
        Message.add_loot()->set_name("nothing");
        Message.set_attack_range(protocol::MONSTER_ATTACK_RANGE_NONE);
        Message.set_hitpoints(320);
        Message.set_mitigation(1.25);
        auto* pResistance = Message.add_sensitivities();
        pResistance->set_damage_type(protocol::TYPE_HOLY);
        pResistance->set_value(-20);
        Message.add_locations("Bramble Fen");
        // The flag alone, without an effect, leads to a race that can be given an effect but has
        // none. A test that needs an assigned effect adds it to the returned message.
        Message.set_bonus_effect_flag(true);
        return Message;
    }

    TCyclopediaHandlerFixture m_Fixture;
};

} // namespace

// The summary is compared with the stored one before it is announced: the first message signals,
// its repetition does not, and raising the known monsters from 3 to 4 signals again.
TEST_F(CyclopediaHandlerBestiaryTest, AnIdenticalSummaryIsSilentAndAChangedCountSignalsOnce)
{
    QSignalSpy Changed(m_Fixture.pMonsterRaces.get(), &TMonsterRaceStorage::monsterClassificationSummaryChanged);
    protocol::GameserverMessageMonsterCyclopedia Message;
    auto* pClassification = Message.add_classifications();
    pClassification->set_name("Marsh Dwellers");
    pClassification->set_total_monsters(12);
    pClassification->set_known_monsters(3);
    m_Fixture.pHandler->handleMonsterCyclopediaMessage(Message);
    m_Fixture.pHandler->handleMonsterCyclopediaMessage(Message);
    EXPECT_EQ(Changed.count(), 1);
    // pClassification points into Message, so this edits the entry that the next call sends.
    pClassification->set_known_monsters(4);
    m_Fixture.pHandler->handleMonsterCyclopediaMessage(Message);
    EXPECT_EQ(Changed.count(), 2);
    // Three messages leave one entry, which shows that a summary replaces the previous one instead
    // of being appended to it.
    ASSERT_EQ(m_Fixture.pMonsterRaces->monsterClassificationSummary().size(), 1u);
    EXPECT_EQ(m_Fixture.pMonsterRaces->monsterClassificationSummary()[0].knownMonsters, 4u);
}

// A list of races is announced even when it equals the stored one, unlike the classification
// summary. Details for a single race look for its id in the current list, overwrite the entry
// found there, and add a new one at the end when there is none.
TEST_F(CyclopediaHandlerBestiaryTest, RacesOfAClassificationAreReplacedEveryTimeAndDetailsUpdateInPlaceOrAppend)
{
    QSignalSpy Replaced(m_Fixture.pMonsterRaces.get(), &TMonsterRaceStorage::monsterClassificationMonstersChanged);
    protocol::GameserverMessageMonsterCyclopediaMonsters Races;
    Races.set_classification_name("Marsh Dwellers");
    auto* pWisp = Races.add_monsters();
    pWisp->set_race_id(BogWisp);
    // No difficulty is set for this race, yet its loot information is expected to report 1. The
    // rarity is sent and becomes 3.
    pWisp->set_unlock_state(protocol::MONSTER_UNLOCK_ONE_OR_MORE);
    pWisp->set_rarity(protocol::MONSTER_RARITY_VERYRARE);
    auto* pUnknown = Races.add_monsters();
    pUnknown->set_race_id(VellupMirefiddler);
    // The fiddler is in the race tables, but with this state its name and loot information are
    // withheld. It must therefore be listed as an unknown creature until details with a higher
    // state arrive.
    pUnknown->set_unlock_state(protocol::MONSTER_UNLOCK_UNKOWN);
    m_Fixture.pHandler->handleMonsterCyclopediaMonstersMessage(Races);
    m_Fixture.pHandler->handleMonsterCyclopediaMonstersMessage(Races);
    ASSERT_EQ(Replaced.count(), 2);
    EXPECT_EQ(Replaced.at(1).at(0).toString(), QStringLiteral("Marsh Dwellers"));

    // Bound by reference on purpose: the checks after the detail messages read the same variable
    // and expect it to have grown from 2 to 3 entries, which a copy would not show.
    const auto& Listed = m_Fixture.pMonsterRaces->monsterRaces();
    ASSERT_EQ(Listed.size(), 2u);
    // The table holds "bog wisp"; the stored name has each word capitalised.
    EXPECT_EQ(Listed[0].name, QStringLiteral("Bog Wisp"));
    ASSERT_NE(Listed[0].lootInfo, nullptr);
    EXPECT_EQ(Listed[0].lootInfo->difficulty, 1);
    EXPECT_EQ(Listed[0].lootInfo->rarity, 3);
    EXPECT_NE(Listed[0].appearance, nullptr);
    EXPECT_EQ(Listed[1].name, QStringLiteral("Unknown creature"));
    EXPECT_EQ(Listed[1].lootInfo, nullptr);

    QSignalSpy Details(m_Fixture.pMonsterRaces.get(), &TMonsterRaceStorage::monsterRaceDetailsChanged);
    m_Fixture.pHandler->handleMonsterCyclopediaRaceMessage(
        details(VellupMirefiddler, protocol::MONSTER_UNLOCK_ONE_OR_MORE));
    // Race 99 is not in the list, so it is appended as the third entry. Having no table entry
    // either, it gets the unknown name and no appearance, although its state would allow the name
    // to be shown.
    m_Fixture.pHandler->handleMonsterCyclopediaRaceMessage(details(99, protocol::MONSTER_UNLOCK_ONE_OR_MORE));
    ASSERT_EQ(Details.count(), 2);
    ASSERT_EQ(Listed.size(), 3u);
    EXPECT_EQ(Listed[1].raceId, VellupMirefiddler);
    EXPECT_EQ(Listed[1].name, QStringLiteral("Vellup Mirefiddler"));
    EXPECT_EQ(Listed[1].totalKills, 250u);
    EXPECT_EQ(Listed[2].raceId, 99);
    EXPECT_EQ(Listed[2].name, QStringLiteral("Unknown creature"));
    EXPECT_EQ(Listed[2].appearance, nullptr);
    EXPECT_EQ(Details.at(0).at(0).value<TMonsterRace>().raceId, VellupMirefiddler);
}

// Each unlock state adds one section to those of the state before it: loot, then combat, then
// resistances and locations, then the bonus effect. A section that is not yet unlocked is a null
// pointer, so readers have to check the pointer before using it.
TEST_F(CyclopediaHandlerBestiaryTest, TheUnlockStateDecidesWhichDetailsAreStored)
{
    struct TCase
    {
        protocol::EMonsterUnlock state;
        bool loot;
        bool combat;
        bool resistances;
        bool bonusEffect;
    };
    // The highest state has to stay last. The checks after the loop read the race left by the
    // final case and dereference its four sections, which would be null for a lower state.
    const std::vector<TCase> Cases {
        { protocol::MONSTER_UNLOCK_UNKOWN, false, false, false, false },
        { protocol::MONSTER_UNLOCK_ONE_OR_MORE, true, false, false, false },
        { protocol::MONSTER_UNLOCK_DETAIL_GRADE1, true, true, false, false },
        { protocol::MONSTER_UNLOCK_DETAIL_GRADE2, true, true, true, false },
        { protocol::MONSTER_UNLOCK_DETAIL_GRADE3, true, true, true, true },
    };
    for (const TCase& Case : Cases) {
        // Without this the race would be updated in place, and a section left over from an earlier
        // case could be mistaken for one stored by the current case.
        m_Fixture.pMonsterRaces->clearRaces();
        m_Fixture.pHandler->handleMonsterCyclopediaRaceMessage(details(BogWisp, Case.state));
        ASSERT_EQ(m_Fixture.pMonsterRaces->monsterRaces().size(), 1u);
        const TMonsterRace& Race = m_Fixture.pMonsterRaces->monsterRaces()[0];
        EXPECT_EQ(Race.lootInfo != nullptr, Case.loot) << Case.state;
        EXPECT_EQ(Race.combatInfo != nullptr, Case.combat) << Case.state;
        EXPECT_EQ(Race.sensitivityInfo != nullptr, Case.resistances) << Case.state;
        EXPECT_EQ(Race.bonusEffectInfo != nullptr, Case.bonusEffect) << Case.state;
        // The kill counts are there whatever is known.
        EXPECT_EQ(Race.totalKills, 250u);
        EXPECT_EQ(Race.details3Kills, 500);
        EXPECT_EQ(Race.classification, QStringLiteral("Marsh Dwellers"));
        EXPECT_EQ(Race.name,
            Case.state == protocol::MONSTER_UNLOCK_UNKOWN ? QStringLiteral("Unknown creature")
                                                          : QStringLiteral("Bog Wisp"));
    }
    // Still the race from the last case, because nothing clears the list after the loop. The
    // numbers below are the storage's own codes for the protocol's enum values, for example 4 for
    // the hard difficulty and 2 for the rare rarity.
    const TMonsterRace& Full = m_Fixture.pMonsterRaces->monsterRaces()[0];
    EXPECT_EQ(Full.lootInfo->difficulty, 4);
    EXPECT_EQ(Full.lootInfo->rarity, 2);
    ASSERT_EQ(Full.lootInfo->loot.size(), 2u);
    EXPECT_EQ(Full.lootInfo->loot[0].rarity, 1);
    EXPECT_EQ(Full.lootInfo->loot[0].dropCount, 2);
    EXPECT_NE(Full.lootInfo->loot[0].appearance, nullptr);
    // No loot kind sent: 0; object type 0: no picture.
    EXPECT_EQ(Full.lootInfo->loot[1].dropCount, 0);
    EXPECT_EQ(Full.lootInfo->loot[1].appearance, nullptr);
    // A race that attacks from no range does not attack.
    EXPECT_EQ(Full.combatInfo->attackType, 0);
    EXPECT_EQ(Full.combatInfo->hitpoints, 320u);
    EXPECT_DOUBLE_EQ(Full.combatInfo->mitigation, 1.25);
    ASSERT_EQ(Full.sensitivityInfo->sensitivities.size(), 1u);
    EXPECT_EQ(Full.sensitivityInfo->sensitivities[0].damageType, 5);
    EXPECT_EQ(Full.sensitivityInfo->sensitivities[0].value, -20);
    EXPECT_EQ(Full.sensitivityInfo->locations, std::vector<QString> { QStringLiteral("Bramble Fen") });
    // The message carried the flag but no effect, hence assignable and not assigned.
    EXPECT_FALSE(Full.bonusEffectInfo->isAssigned);
    EXPECT_TRUE(Full.bonusEffectInfo->canAssign);
}

// A bonus effects message updates two storages, and the signals follow different rules. The effect
// list and the fully unlocked races are announced for each message, even an identical one, while
// the points and the remaining number are announced when their value differs from the stored one.
TEST_F(CyclopediaHandlerBestiaryTest, BonusEffectsAndPointsSignalOnlyRealChanges)
{
    auto& Effects = *m_Fixture.pBonusEffects;
    QSignalSpy EffectsChanged(&Effects, &TMonsterBonusEffectStorage::bonusEffectsChanged);
    QSignalSpy PointsChanged(&Effects, &TMonsterBonusEffectStorage::bonusPointsChanged);
    QSignalSpy RemainingChanged(&Effects, &TMonsterBonusEffectStorage::remainingNumberOfAssignableBonusEffectsChanged);
    QSignalSpy RacesChanged(
        m_Fixture.pMonsterRaces.get(), &TMonsterRaceStorage::fullyUnlockedMonsterRaceInformationChanged);

    protocol::GameserverMessageMonsterCyclopediaBonusEffects Message;
    Message.set_bonus_points(40);
    auto* pAssigned = Message.add_bonus_effects();
    pAssigned->set_id(3);
    pAssigned->set_name("Keen Eye");
    pAssigned->set_type(protocol::MONSTER_BONUS_TYPE_PASSIVE);
    pAssigned->set_unlock_cost(15);
    pAssigned->set_unlocked(true);
    pAssigned->mutable_assignment()->set_race_id(BogWisp);
    pAssigned->mutable_assignment()->set_gold_cost(2500);
    // Unlocked but without an assignment, so its race id and clear price must read 0. It is also
    // the one effect counted as unlocked and unassigned further down.
    auto* pFree = Message.add_bonus_effects();
    pFree->set_id(4);
    pFree->set_unlocked(true);
    Message.set_remaining_assignable_bonus_effects(2);
    Message.add_fully_unlocked_races(VellupMirefiddler);
    m_Fixture.pHandler->handleMonsterCyclopediaBonusEffectsMessage(Message);
    m_Fixture.pHandler->handleMonsterCyclopediaBonusEffectsMessage(Message);
    EXPECT_EQ(EffectsChanged.count(), 2);
    EXPECT_EQ(PointsChanged.count(), 1);
    EXPECT_EQ(RemainingChanged.count(), 1);
    EXPECT_EQ(RacesChanged.count(), 2);
    EXPECT_EQ(Effects.remainingNumberOfAssignableBonusEffects(), 2);

    // Without a limit the number becomes 255, once.
    Message.clear_remaining_assignable_bonus_effects();
    m_Fixture.pHandler->handleMonsterCyclopediaBonusEffectsMessage(Message);
    m_Fixture.pHandler->handleMonsterCyclopediaBonusEffectsMessage(Message);
    EXPECT_EQ(RemainingChanged.count(), 2);
    EXPECT_EQ(Effects.remainingNumberOfAssignableBonusEffects(), 255);

    const auto Keen = Effects.getBonusEffect(3);
    EXPECT_EQ(Keen.name, QStringLiteral("Keen Eye"));
    EXPECT_EQ(Keen.kind, 2);
    EXPECT_EQ(Keen.assignedRaceId, BogWisp);
    EXPECT_EQ(Keen.clearPrice, 2500u);
    EXPECT_EQ(Effects.getBonusEffect(4).assignedRaceId, 0);
    EXPECT_EQ(Effects.getBonusEffect(4).clearPrice, 0u);
    // No effect 9 was sent. The lookup still returns a usable value, with kind 1, instead of
    // failing.
    EXPECT_EQ(Effects.getBonusEffect(9).kind, 1);
    ASSERT_EQ(Effects.getUnlockedUnassignedBonusEffects().size(), 1u);
    const auto& Unlocked = m_Fixture.pMonsterRaces->fullyUnlockedMonsterRaces();
    // The message lists just the fiddler as fully unlocked. The wisp is the second entry because
    // effect 3 is assigned to it, and it alone carries bonus effect information.
    ASSERT_EQ(Unlocked.size(), 2u);
    ASSERT_NE(Unlocked.at(BogWisp).bonusEffectInfo, nullptr);
    EXPECT_TRUE(Unlocked.at(BogWisp).bonusEffectInfo->isAssigned);
    EXPECT_EQ(Unlocked.at(VellupMirefiddler).bonusEffectInfo, nullptr);
    EXPECT_NE(m_Fixture.pMonsterRaces->fullyUnlockedRaceAppearance(VellupMirefiddler), nullptr);

    // The assigned effect is copied into a fully unlocked race's details.
    auto Race = details(BogWisp, protocol::MONSTER_UNLOCK_DETAIL_GRADE3);
    // Only the id is sent. The name checked below comes from the effect storage, so the bonus
    // effects message has to be handled before the race details. The assignable flag is still true
    // in this message, yet an assigned effect makes canAssign false.
    Race.mutable_bonus_effect()->set_id(3);
    m_Fixture.pHandler->handleMonsterCyclopediaRaceMessage(Race);
    const auto& Details = *m_Fixture.pMonsterRaces->monsterRaces().back().bonusEffectInfo;
    EXPECT_TRUE(Details.isAssigned);
    EXPECT_FALSE(Details.canAssign);
    EXPECT_EQ(Details.bonusEffect.name, QStringLiteral("Keen Eye"));

    // An omitted effect keeps its data; resource balances change the points only for the bonus point resource.
    Message.clear_bonus_effects();
    m_Fixture.pHandler->handleMonsterCyclopediaBonusEffectsMessage(Message);
    EXPECT_EQ(Effects.getBonusEffect(3).name, QStringLiteral("Keen Eye"));
    protocol::GameserverMessageResourceBalance Balance;
    Balance.set_resource_type(protocol::RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    // Equal to the 40 points already stored, so no signal is due. The 70 that follows belongs to
    // another resource and must not touch the points.
    Balance.set_signed_amount(40);
    m_Fixture.pHandler->handleResourceBalanceMessage(Balance);
    Balance.set_resource_type(protocol::RESOURCE_PREY_HUNTING_TASK_TOKENS);
    Balance.set_signed_amount(70);
    m_Fixture.pHandler->handleResourceBalanceMessage(Balance);
    EXPECT_EQ(PointsChanged.count(), 1);
    // The amount is still 70 from the previous call; changing the type alone turns it into a real
    // change of the points, from 40 to 70.
    Balance.set_resource_type(protocol::RESOURCE_MONSTER_BONUSEFFECT_POINTS);
    m_Fixture.pHandler->handleResourceBalanceMessage(Balance);
    EXPECT_EQ(PointsChanged.count(), 2);
    EXPECT_EQ(Effects.bonusPoints(), 70);
}

// The announced id keeps the low 16 bits of the one sent: 65536 + 12 arrives as 12. This signal
// comes from the handler itself, not from a storage.
TEST_F(CyclopediaHandlerBestiaryTest, NewDetailsAnnounceTheRaceCutToSixteenBits)
{
    QSignalSpy Announced(m_Fixture.pHandler.get(),
        &zarno::cyclopedia::TCyclopediaProtocolMessageHandler::monsterCyclopediaNewDetailsForMonster);
    protocol::GameserverMessageMonsterCyclopediaNewDetails Message;
    Message.set_race_id(65536 + BogWisp);
    m_Fixture.pHandler->handleMonsterCyclopediaNewDetailsMessage(Message);
    ASSERT_EQ(Announced.count(), 1);
    EXPECT_EQ(Announced.at(0).at(0).value<quint16>(), BogWisp);
}
