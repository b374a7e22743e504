/*
 * Checks how gems socketed in a skill wheel turn into bonuses. The two helpers build the inputs:
 * one makes an inventory gem, the other raises tiles to their maxima so that a quarter's vessels
 * gain levels. A gem's affinity picks its quarter, and the vessel level of that quarter decides
 * how many of the gem's modifiers count. The tests then read the sums, the summary and the
 * revelation stages back from the wheel.
 */
#include "skillwheel/rules/GemModifiers.h"
#include "skillwheel/rules/TSkillWheel.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

using skillwheel::TSkillWheel;
using skillwheel::gems::TInventoryGem;

// An omitted Second or Supreme stays an empty optional, which differs from modifier 0: the vessel
// test passes Supreme 0 and gets a generic total for it.
TInventoryGem gem(uint8_t Id, int32_t Affinity, int32_t First, std::optional<int32_t> Second = std::nullopt,
    std::optional<int32_t> Supreme = std::nullopt)
{
    TInventoryGem Gem;
    Gem.gemId = Id;
    Gem.affinity = Affinity;
    Gem.firstBasicModifier = First;
    Gem.secondBasicModifier = Second;
    Gem.supremeModifier = Supreme;
    return Gem;
}

// Fills the given tiles to their maxima, in an order that keeps the path rule.
void fill(TSkillWheel& Wheel, std::initializer_list<unsigned> Tiles)
{
    for (const unsigned Tile : Tiles) {
        // setPoints stores the value without applying the path rule, so a missing link in a chain
        // shows up in isValid and not here.
        Wheel.grid().setPoints(Tile, Wheel.configuration().getMaxPoints(Tile));
    }
}

TEST(SkillWheelGemTest, ModifierTableLookups)
{
    EXPECT_DOUBLE_EQ(skillwheel::sumGemModifierValue(10, 0, 43), 150);
    EXPECT_DOUBLE_EQ(skillwheel::sumGemModifierValue(10, 3, 43), 50);
    EXPECT_DOUBLE_EQ(skillwheel::sumGemModifierValue(3, 0, 15), 3);
    EXPECT_DOUBLE_EQ(skillwheel::sumGemModifierValue(3, 0, 18), -2);
    EXPECT_DOUBLE_EQ(skillwheel::sumGemModifierValue(3, 7, 18), 0);
    EXPECT_THROW(skillwheel::sumGemModifierValue(3, 0, 49), std::out_of_range);

    EXPECT_EQ(skillwheel::supremeModCategory(4), 4);
    EXPECT_EQ(skillwheel::supremeModCategory(75), 5);
    EXPECT_EQ(skillwheel::supremeModCategory(2), 2);
    // EXPECT_THROW cannot check the message, hence the explicit catch; ADD_FAILURE covers a call
    // that returns normally.
    try {
        skillwheel::supremeModCategory(76);
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& Error) {
        EXPECT_STREQ(Error.what(), "Invalid SupremeMod value");
    }
    // The expected value is the float 1.2 widened to double; the exact comparison would fail
    // against the double literal 1.2.
    EXPECT_EQ(*skillwheel::gems::genericSupremeModifierValue(2), 1.2000000476837158);
    EXPECT_FALSE(skillwheel::gems::genericSupremeModifierValue(4));
    EXPECT_EQ(skillwheel::perkDefinitionMaps.size(), 20u);
    EXPECT_EQ(skillwheel::perkDefinitionMaps.at(27).secondStage.size(), 2u);
}

TEST(SkillWheelGemTest, VesselLevelsDecideWhichModifiersWork)
{
    TSkillWheel Wheel(0);
    // The gem is socketed while its vessel level is still 0, so it sits in its slot but adds
    // nothing yet.
    Wheel.gems().socketGem(gem(7, 1, 43, 31, 0));
    EXPECT_DOUBLE_EQ(skillwheel::gems::sumBasicModifier(Wheel, 10), 0);

    fill(Wheel, { 15, 16, 17 }); // vessel tile 17
    EXPECT_EQ(Wheel.getVesselLevel(1), 1);
    EXPECT_DOUBLE_EQ(skillwheel::gems::sumBasicModifier(Wheel, 10), 150);

    fill(Wheel, { 9, 10, 11, 4 });
    EXPECT_EQ(Wheel.getVesselLevels(), (skillwheel::TVesselLevels{ 0, 3, 0, 0 }));
    EXPECT_TRUE(Wheel.isValid());
    // Level 1 counted 150 from the first modifier; at level 3 the gem adds 300 more to key 10,
    // which gives 450.
    EXPECT_DOUBLE_EQ(skillwheel::gems::sumBasicModifier(Wheel, 10), 450);
    const auto Summary = Wheel.getSummary();
    // Supreme modifier 0 has no table row: no augmentation, but a generic total.
    EXPECT_TRUE(Summary.spellAugmentations.empty());
    ASSERT_EQ(Summary.genericSupremeTotals.size(), 1u);
    EXPECT_DOUBLE_EQ(Summary.genericSupremeTotals[0].total, 0.25);
    EXPECT_EQ(Summary.vesselMatchBonus, 2);
    ASSERT_EQ(Summary.basicModifierTotals.size(), 2u);
    EXPECT_EQ(Summary.basicModifierTotals[0].key, 10);
    EXPECT_EQ(Summary.basicModifierTotals[1].key, 12);

    TSkillWheel SupremeWithoutSecond = Wheel;
    // The copy starts from a wheel found valid above. The new gem has a supreme modifier but no
    // second basic one, and isValid rejects that combination.
    SupremeWithoutSecond.gems().socketGem(gem(9, 1, 43, std::nullopt, 4));
    EXPECT_FALSE(SupremeWithoutSecond.isValid());
}

TEST(SkillWheelGemTest, RegularGemAtFullVesselHasNoMatchBonus)
{
    TSkillWheel Wheel(0);
    fill(Wheel, { 15, 16, 17, 9, 10, 11, 4 });
    Wheel.gems().socketGem(gem(1, 1, 3, 4));
    EXPECT_EQ(Wheel.getSummary().vesselMatchBonus, 0);
    EXPECT_DOUBLE_EQ(skillwheel::gems::sumBasicModifier(Wheel, 3), 2);
    EXPECT_DOUBLE_EQ(skillwheel::gems::sumBasicModifier(Wheel, 4), 2);
}

TEST(SkillWheelGemTest, EqualSpellAugmentationsAddUp)
{
    TSkillWheel Wheel(0);
    fill(Wheel, { 14, 13, 8, 7, 12, 2, 6 }); // quarter 0 vessel tiles 2, 6, 14
    fill(Wheel, { 15, 16, 17, 9, 10, 11, 4 });
    Wheel.gems().socketGem(gem(1, 0, 1, 2, 8));
    Wheel.gems().socketGem(gem(2, 1, 1, 2, 8));
    ASSERT_TRUE(Wheel.isValid());
    const auto Summary = Wheel.getSummary();
    // Two gems with supreme modifier 8 in different quarters merge into one entry: 3 + 3 gives
    // value 6, with count 2.
    ASSERT_EQ(Summary.spellAugmentations.size(), 1u);
    EXPECT_EQ(Summary.spellAugmentations[0].supremeModifier, 8);
    EXPECT_EQ(Summary.spellAugmentations[0].spellId, 261);
    EXPECT_EQ(Summary.spellAugmentations[0].value, 6);
    EXPECT_EQ(Summary.spellAugmentations[0].count, 2);
}

TEST(SkillWheelGemTest, RevelationMasteryRaisesTheStage)
{
    TSkillWheel Wheel(0);
    fill(Wheel, { 14, 13, 12, 8, 7, 6, 2, 1 }); // 50+75+100+75+100+150+100+150 = 800
    Wheel.grid().setPoints(0, 50);
    ASSERT_TRUE(Wheel.isValid());
    EXPECT_EQ(Wheel.getLargePerkPoints(0, 0), 850);
    EXPECT_EQ(Wheel.getLargePerkStage(0, 0), 2);
    EXPECT_EQ(Wheel.getDamageAndHealingBonus(), 9);

    Wheel.gems().socketGem(gem(3, 0, 1, 2, 5));
    EXPECT_EQ(Wheel.getRevelationMasteryBonus(0), 150);
    // 850 points plus the mastery bonus of 150 reach exactly 1000, the threshold of stage 3.
    EXPECT_EQ(Wheel.getLargePerkStage(0, Wheel.getRevelationMasteryBonus(0)), 3);
    EXPECT_EQ(Wheel.getDamageAndHealingBonus(), 20);
    const auto Summary = Wheel.getSummary();
    ASSERT_EQ(Summary.revelationMasteries.size(), 1u);
    EXPECT_EQ(Summary.revelationMasteries[0].largePerk, 0);
    EXPECT_EQ(Summary.revelationMasteries[0].bonus, 150);
    // 850 + 5000 is capped at 1000.
    EXPECT_EQ(Wheel.getLargePerkPoints(0, 5000), 1000);
}

TEST(SkillWheelGemTest, SlotsAndPerkCounts)
{
    skillwheel::gems::TGemSlots Slots;
    Slots.socketGem(gem(9, 2, 0));
    // Affinity 4 has no slot; the gem is dropped without an exception.
    Slots.socketGem(gem(10, 4, 0));
    EXPECT_TRUE(Slots.isGemSocketed(9));
    EXPECT_FALSE(Slots.isGemSocketed(10));
    EXPECT_EQ(Slots.getSocketedGemId(2), 9);
    Slots.unsocketGem(2);
    EXPECT_FALSE(Slots.getSlot(2));

    TSkillWheel Wheel(2);
    fill(Wheel, { 14, 13 });
    Wheel.grid().setPoints(3, 10);
    EXPECT_EQ(Wheel.countFullTilesWithMediumPerk(34), 1);
    // Tile 13 gives its 75 and tile 3 gives 10, so a partly filled tile counts with the points it
    // holds.
    EXPECT_EQ(Wheel.sumPointsWithSmallPerk(skillwheel::ESmallPerkType::Mana), 85);
}

} // namespace
