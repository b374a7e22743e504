/*
 * Checks the static tables of spells, runes and passive abilities against values written out here.
 * Some tests hold rules over a whole table, others compare chosen rows column by column, and the
 * lookup functions are tried with ids that exist and ids that don't. The spell and rune tables are
 * also checked against each other, because a spell's type has to agree with whether a rune names
 * it. Names are compared as translated texts, so these tests depend on the translators installed
 * in the application; one test installs its own and takes it out again.
 */
#include "player/tables/StaticSpellTables.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QTranslator>

#include <map>
#include <optional>
#include <set>
#include <string>

namespace {

using zarno::game::ESpell;
using zarno::game::TSpellInfo;
using zarno::game::TVocationSet;

constexpr qint32 INSTANT = 1;
constexpr qint32 RUNE = 2;
const std::optional<qint32> NO_DAMAGE;
const TVocationSet ALL { 1, 2, 3, 4 };

// "exura gran" becomes "spell_name_exura_gran". Spaces are the one thing replaced, so the words
// must already be in lower case.
QByteArray expectedNameId(const char* Words)
{
    return "spell_name_" + QByteArray(Words).replace(' ', '_');
}

QString expectedName(const char* Words)
{
    // qtTrId gives back the id itself when no installed translator knows it, so a missing
    // translation shows up as the id and not as an error.
    return qtTrId(expectedNameId(Words).constData());
}

// Names a few text identifiers its own way and leaves every other text to the translators installed before it.
class TRenamingTranslator : public QTranslator
{
public:
    explicit TRenamingTranslator(std::map<QByteArray, QString> Names)
        : m_Names(std::move(Names))
    {
    }
    // A QTranslator that has loaded no file counts as empty, and installTranslator reports failure
    // for an empty one. The texts here come from m_Names, so the answer has to be false.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* pSourceText, const char*, int) const override
    {
        // qtTrId passes the id as the source text, which is why the map is keyed by ids.
        const auto Found = m_Names.find(QByteArray(pSourceText));
        // The null QString is what makes Qt go on to the next translator.
        return Found != m_Names.end() ? Found->second : QString();
    }

private:
    std::map<QByteArray, QString> m_Names;
};

TEST(StaticSpellTable, HoldsExactlyTheKnownSpellIds)
{
    const std::set<int> Gaps { 34, 35, 37, 40, 41, 46, 47, 48, 52, 53, 58, 60, 79, 85, 108, 109, 136, 137, 170, 171,
        246, 247, 259, 269 };
    std::set<ESpell> Expected;
    // The six ranges leave out 90 ids and Gaps another 24, so 271 - 90 - 24 = 157 ids are
    // expected, the size checked below.
    for (int Id = 1; Id <= 271; ++Id) {
        const bool InRange = (Id >= 63 && Id <= 74) || (Id >= 95 && Id <= 104) || (Id >= 161 && Id <= 165)
            || (Id >= 179 && Id <= 193) || (Id >= 198 && Id <= 236) || (Id >= 249 && Id <= 257);
        if (!InRange && Gaps.count(Id) == 0) {
            Expected.insert(static_cast<ESpell>(Id));
        }
    }
    std::set<ESpell> Actual;
    for (const auto& Entry : zarno::game::staticSpellInfoTable()) {
        Actual.insert(Entry.first);
    }
    EXPECT_EQ(Actual.size(), 157u);
    EXPECT_EQ(*Actual.begin(), 1);
    EXPECT_EQ(*Actual.rbegin(), 271);
    // Comparing the sets also catches one id swapped for another, which would leave the size at
    // 157.
    EXPECT_EQ(Actual, Expected);
}

// The rules every row keeps, whether its values are written out in full or chosen by us.
TEST(StaticSpellTable, EveryRowKeepsTheTableRules)
{
    // Ids whose group cooldown is 4000 instead of 2000. The set matters for group 1 alone, because
    // groups 2 and 3 are decided before it is looked at.
    const std::set<ESpell> StrongAreaAttacks { 24, 56, 62, 118, 119, 154, 155, 156, 157 };
    // A spell must have the type RUNE exactly when some rune names it, so a rune added for an
    // existing spell needs that spell's type to agree. An id without a spell row, such as 179,
    // does no harm in this set.
    std::set<ESpell> SpellsMakingRunes;
    for (const auto& Entry : zarno::game::staticRuneInfoTable()) {
        SpellsMakingRunes.insert(Entry.second.spell);
    }
    for (const auto& [Id, Info] : zarno::game::staticSpellInfoTable()) {
        SCOPED_TRACE("spell " + std::to_string(Id));
        EXPECT_EQ(Info.enumId, Id);
        // The expected name is derived from the row's own formula, so a text id that doesn't match
        // the words fails here.
        EXPECT_EQ(Info.name(), expectedName(Info.formulaRaw.toLatin1().constData()));
        EXPECT_EQ(Info.formulaRaw, Info.formulaRaw.toLower());
        EXPECT_FALSE(Info.formulaRaw.isEmpty());

        // A group outside 1 to 3 ends the test, since the chain below would treat it like group 1.
        ASSERT_TRUE(Info.primaryGroup >= 1 && Info.primaryGroup <= 3);
        const qint64 GroupCooldown = Info.primaryGroup == 2 ? 1000
            : Info.primaryGroup == 3                        ? 2000
            : StrongAreaAttacks.count(Id) != 0              ? 4000
                                                            : 2000;
        EXPECT_EQ(Info.cooldownPrimaryGroup, GroupCooldown);
        if (Info.secondaryGroup == 0) {
            EXPECT_EQ(Info.cooldownSecondaryGroup, 0);
        } else {
            // The secondary group's cooldown equals the spell's own: spell 23 has 6000 for both.
            // Spell 260 is the exception, with 6000 beside its own 10000.
            EXPECT_EQ(Info.cooldownSecondaryGroup, Id == 260 ? 6000 : Info.cooldown);
        }
        EXPECT_EQ(Info.cooldown % 1000, 0) << "whole seconds";
        EXPECT_GT(Info.cooldown, 0);

        EXPECT_EQ(Info.spellType, SpellsMakingRunes.count(Id) != 0 ? RUNE : INSTANT);
        // An empty set passes; spell 166 has one.
        for (const quint8 Vocation : Info.allowedVocations) {
            EXPECT_TRUE(Vocation >= 1 && Vocation <= 4);
        }
        // A spell without a damage type, such as 6, holds an empty optional and skips the range
        // check.
        if (Info.damageType) {
            EXPECT_TRUE(*Info.damageType >= 1 && *Info.damageType <= 7);
        }
    }
}

// The rows below fill this struct by position, so moving a field here means moving that column in
// each row.
struct TFullSpellRow
{
    ESpell id;
    const char* words;
    quint8 group;
    quint8 secondaryGroup;
    qint32 type;
    quint16 level;
    bool premium;
    TVocationSet vocations;
    qint32 mana;
    quint8 soul;
    qint64 cooldown;
    qint64 groupCooldown;
    qint64 secondaryGroupCooldown;
    std::optional<qint32> damage;
    quint32 gold;
    quint16 icon;
    const char* parameterHints;
};

TEST(StaticSpellTable, FullyGivenRowsHoldEveryColumn)
{
    // clang-format off
    const TFullSpellRow Rows[] = {
        { 1, "exura", 2, 0, INSTANT, 8, false, { 2, 3, 4 }, 20, 0, 1000, 1000, 0, 7, 0, 5, "" },
        { 4, "adura gran", 3, 0, RUNE, 15, false, { 4 }, 120, 2, 2000, 2000, 0, 7, 600, 73, "" },
        { 6, "utani hur", 3, 0, INSTANT, 14, true, ALL, 60, 0, 2000, 2000, 0, NO_DAMAGE, 600, 100, "" },
        { 9, "utevo res", 3, 0, INSTANT, 25, false, { 3, 4 }, 0, 0, 2000, 2000, 0, NO_DAMAGE, 2000, 117, "\"Creature Name\"" },
        { 13, "exevo vis hur", 1, 0, INSTANT, 38, false, { 3 }, 170, 0, 8000, 2000, 0, 3, 2500, 42, "" },
        { 20, "exiva", 3, 0, INSTANT, 8, false, ALL, 20, 0, 2000, 2000, 0, NO_DAMAGE, 80, 113, "\"Player Name\"" },
        { 23, "exevo gran vis lux", 1, 9, INSTANT, 29, false, { 3 }, 110, 0, 6000, 2000, 6000, 3, 1800, 41, "" },
        { 24, "exevo gran mas flam", 1, 7, INSTANT, 60, true, { 3 }, 1100, 0, 40000, 4000, 40000, 1, 8000, 48, "" },
        { 26, "adevo grav pox", 3, 0, RUNE, 14, false, { 3, 4 }, 200, 1, 2000, 2000, 0, 2, 300, 68, "" },
        { 38, "utevo res ina", 3, 0, INSTANT, 23, false, { 3, 4 }, 100, 0, 2000, 2000, 0, NO_DAMAGE, 1000, 99, "\"Creature Name\"" },
        { 118, "exevo gran mas frigo", 1, 7, INSTANT, 60, true, { 4 }, 1050, 0, 40000, 4000, 40000, 4, 8000, 49, "" },
        { 122, "exori san", 1, 0, INSTANT, 40, true, { 2 }, 20, 0, 2000, 2000, 0, 5, 1800, 38, "" },
        { 166, "exura dis", 2, 0, INSTANT, 1, false, {}, 5, 0, 1000, 1000, 0, 7, 0, 127, "" },
        { 242, "exura gran sio", 2, 0, INSTANT, 275, true, { 4 }, 400, 0, 60000, 1000, 0, 7, 500000, 106, "\"Player Name\"" },
        { 260, "exevo max mort", 1, 9, INSTANT, 0, true, { 3 }, 140, 0, 10000, 2000, 6000, 6, 0, 157, "" },
        { 271, "exori min infir", 1, 0, INSTANT, 0, false, { 1 }, 6, 0, 6000, 2000, 0, NO_DAMAGE, 0, 160, "" },
    };
    // clang-format on
    for (const TFullSpellRow& Row : Rows) {
        SCOPED_TRACE("spell " + std::to_string(Row.id));
        // The constructor's order differs from the struct's: the hints come right after the words,
        // and icon stands before gold. It takes the name's text id, not the translated name.
        const TSpellInfo Expected(Row.id, QString::fromLatin1(expectedNameId(Row.words)), Row.words, Row.parameterHints,
            Row.group, Row.secondaryGroup, Row.icon, Row.gold, Row.type, Row.level, Row.premium, Row.vocations,
            Row.mana, Row.soul, Row.cooldown, Row.groupCooldown, Row.secondaryGroupCooldown, Row.damage);
        const std::optional<TSpellInfo> Actual = zarno::game::findStaticSpellInfo(Row.id);
        // ASSERT, because the lines below dereference the optional.
        ASSERT_TRUE(Actual);
        EXPECT_TRUE(*Actual == Expected);
        // Spelled out, so that a failure names the column.
        EXPECT_EQ(Actual->name(), Expected.name());
        EXPECT_EQ(Actual->formulaRaw, Expected.formulaRaw);
        EXPECT_EQ(Actual->parameterHints, Expected.parameterHints);
        EXPECT_EQ(Actual->allowedVocations, Expected.allowedVocations);
        EXPECT_EQ(Actual->damageType, Expected.damageType);
    }
}

TEST(StaticSpellTable, ParameterHintsBelongToTheSpellsTakingAParameter)
{
    // The complete list of spells with a hint; a spell that gains one must be added here.
    const std::map<ESpell, QString> Hints { { 9, "\"Creature Name\"" }, { 38, "\"Creature Name\"" },
        { 20, "\"Player Name\"" }, { 84, "\"Player Name\"" }, { 242, "\"Player Name\"" }, { 81, "up|down" } };
    for (const auto& [Id, Info] : zarno::game::staticSpellInfoTable()) {
        const auto Hint = Hints.find(Id);
        // A null QString equals an empty one, so both pass for a spell without a hint.
        EXPECT_EQ(Info.parameterHints, Hint == Hints.end() ? QString() : Hint->second) << Id;
    }
    EXPECT_EQ(zarno::game::staticSpellInfoTable().at(2).name(), qtTrId("spell_name_exura_gran"));
    // This needs a translation for the id to be loaded before the test runs, as the bare id would
    // come back otherwise.
    EXPECT_NE(zarno::game::staticSpellInfoTable().at(2).name(), QStringLiteral("spell_name_exura_gran"))
        << "the name went through the translator";
}

TEST(StaticRuneTable, RowsKeepTheRuneRules)
{
    const auto& Runes = zarno::game::staticRuneInfoTable();
    EXPECT_EQ(Runes.size(), 36u);
    for (const auto& [ObjectType, Rune] : Runes) {
        SCOPED_TRACE("rune " + std::to_string(ObjectType));
        EXPECT_EQ(Rune.objectTypeId, ObjectType);
        EXPECT_EQ(Rune.secondaryGroup, 0);
        EXPECT_EQ(Rune.cooldownSecondaryGroup, 0);
        EXPECT_EQ(Rune.cooldownPrimaryGroup, Rune.primaryGroup == 2 ? 1000 : 2000);
        // Rune 3165 is in group 1, so its group cooldown is 2000 while its own is 6000. For the
        // other runes the two are equal.
        EXPECT_EQ(Rune.cooldown, ObjectType == 3165 ? 6000 : Rune.cooldownPrimaryGroup);
        EXPECT_EQ(Rune.manaCost, ObjectType == 3165 ? 1400 : 0);
    }
    const zarno::game::TRuneInfo& DruidRune = Runes.at(3165);
    // 54 appears twice here with two meanings: the spell's id, then the minimum level.
    EXPECT_EQ(DruidRune.spell, 54);
    EXPECT_EQ(DruidRune.magicLevel, 18.0);
    EXPECT_EQ(DruidRune.minimumLevel, 54);
    EXPECT_EQ(DruidRune.allowedVocations, TVocationSet { 4 });
    EXPECT_EQ(DruidRune.primaryGroup, 1);
    EXPECT_FALSE(DruidRune.damageType);

    const zarno::game::TRuneInfo& HealingRune = Runes.at(3152);
    EXPECT_EQ(HealingRune.spell, 4);
    // The rune's vocations are separate from those of the spell making it: spell 4 allows vocation
    // 4 alone, its rune allows all four.
    EXPECT_EQ(HealingRune.allowedVocations, ALL);
    EXPECT_EQ(HealingRune.damageType, std::optional<qint32>(7));
    EXPECT_EQ(Runes.at(21352).allowedVocations, (TVocationSet { 2, 3, 4 }));
}

TEST(StaticRuneTable, LookupsByObjectTypeAndSpell)
{
    EXPECT_TRUE(zarno::game::isRuneObjectType(3152));
    EXPECT_FALSE(zarno::game::isRuneObjectType(3151));

    struct TCase
    {
        ESpell spell;
        bool found;
        quint16 objectType;
    };
    // 179 has no spell row, yet a rune names it; 1 makes no rune, so the out-parameter keeps its value.
    for (const TCase& Case : { TCase { 4, true, 3152 }, TCase { 1, false, 4711 }, TCase { 179, true, 21352 } }) {
        // Set anew in each round, so a result can't carry over from the case before: spell 4 turns
        // it into 3152, and spell 1 must leave it at 4711.
        quint16 ObjectType = 4711;
        EXPECT_EQ(zarno::game::findRuneObjectTypeForSpell(Case.spell, ObjectType), Case.found) << Case.spell;
        EXPECT_EQ(ObjectType, Case.objectType) << Case.spell;
    }
}

TEST(StaticSpellTable, FindStaticSpellInfo)
{
    // 34 is one of the gaps in the id range; a missing id gives an empty optional.
    EXPECT_FALSE(zarno::game::findStaticSpellInfo(34));
    const std::optional<TSpellInfo> Spell13 = zarno::game::findStaticSpellInfo(13);
    ASSERT_TRUE(Spell13);
    EXPECT_EQ(Spell13->cooldown, 8000);
    EXPECT_EQ(Spell13->cooldownPrimaryGroup, 2000);
    EXPECT_EQ(zarno::game::findStaticSpellInfo(1)->damageType, std::optional<qint32>(7));
    EXPECT_FALSE(zarno::game::findStaticSpellInfo(6)->damageType);
    // An empty vocation set belongs to a row that exists, so it must not be read as "not found".
    EXPECT_TRUE(zarno::game::findStaticSpellInfo(166)->allowedVocations.empty());
}

TEST(StaticPassiveAbilityTable, HoldsTheOneAbility)
{
    const auto& Table = zarno::game::staticPassiveAbilityInfoTable();
    // ASSERT, so that the lookup below runs only on a table of the expected size. The 1 passed to
    // at is the ability's id, not a position.
    ASSERT_EQ(Table.size(), 1u);
    const zarno::game::TPassiveAbilityInfo& Ability = Table.at(1);
    EXPECT_EQ(Ability.enumId, 1);
    EXPECT_EQ(Ability.name(), qtTrId("passiveability_name_giftoflife"));
    EXPECT_EQ(Ability.iconIndex, 0);
    EXPECT_EQ(Ability.allowedVocations, ALL);
    EXPECT_FALSE(Ability.flag);
}

} // namespace

namespace {

// The tables are built on their first use, which may come before the translator is installed: a name is translated
// when it is asked for, in the language of the translators installed then.
TEST(StaticSpellTable, NamesFollowTheTranslatorInstalledWhenTheyAreShown)
{
    // Both references are taken before the new translator is installed, so the same two objects
    // have to change their names later.
    const zarno::game::TSpellInfo& Heal = zarno::game::staticSpellInfoTable().at(2);
    const zarno::game::TPassiveAbilityInfo& Gift = zarno::game::staticPassiveAbilityInfoTable().at(1);
    const QString HealBefore = Heal.name();
    const QString GiftBefore = Gift.name();
    TRenamingTranslator Renaming({ { "spell_name_exura_gran", QStringLiteral("Grand Mending") },
        { "passiveability_name_giftoflife", QStringLiteral("Second Wind") } });
    // Qt asks the translator installed last first, so this one wins over those already there for
    // its two ids.
    QCoreApplication::installTranslator(&Renaming);
    EXPECT_EQ(Heal.name(), QStringLiteral("Grand Mending"));
    // The optional returned by the lookup must follow the translator as well, not only the row in
    // the table.
    EXPECT_EQ(zarno::game::findStaticSpellInfo(2)->name(), QStringLiteral("Grand Mending"));
    EXPECT_EQ(Gift.name(), QStringLiteral("Second Wind"));
    // Has to come before the last two checks, which expect the earlier translators to answer
    // again.
    QCoreApplication::removeTranslator(&Renaming);
    EXPECT_EQ(Heal.name(), HealBefore);
    EXPECT_EQ(Gift.name(), GiftBefore);
}

} // namespace
