/*
 * Checks what the bestiary's view objects show for a given monster race: gauges, loot sections,
 * texts that depend on the unlock stage, and classification pictures. Most tests take a listed
 * race from the test session, fill in the optional parts they need and build a TQmlMonsterRace
 * from it, then read its properties. Expected texts go through qtTrId, so they follow the same
 * translation lookup as the code under test. Parts that are left out matter as much as those
 * filled in, because they decide where the unknown-data text appears.
 */
#include "TCyclopediaTabFixture.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "gamewindow/bestiary/TQmlLoot.h"
#include "gamewindow/bestiary/TQmlLootOfRarity.h"
#include "gamewindow/bestiary/TQmlMonsterClassificationSummary.h"
#include "gamewindow/bestiary/TQmlMonsterRace.h"
#include "gamewindow/bestiary/TQmlMonsterSensitivity.h"

using zarno::gamewindow::TQmlMonsterRace;
using zarno::gamewindow::TQmlMonsterSensitivity;

namespace {

using BestiaryRaceDataTest = cyclopediatabstest::TCyclopediaTabFixture;

TEST_F(BestiaryRaceDataTest, SensitivitiesFillTheirGaugeByThirdsAndNameTheirCategory)
{
    struct TCase
    {
        qint16 value;
        double fill;
        const char* category;
    };
    // From 0 to 100 the fill climbs through the middle third: 50 gives 0.33333 + 0.5 * 0.33333 =
    // 0.499995. A value of 250 fills the gauge completely, and -50 leaves a quarter of the lowest
    // third, 0.0833325. The tolerance of 1e-9 is tight enough to require 0.33333 itself, since an
    // exact 1/3 would miss by about 3e-6.
    const TCase Cases[] = {
        { 250, 1.0, "monsters_sensitivity_weak" },
        { 100, 0.66666, "monsters_sensitivity_neutral" },
        { 50, 0.499995, "monsters_sensitivity_strong" },
        { 0, 0.33333, "monsters_sensitivity_immune" },
        { -50, 0.0833325, "monsters_sensitivity_healing" },
    };
    for (const TCase& Case : Cases) {
        const TQmlMonsterSensitivity Fire(1, Case.value, true);
        EXPECT_NEAR(Fire.fillPercentage(), Case.fill, 1e-9) << Case.value;
        EXPECT_EQ(Fire.readableSensitivity(),
            qtTrId("monsters_sensitivity")
                .arg(Fire.elementName().toLower(), QString::number(Case.value), qtTrId(Case.category)))
            << Case.value;
    }
    // The last argument marks the value as known. When it is false, the 250 must not show through
    // in either the gauge or the text.
    const TQmlMonsterSensitivity Unknown(1, 250, false);
    EXPECT_EQ(Unknown.fillPercentage(), 0.0);
    EXPECT_EQ(Unknown.readableSensitivity(), qtTrId("monsters_unknown_data"));
}

TEST_F(BestiaryRaceDataTest, LootIsGroupedByRarityInRowsOfFifteen)
{
    auto Race = cyclopediatabstest::TCyclopediaTabTestSession::listedRace(5, 1);
    // Sixteen objects are one more than a row holds, so the section needs a second row and is
    // padded to 30 cells. Index 0 gives an object with type id 0, and index 1 is the one with a
    // drop count of 2.
    for (int Index = 0; Index < 16; ++Index) {
        zarno::cyclopedia::TMonsterLoot Loot;
        Loot.appearanceTypeId = static_cast<quint16>(Index);
        Loot.rarity = 1;
        Loot.dropCount = Index == 1 ? 2 : 1;
        Race.lootInfo->loot.push_back(Loot);
    }
    const TQmlMonsterRace Monster(std::move(Race), {});
    ASSERT_EQ(Monster.lootSections().size(), 1);
    const auto* pSection = Monster.lootSections()[0];
    EXPECT_EQ(pSection->rarityString(), qtTrId("monsters_object_rarity_uncommon"));
    EXPECT_EQ(pSection->lootItems().size(), 30);
    EXPECT_EQ(pSection->lootRows(), 2);
    EXPECT_EQ(pSection->lootColumns(), 15);
    const auto* pSecret = static_cast<zarno::gamewindow::TQmlLoot*>(pSection->lootItems()[0]);
    // Type id 0 stands for an object the player does not know yet: the cell is secret but still
    // counts as loot, unlike a filler.
    EXPECT_TRUE(pSecret->isSecretOrUnknown());
    EXPECT_FALSE(pSecret->isEmpty());
    EXPECT_EQ(static_cast<zarno::gamewindow::TQmlLoot*>(pSection->lootItems()[1])->dropCountString(),
        qtTrId("monsters_dropcount_several"));
    // Cells 16 to 29 are fillers. They are empty and also report secret or unknown, so isEmpty()
    // is what tells them from the secret object above.
    const auto* pFiller = static_cast<zarno::gamewindow::TQmlLoot*>(pSection->lootItems()[29]);
    EXPECT_TRUE(pFiller->isEmpty() && pFiller->isSecretOrUnknown());
    EXPECT_TRUE(pFiller->name().isEmpty());
}

TEST_F(BestiaryRaceDataTest, AnObjectWhoseLiquidTheViewsCannotNameIsLeftOutOfItsSection)
{
    auto Race = cyclopediatabstest::TCyclopediaTabTestSession::listedRace(5, 1);
    zarno::cyclopedia::TMonsterLoot Odd;
    Odd.appearanceTypeId = 77;
    // The value 40 is cast in on purpose as a liquid the views have no name for. The plain entry
    // next to it has no appearance at all and must still be shown.
    Odd.appearance = m_pSession->pFactory->createLiquidObject(
        77, static_cast<zarno::appearances::ELiquidType>(40), zarno::appearances::TAnimationInfo());
    zarno::cyclopedia::TMonsterLoot Plain;
    Plain.appearanceTypeId = 78;
    Race.lootInfo->loot = { Odd, Plain };
    const TQmlMonsterRace Monster(std::move(Race), {});
    ASSERT_EQ(Monster.lootSections().size(), 1);
    // objectCells() holds the real objects without the fillers, so it shows that 77 is gone, while
    // lootItems() is still padded to a full row of 15.
    const auto Cells = Monster.lootSections()[0]->objectCells();
    ASSERT_EQ(Cells.size(), 1);
    EXPECT_EQ(Cells[0]->appearanceTypeID(), 78u);
    EXPECT_EQ(Monster.lootSections()[0]->lootItems().size(), 15);
}

TEST_F(BestiaryRaceDataTest, WhatARaceShowsFollowsItsUnlockStage)
{
    // Stage 1 as listed: difficulty trivial, no combat values, no bonus effect information.
    const TQmlMonsterRace Listed(cyclopediatabstest::TCyclopediaTabTestSession::listedRace(5, 1), {});
    EXPECT_EQ(Listed.monsterDifficulty(), 1);
    EXPECT_EQ(Listed.monsterDifficultyString(),
        qtTrId("monsters_difficulty_tooltip").arg(qtTrId("monsters_difficulty_trivial")));
    EXPECT_EQ(Listed.hitpointsString(), qtTrId("monsters_unknown_data"));
    EXPECT_FALSE(Listed.hasDetails1());
    // All eight gauges are there even though the race came without known sensitivities, so the
    // layout does not depend on the unlock stage.
    EXPECT_EQ(Listed.monsterSensitivities().size(), 8);
    EXPECT_EQ(Listed.availableBonusEffects(), QStringList { qtTrId("monsters_unknown_data") });
    EXPECT_EQ(Listed.unlockState(), qtTrId("monsters_unlock_state").arg(0).arg(3).arg(QString()));

    // Fully unlocked with an assigned effect: only that effect, its clear price grouped.
    auto Race = cyclopediatabstest::TCyclopediaTabTestSession::listedRace(6, 4);
    Race.combatInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceCombatInfo>();
    Race.combatInfo->hitpoints = 1250000;
    Race.combatInfo->mitigation = 7.5;
    Race.sensitivityInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceSensitivityInfo>();
    // Element 2 with a value of 80. Its gauge is expected at index 1 with a fill of 0.33333 + 0.8
    // * 0.33333 = 0.599994.
    Race.sensitivityInfo->sensitivities.push_back({ 2, 80 });
    Race.bonusEffectInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceBonusEffectInfo>();
    Race.bonusEffectInfo->isAssigned = true;
    Race.bonusEffectInfo->bonusEffect.name = "Keen Eye";
    Race.bonusEffectInfo->bonusEffect.clearPrice = 12500;
    const TQmlMonsterRace Assigned(std::move(Race), {});
    EXPECT_EQ(Assigned.hitpointsString(), "1,250,000");
    EXPECT_EQ(Assigned.mitigationString(), "7.50%");
    EXPECT_EQ(Assigned.availableBonusEffects(), QStringList { "Keen Eye" });
    EXPECT_EQ(Assigned.unassignCostString(), "12,500");
    // An assigned effect leaves nothing to choose from, so the selection is off. It is also off
    // for the race below, which has no effect to offer.
    EXPECT_FALSE(Assigned.bonusEffectSelectionEnabled());
    // Earth is the second gauge.
    const auto* pEarth = static_cast<TQmlMonsterSensitivity*>(Assigned.monsterSensitivities()[1]);
    EXPECT_EQ(pEarth->elementName(), qtTrId("damagetype_earth"));
    EXPECT_NEAR(pEarth->fillPercentage(), 0.33333 + 0.8 * 0.33333, 1e-9);
    EXPECT_EQ(Assigned.monsterLocations(), qtTrId("monsters_unknown_data"));

    // Fully unlocked without an assigned effect and nothing to offer.
    auto Free = cyclopediatabstest::TCyclopediaTabTestSession::listedRace(7, 4);
    Free.combatInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceCombatInfo>();
    Free.bonusEffectInfo = std::make_unique<zarno::cyclopedia::TMonsterRaceBonusEffectInfo>();
    const TQmlMonsterRace Nothing(std::move(Free), {});
    EXPECT_EQ(Nothing.availableBonusEffects(), QStringList { qtTrId("monsters_no_unlocked_effects") });
    EXPECT_FALSE(Nothing.bonusEffectSelectionEnabled());
    // The combat information is present but its mitigation was never set. That reads as a plain 0%
    // without decimals, unlike the 7.50% above, and not as unknown data.
    EXPECT_EQ(Nothing.mitigationString(), "0%");
}

TEST_F(BestiaryRaceDataTest, ClassificationPicturesMatchTheirNameExactly)
{
    // The lookup is case-sensitive: the same name in lower case finds no match and falls back to
    // picture 0.
    EXPECT_EQ(zarno::gamewindow::TQmlMonsterClassificationSummary({ "Extra Dimensional", 1, 0 }).imageSource(),
        "image://monster-classifications/21");
    EXPECT_EQ(zarno::gamewindow::TQmlMonsterClassificationSummary({ "extra dimensional", 1, 0 }).imageSource(),
        "image://monster-classifications/0");
}

} // namespace
