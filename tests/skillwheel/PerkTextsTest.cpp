/*
 * Checks the texts for small, medium and large wheel perks, for bonus stats and for stage names,
 * and the mapping from creature vocations to wheel vocations. Most cases are rows of a label, a
 * callable and the expected string, run by one shared loop. Where a text depends on a spell's
 * cooldown or group, helpers read it from the static spell table, so the expectation follows the
 * table. The medium perk effects need a real wheel, because they count its full tiles. A closing
 * sweep runs through the perk numbers and looks for texts that were left untranslated.
 */
#include "SkillWheelTextsEnvironment.h"

#include "player/tables/StaticSpellTables.h"
#include "shared/text/DisplayNames.h"
#include "skillwheel/rules/TSkillWheel.h"
#include "skillwheel/texts/PerkTexts.h"
#include "skillwheel/texts/SkillWheelVocation.h"

#include <functional>
#include <stdexcept>

namespace {

namespace sw = zarno::skillwheel;
using sw::EBonusStatType;
using sw::ELargePerkType;
using sw::EMediumPerkType;
using sw::EPerkEffectFormat;
using sw::ESmallPerkType;

// The text is a callable, so it is made when its row is checked and not while the table is being
// built.
struct TTextRow
{
    const char* name;
    std::function<QString()> text;
    QString expected;
};

void expectTextRows(const std::vector<TTextRow>& Rows)
{
    // A mismatch is reported under the row's name and does not stop the rows after it.
    for (const TTextRow& Row : Rows) {
        EXPECT_EQ(Row.text(), Row.expected) << Row.name;
    }
}

// Builds the expected rich text for three stage values: the one at Level is white, the others
// grey. Level 0 matches none of them, so all three stay grey. The strings are handed to one arg()
// call because values such as "100%" contain percent signs, and a single pass does not search text
// it has already inserted for place markers.
QString highlighted(const QString& First, const QString& Second, const QString& Third, int Level)
{
    const auto colour = [Level](int Of) { return Level == Of ? QStringLiteral("#ffffff") : QStringLiteral("#3f3f3f"); };
    return QStringLiteral("<font color=\"%1\">%2</font> / <font color=\"%3\">%4</font> / <font color=\"%5\">%6</font>")
        .arg(colour(1), First, colour(2), Second, colour(3), Third);
}

// Returns the table's cooldown in milliseconds: callers divide by 1000 for seconds and by 60000
// for minutes. The spell must be in the table, since the lookup result is dereferenced unchecked.
qint64 cooldownOf(int Spell)
{
    return zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(Spell))->cooldown;
}

// Gives the display name of the spell's secondary group, so the expected descriptions do not have
// to spell out which group a spell belongs to.
QString secondaryGroupOf(int Spell)
{
    return zarno::shared::spellGroupDisplayName(
        zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(Spell))->secondaryGroup);
}

TEST_F(SkillWheelTextsTest, EffectValuesAreWrittenByTheirFormat)
{
    // Taking plain ints and casting them lets the rows pass numbers without a meaning, such as
    // format 7 or stat 13, to reach the fallback.
    const auto value = [](int Format, int Value) {
        return [=] { return sw::formatPerkEffectValue(static_cast<EPerkEffectFormat>(Format), Value); };
    };
    const auto stat = [](int Stat, double Value) {
        return [=] { return sw::formatBonusStatValue(static_cast<EBonusStatType>(Stat), Value); };
    };
    // Formats 3, 4 and 5 count in hundredths of a percent and differ in the details. 75 in format
    // 3 is "+0.75%", 250 in format 4 is trimmed to "+2.5%", and 150 in format 5 keeps both
    // decimals without a sign, "1.50%". Zero is "+0%" in format 3 but "0%" in formats 4 and 5.
    // Stat values drop their fraction for whole-number stats: 99.9 becomes "+99". An unknown
    // format gives "Unknown", an unknown stat an empty text.
    expectTextRows({
        { "nothing", value(0, 12), "" },
        { "signed count", value(1, 40), "+40" },
        { "signed count with its short forms", value(1, 1500), variants("+1,500|+1 k|+1k") },
        { "negative count", value(1, -5), "-5" },
        { "percent from an integer", value(2, 2), "+2%" },
        { "percent from ten-thousandths", value(3, 75), "+0.75%" },
        { "zero percent without decimals", value(3, 0), "+0%" },
        { "signed percent trimmed", value(4, 250), "+2.5%" },
        { "zero has no sign", value(4, 0), "0%" },
        { "negative percent", value(4, -200), "-2%" },
        { "two decimals", value(5, 150), "1.50%" },
        { "two decimals of zero", value(5, 0), "0%" },
        { "roman numeral", value(6, 4), "IV" },
        { "no roman zero", value(6, 0), "" },
        { "unknown format", value(7, 1), "Unknown" },
        { "resistance stat", stat(3, 5.0), "+5%" },
        { "mitigation stat", stat(9, 1.5), "1.50%" },
        { "hit point stat", stat(10, 40.0), "+40" },
        { "stat values truncate", stat(12, 99.9), "+99" },
        { "no stat 13", stat(13, 1.0), "" },
    });
}

TEST_F(SkillWheelTextsTest, SmallPerksCountTheirPointsPerVocation)
{
    // The effect is points times a rate that can depend on the vocation. 400 points at 3 hit
    // points each give a knight "+1,200"; 10 points give a sorcerer 10 hit points and 60 mana, so
    // 1 and 6 per point. Mitigation gains 0.03% per point, hence 3.00% for 100 points, and zero
    // points drop the decimals. The tile texts show the same rates for a single point.
    expectTextRows({
        { "mitigation of no points", [] { return sw::smallPerkEffectText(ESmallPerkType::Mitigation, 0, 2); },
            "0% Mitigation Multiplier" },
        { "mitigation of 100 points", [] { return sw::smallPerkEffectText(ESmallPerkType::Mitigation, 100, 0); },
            "3.00% Mitigation Multiplier" },
        { "knight hit points grouped", [] { return sw::smallPerkEffectText(ESmallPerkType::HitPoints, 400, 0); },
            "+1,200 Hit Points" },
        { "paladin capacity", [] { return sw::smallPerkEffectText(ESmallPerkType::Capacity, 5, 1); },
            "+20 Capacity" },
        { "health and mana of a sorcerer",
            [] { return sw::smallPerkEffectText(ESmallPerkType::HealthAndMana, 10, 2); },
            "+10 Hit Points<br>+60 Mana" },
        { "mitigation name in two lengths", [] { return sw::smallPerkName(ESmallPerkType::Mitigation); },
            variants("Mitigation Multiplier|Mitigation") },
        { "health and mana has no name", [] { return sw::smallPerkName(ESmallPerkType::HealthAndMana); },
            "Unknown" },
        { "mitigation tile", [] { return sw::smallPerkTileInfo(ESmallPerkType::Mitigation, 0); },
            "Mitigation lowers the damage of every hit you take.<br><br>Each point gives:<br>"
            "0.03% Mitigation Multiplier" },
        { "druid mana tile", [] { return sw::smallPerkTileInfo(ESmallPerkType::Mana, 3); },
            "Each point gives:<br>+6 Mana" },
    });
}

TEST_F(SkillWheelTextsTest, MediumPerksAreNamedWithTheirEffectOfOneTile)
{
    const auto name = [](int Perk) { return [=] { return sw::mediumPerkName(static_cast<EMediumPerkType>(Perk)); }; };
    // Unlike the wheel-based effect text tested further down, this one needs no wheel: it states
    // what a single tile gives.
    const auto withEffect = [](int Perk) {
        return [=] { return sw::mediumPerkNameWithEffect(static_cast<EMediumPerkType>(Perk)); };
    };
    // Perk 4 covers two damage types. Its name joins them, while its effect is split into one line
    // per type. Perk 8 has no effect value, so the text is its bare name. 41 is the first number
    // past the last medium perk and falls back to "Unknown".
    expectTextRows({
        { "fire resistance", name(0), "Fire Resistance" },
        { "two damage types joined", name(4), "Holy and Death Resistance" },
        { "spell augmentation", name(10), variants("Augmented Greater Strike|Aug. Greater Strike") },
        { "vessel resonance", name(38), variants("Upper Right Domain Vessel Resonance|Upper Right Domain Resonance") },
        { "plain name", name(28), "Healing Link" },
        { "no perk 41", name(41), "Unknown" },
        { "ice resistance per tile", withEffect(2), "+2% Ice Resistance" },
        { "mana leech per tile", withEffect(5), "+0.25% Mana Leech" },
        { "life leech per tile", withEffect(6), "+0.75% Life Leech" },
        { "skill bonus per tile", withEffect(34), "+1 Magic Level Boost" },
        { "holy and death split", withEffect(4), "+1% Holy Resistance<br>+1% Death Resistance" },
        { "no effect of its own", withEffect(8), "Warsense" },
    });
    EXPECT_EQ(sw::mediumPerkEffectFormat(EMediumPerkType::AugUtamoVita), EPerkEffectFormat::RomanNumeral);
    EXPECT_EQ(sw::mediumPerkEffectFormat(static_cast<EMediumPerkType>(41)), EPerkEffectFormat::None);
    // Earth is number 2 in this list, whereas skillWheelDamageTypeName uses 4 for Earth. The two
    // numberings are not interchangeable.
    EXPECT_EQ(sw::damageTypesOfResistancePerk(EMediumPerkType::ResistanceEarth), std::vector<int>({ 2 }));
    EXPECT_TRUE(sw::damageTypesOfResistancePerk(EMediumPerkType::ManaLeech).empty());
}

TEST_F(SkillWheelTextsTest, MediumPerkEffectsCountTheWheelsFullTiles)
{
    ::skillwheel::TSkillWheel Wheel(0);
    // Mana leech sits on tiles 1, 11, 19 and 27 for every vocation; Greater Strike's two tiles are 15 and 30.
    for (const unsigned Tile : { 1U, 11U, 19U, 15U, 30U }) {
        // A tile counts towards a medium perk when it holds its maximum number of points, so the
        // maximum is read from the wheel's configuration instead of being written here.
        Wheel.grid().setPoints(Tile, Wheel.configuration().getMaxPoints(Tile));
    }
    Wheel.grid().setPoints(27, 1); // not full: does not count
    // Three full mana leech tiles (1, 11 and 19) at 0.25% each give 0.75%; tile 27 with its single
    // point would have made it 1%. Both Greater Strike tiles are full, hence "II". No life leech
    // tile is full, which reads "+0%" and not an empty text.
    EXPECT_EQ(sw::mediumPerkEffectText(EMediumPerkType::ManaLeech, Wheel), "+0.75%");
    EXPECT_EQ(sw::mediumPerkEffectText(EMediumPerkType::AugExoriGran, Wheel), "II");
    EXPECT_EQ(sw::mediumPerkEffectText(EMediumPerkType::LifeLeech, Wheel), "+0%");
    EXPECT_EQ(sw::mediumPerkEffectText(EMediumPerkType::ResistanceHolyDeath, Wheel), "Unknown");
    // The text function answers "Unknown" for the holy and death perk, but the value function
    // throws, because two resistances cannot be returned as one number. Callers have to treat this
    // perk separately.
    try {
        sw::mediumPerkEffectValue(EMediumPerkType::ResistanceHolyDeath, 1);
        ADD_FAILURE() << "holy and death have no single value";
    } catch (const std::invalid_argument& Error) {
        EXPECT_STREQ(Error.what(), "EMediumPerkType::ResistanceHolyDeath does not have a single effect.");
    }
}

TEST_F(SkillWheelTextsTest, MediumPerkDescriptionsListTheirStages)
{
    using Lines = QStringList;
    // The bonus starts with the sixth enemy: 6 enemies give +1, and the cap of +8 is reached at
    // 13.
    EXPECT_EQ(sw::mediumPerkDescription(EMediumPerkType::BattleInstinct),
        Lines({ "With 6 or more enemies in reach you gain +1 shielding for every enemy beyond 5, up to +8." }));
    // A perk without a description gives an empty list, while an unknown perk gives a list with
    // the single entry "Unknown". Callers can therefore tell the two apart.
    EXPECT_EQ(sw::mediumPerkDescription(EMediumPerkType::ManaLeech), Lines());
    EXPECT_EQ(sw::mediumPerkDescription(static_cast<EMediumPerkType>(41)), Lines({ "Unknown" }));
    EXPECT_EQ(sw::mediumPerkDescription(EMediumPerkType::AugExoriGran), Lines({ "Mana cost -30", "Higher base damage" }));
    // Two effects of one stage are joined by "; ".
    EXPECT_EQ(sw::mediumPerkDescription(EMediumPerkType::AugExanaAmpRes),
        Lines({ "+1 chain target", "Longer duration; Cooldown -4 s" }));
    // The three augmentations with words of their own.
    EXPECT_EQ(sw::mediumPerkDescription(EMediumPerkType::AugSwiftFoot),
        Lines({ secondaryGroupOf(134) + " group cooldown -8 s; smaller speed penalty",
            "Cooldown -6 s; no speed penalty" }));
    EXPECT_EQ(sw::mediumPerkDescription(EMediumPerkType::AugSharpshooter),
        Lines({ "While active, hits land more often. " + secondaryGroupOf(135) + " group cooldown -8 s",
            "Cooldown -6 s; +5 distance fighting skill" }));
    // An effect on two spells speaks of the first.
    EXPECT_EQ(sw::mediumPerkDescription(EMediumPerkType::AugFocusSpells),
        Lines({ "Higher base damage (both focus spells)",
            "Cooldown -4 s; " + secondaryGroupOf(24) + " group cooldown -4 s (both focus spells)" }));
}

TEST_F(SkillWheelTextsTest, AugmentationEffectsByKind)
{
    const auto effect = [](int Spell, int Kind, int Value, bool Short) {
        return [=] { return sw::augmentationEffectDescription(Spell, Kind, Value, Short); };
    };
    // The value picks singular or plural for chain targets (1 target, 2 targets), and the last
    // flag shortens the critical damage wording. Kinds 10 and 17 and an unknown spell end in the
    // same "Unknown".
    expectTextRows({
        { "one chain target", effect(237, 5, 1, false), "+1 chain target" },
        { "two chain targets", effect(237, 5, 2, false), "+2 chain targets" },
        { "critical damage", effect(261, 16, 8, false), "+8% critical extra damage" },
        { "critical damage short", effect(261, 16, 8, true), "+8% crit. damage" },
        { "leech", effect(59, 14, 5, false), "+5% life leech" },
        { "kind 10 has no words", effect(13, 10, 1, false), "Unknown" },
        { "kind 17 has no words", effect(13, 17, 1, false), "Unknown" },
        { "unknown spell", effect(34, 2, 1, false), "Unknown" },
    });
}

TEST_F(SkillWheelTextsTest, LargePerksDescribeTheirStages)
{
    // The first stage shows the spell's own cooldown, the next two take 4 and 8 seconds off. With
    // a base of 20 seconds the text would read 20 / 16 / 12.
    const qint64 Throw = cooldownOf(261) / 1000;
    const QString Seconds[] = { QString::number(Throw), QString::number(Throw - 4), QString::number(Throw - 8) };
    EXPECT_EQ(sw::largePerkDescription(ELargePerkType::ExecutionersThrow, 2),
        "Hurls your weapon at up to " + highlighted("2", "3", "4", 2) + " targets for "
            + highlighted("100%", "125%", "150%", 2) + " of its damage, more against targets below 30% hit points. "
            + "Cooldown: " + highlighted(Seconds[0], Seconds[1], Seconds[2], 2) + " s.");
    // At stage 0 the perk is not revealed yet, so none of the three values is highlighted.
    EXPECT_EQ(sw::largePerkDescription(ELargePerkType::GiftOfLife, 0),
        "A deadly blow heals you by " + highlighted("20%", "25%", "30%", 0)
            + " of your hit points instead. The gift shields you for 60 seconds and returns after "
            + highlighted("30 h", "20 h", "10 h", 0) + ".");
    EXPECT_EQ(sw::largePerkDescription(ELargePerkType::DrainBody, 3),
        "Draining life also restores " + highlighted("1.00%", "2.00%", "3.00%", 3)
            + " of the amount as mana; draining mana restores " + highlighted("3.00%", "4.00%", "5.00%", 3)
            + " as hit points.");
    // The avatar's cooldown is written in minutes, with 30 and 60 taken off at stages 2 and 3. A
    // base of 120 would read 120 / 90 / 60. Just the end of the description is compared, so its
    // opening words may change without breaking this check.
    const qint64 Minutes = cooldownOf(264) / 60000;
    EXPECT_TRUE(sw::largePerkDescription(ELargePerkType::AvatarOfNature, 1)
                    .endsWith("Cooldown: "
                        + highlighted(QString::number(Minutes), QString::number(Minutes - 30),
                            QString::number(Minutes - 60), 1)
                        + " minutes."));
    // 13 is one past the last large perk, 12.
    EXPECT_EQ(sw::largePerkDescription(static_cast<ELargePerkType>(13), 1), "Unknown");
    // The optional colour replaces white for the highlighted stage; the other stages keep their
    // grey.
    EXPECT_EQ(sw::formatLargePerkEffectValues("a", "b", "c", 3, QColor(255, 0, 0)),
        "<font color=\"#3f3f3f\">a</font> / <font color=\"#3f3f3f\">b</font> / <font color=\"#ff0000\">c</font>");
    // Avatars share one short description, so it must not mention what a single form does.
    EXPECT_EQ(sw::largePerkShortDescription(ELargePerkType::AvatarOfStorm),
        sw::largePerkShortDescription(ELargePerkType::AvatarOfSteel));
    EXPECT_EQ(sw::largePerkShortDescription(ELargePerkType::AvatarOfStorm), "Take on your avatar form for a short time.");
    EXPECT_EQ(sw::largePerkName(ELargePerkType::BlessingOfTheGrove), "Blessing of the Grove");
    EXPECT_EQ(sw::perkLevelName(3), "Stage 3");
    EXPECT_EQ(sw::perkLevelName(4), "Unknown");
    EXPECT_EQ(sw::unlockLargePerkInfo(),
        "A domain's large perk is revealed in stages once 250, 500 and 1000 points are spent in the domain.<br><br>"
        "Each revelation stage also raises your damage and healing: +4 at stage 1, +9 at stage 2 and +20 at stage 3.");
}

TEST_F(SkillWheelTextsTest, BonusStatsAreNamed)
{
    const auto name = [](int Stat, bool Short) {
        return [=] { return sw::bonusStatName(static_cast<EBonusStatType>(Stat), Short); };
    };
    // The short flag makes a difference for a stat that has a short form, such as mitigation;
    // capacity reads the same with it. The info text exists for mitigation, and mana gets an empty
    // string instead of "Unknown".
    expectTextRows({
        { "physical", name(0, false), "Physical Resistance" },
        { "mana drain", name(7, false), "Mana Drain Resistance" },
        { "life drain", name(8, false), "Life Leech Resistance" },
        { "mitigation long", name(9, false), "Mitigation Multiplier" },
        { "mitigation with its short form", name(9, true), variants("Mitigation Multiplier|Mitigation") },
        { "capacity", name(12, true), "Capacity" },
        { "no stat 13", name(13, false), "Unknown" },
        { "mitigation info", [] { return sw::mitigationPerkInfo(EBonusStatType::Mitigation); },
            "Mitigation lowers the damage of every hit you take." },
        { "no info for mana", [] { return sw::mitigationPerkInfo(EBonusStatType::Mana); }, "" },
    });
}

// Every perk text the tables name has its English text: no identifier shows through.
TEST_F(SkillWheelTextsTest, EveryPerkTextHasItsEnglishText)
{
    QStringList Texts;
    // The bounds are the last valid numbers: 12 for large perks and 40 for medium ones. When a
    // perk is added, raise them, or the sweep will pass without having looked at it.
    for (int Perk = 0; Perk <= 12; ++Perk) {
        const auto Large = static_cast<ELargePerkType>(Perk);
        Texts << sw::largePerkName(Large) << sw::largePerkShortDescription(Large) << sw::largePerkDescription(Large, 1);
    }
    for (int Perk = 0; Perk <= 40; ++Perk) {
        const auto Medium = static_cast<EMediumPerkType>(Perk);
        Texts << sw::mediumPerkName(Medium) << sw::mediumPerkNameWithEffect(Medium) << sw::mediumPerkDescription(Medium);
    }
    for (int Level = 0; Level <= 3; ++Level) {
        Texts << sw::perkLevelName(Level);
    }
    for (const QString& Text : Texts) {
        // Qt returns the identifier itself when it finds no translation for it, and these
        // identifiers contain underscores. An underscore in a result therefore gives a missing
        // text away, which also means that a proper English text must not contain one.
        EXPECT_FALSE(Text.contains(QLatin1Char('_')) || Text == QLatin1String("Unknown")) << Text.toStdString();
    }
}

TEST(SkillWheelVocation, CreatureVocationsMapToTheWheels)
{
    // Creature vocations 1 to 4 map to wheel vocations 0 to 3. 6 and 255 do not throw but land on
    // 0, the knight's wheel.
    const std::vector<std::pair<int, int>> Rows = { { 1, 0 }, { 2, 1 }, { 3, 2 }, { 4, 3 }, { 6, 0 }, { 255, 0 } };
    for (const auto& [Creature, Wheel] : Rows) {
        EXPECT_EQ(sw::TransformCreatureToSkillWheelVocation(static_cast<quint8>(Creature)), Wheel) << Creature;
    }
    // 0 and 5 are rejected, although the higher numbers 6 and 255 above are accepted. The message
    // has to name the rejected number.
    for (const int Invalid : { 0, 5 }) {
        try {
            sw::TransformCreatureToSkillWheelVocation(static_cast<quint8>(Invalid));
            ADD_FAILURE() << Invalid;
        } catch (const std::invalid_argument& Error) {
            EXPECT_EQ(std::string(Error.what()),
                "TransformCreatureToSkillWheelVocation: invalid vocation " + std::to_string(Invalid));
        }
    }
}

} // namespace
