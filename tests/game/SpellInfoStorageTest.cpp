/*
 * Exercises three lookup storages: spells, passive abilities and the objects traders buy. The
 * spell storage lays a replaceable set of modifications over a shared static table, so reads give
 * sums while the table keeps its numbers. Spell ids also link the two text directions, from id and
 * parameter to formula and from typed text back to both. For an unknown spell or ability one
 * lookup throws std::out_of_range, while its find counterpart returns something that tests false.
 */
#include "appearances/TAppearanceType.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TSpellInfoStorage.h"
#include "player/dialogs/TTraderStorage.h"
#include "player/tables/StaticSpellTables.h"

#include <gtest/gtest.h>

#include <QSignalSpy>

#include <stdexcept>

namespace {

using zarno::game::ESpell;
using zarno::game::TSpellInfo;
using zarno::game::TSpellInfoStorage;
using zarno::game::TSpellModification;
using zarno::game::TSpellModifications;

TEST(SpellInfoStorage, WithoutModificationsGivesTheStaticRecords)
{
    TSpellInfoStorage Storage;
    EXPECT_TRUE(Storage.spellInfo(1) == zarno::game::staticSpellInfoTable().at(1));
    EXPECT_EQ(Storage.spellCount(), 157);
    // Id 34 has no record, so code that walks the spells should use the iterator and not count ids
    // upward.
    EXPECT_THROW(Storage.spellInfo(34), std::out_of_range);
    EXPECT_FALSE(Storage.findSpellInfo(34));

    int Count = 0;
    for (const TSpellInfo& Info : Storage) {
        EXPECT_TRUE(Info == zarno::game::staticSpellInfoTable().at(Info.enumId));
        ++Count;
    }
    EXPECT_EQ(Count, 157);
}

TEST(SpellInfoStorage, ModificationsAddUpOnEveryRead)
{
    TSpellInfoStorage Storage;
    QSignalSpy Applied(&Storage, &TSpellInfoStorage::spellModificationsApplied);
    TSpellModifications Modifications;
    // Both mana entries count: 20 - 5 + 3 = 18. The 500 goes to the spell's own cooldown, 1000 +
    // 500 = 1500, and leaves the primary group at 1000.
    Modifications[1] = { { TSpellModification::MANA, -5 }, { TSpellModification::MANA, 3 },
        { TSpellModification::COOLDOWN_MILLISECONDS, 500 } };
    // Takes the secondary group from 6000 to 5000, while the spell's own cooldown stays 6000.
    Modifications[23] = { { TSpellModification::SECONDARY_GROUP_COOLDOWN_MILLISECONDS, -1000 } };
    // An unknown kind changes nothing; a sum below zero is not clamped.
    Modifications[2] = { { 7, 100 }, { TSpellModification::MANA, -1000 } };
    Storage.setSpellModifications(std::move(Modifications));
    EXPECT_EQ(Applied.count(), 1);

    const TSpellInfo Spell1 = Storage.spellInfo(1);
    EXPECT_EQ(Spell1.manaCost, 18);
    EXPECT_EQ(Spell1.cooldown, 1500);
    EXPECT_EQ(Spell1.cooldownPrimaryGroup, 1000);

    const TSpellInfo Spell23 = *Storage.findSpellInfo(23);
    EXPECT_EQ(Spell23.cooldownSecondaryGroup, 5000);
    EXPECT_EQ(Spell23.cooldown, 6000);

    const TSpellInfo Spell2 = Storage.spellInfo(2);
    EXPECT_EQ(Spell2.manaCost, zarno::game::staticSpellInfoTable().at(2).manaCost - 1000);
    EXPECT_EQ(Spell2.cooldown, zarno::game::staticSpellInfoTable().at(2).cooldown);

    // The iterator yields the modified records, the static table stays as it was.
    for (auto Position = Storage.begin(); Position != Storage.end(); ++Position) {
        if (Position->enumId == 1) {
            EXPECT_EQ(Position->manaCost, 18);
        }
    }
    EXPECT_EQ(zarno::game::staticSpellInfoTable().at(1).manaCost, 20);
    EXPECT_EQ(zarno::game::findStaticSpellInfo(13)->cooldown, 8000);
}

TEST(SpellInfoStorage, ReplacingAnnouncesClearingDoesNot)
{
    TSpellInfoStorage Storage;
    QSignalSpy Applied(&Storage, &TSpellInfoStorage::spellModificationsApplied);
    Storage.setSpellModifications(TSpellModifications { { 1, { { TSpellModification::MANA, 10 } } } });
    // Setting replaces the whole map instead of merging: the empty map drops the +10, so spell 1
    // is back at 20, and it is still announced.
    Storage.setSpellModifications(TSpellModifications {});
    EXPECT_EQ(Applied.count(), 2);
    EXPECT_EQ(Storage.spellInfo(1).manaCost, 20);

    Storage.setSpellModifications(TSpellModifications { { 1, { { TSpellModification::MANA, 10 } } } });
    Storage.clearSpellModifications();
    // Two sets before and one here make 3. The clear restores 20 without a signal, so listeners do
    // not hear of it.
    EXPECT_EQ(Applied.count(), 3);
    EXPECT_EQ(Storage.spellInfo(1).manaCost, 20);
}

TEST(SpellInfoStorage, SpellFormula)
{
    const TSpellInfoStorage Storage;
    struct TCase
    {
        ESpell spell;
        QString parameters;
        QString formula;
    };
    // Spell 1 takes no parameter and drops the name. Spell 20 gets it trimmed at the ends, and an
    // empty one still leaves the blank after exiva. The unknown id 34 yields an empty formula, not
    // an exception.
    const TCase Cases[] = {
        { 1, "  Elvira Quell ", "exura" },
        { 20, "  Elvira Quell ", "exiva Elvira Quell" },
        { 20, "", "exiva " },
        { 81, "up", "exani hur up" },
        { 34, "x", "" },
    };
    for (const TCase& Case : Cases) {
        EXPECT_EQ(Storage.spellFormula(Case.spell, Case.parameters), Case.formula) << Case.spell;
    }
}

TEST(SpellInfoStorage, ParseSpellFormula)
{
    const TSpellInfoStorage Storage;
    struct TCase
    {
        const char* name;
        QString text;
        ESpell spell;
        QString parameter;
    };
    // Text is trimmed and matched without regard to case. The longest fitting words win: utevo res
    // ina is 38, though utevo res alone is 9. A spell without parameter must match entirely, so
    // exura grana is neither exura nor exura gran and comes back whole with spell 0. With a
    // parameter, the blank after the words is optional, as exivaElvira shows.
    const TCase Cases[] = {
        { "capitals and blanks", "  EXURA GRAN  ", 2, "" },
        { "letter appended", "exura grana", 0, "exura grana" },
        { "name without blank", "exivaElvira", 20, "Elvira" },
        { "name after blank", "exiva  Elvira Quell", 20, "Elvira Quell" },
        { "words alone", "exiva", 20, "" },
        { "longer words win", "utevo res ina", 38, "" },
        { "shorter words with parameter", "utevo res rat", 9, "rat" },
        { "no spell", "hello there", 0, "hello there" },
        { "empty", "   ", 0, "" },
    };
    for (const TCase& Case : Cases) {
        const auto [Spell, Parameter] = Storage.parseSpellFormula(Case.text);
        EXPECT_EQ(Spell, Case.spell) << Case.name;
        EXPECT_EQ(Parameter, Case.parameter) << Case.name;
    }
}

TEST(PassiveAbilityInfoStorage, AnswersForTheKnownAbilityOnly)
{
    const zarno::game::TPassiveAbilityInfoStorage Storage;
    EXPECT_EQ(Storage.passiveAbilityName(1), qtTrId("passiveability_name_giftoflife"));
    EXPECT_EQ(Storage.passiveAbilityName(2), QString());
    EXPECT_THROW(Storage.passiveAbilityInfo(2), std::out_of_range);
    EXPECT_FALSE(Storage.findPassiveAbilityInfo(2));
    EXPECT_TRUE(*Storage.findPassiveAbilityInfo(1) == Storage.passiveAbilityInfo(1));
    EXPECT_EQ(Storage.passiveAbilityCount(), 1);
    EXPECT_EQ(std::distance(Storage.begin(), Storage.end()), 1);
    EXPECT_EQ(Storage.begin()->enumId, 1);
}

// Tuples hold name, sale price and buy price in that order. Both prices are quint32, so swapping
// them compiles and turns a buyer into a seller. An empty list gives a type without traders.
zarno::appearances::TAppearanceType objectType(
    quint16 Id, std::initializer_list<std::tuple<const char*, quint32, quint32>> Traders)
{
    zarno::appearances::TAppearanceType Type;
    Type.id = Id;
    for (const auto& [Name, SalePrice, BuyPrice] : Traders) {
        zarno::appearances::TNpcTradeData Entry;
        Entry.npcName = Name;
        Entry.salePrice = SalePrice;
        Entry.buyPrice = BuyPrice;
        Type.addNpcTradeData(Entry);
    }
    return Type;
}

TEST(TraderStorage, KnowsWhatEachTraderBuys)
{
    zarno::game::TTraderStorage Storage;
    EXPECT_TRUE(Storage.objectTypesBoughtBy("Orvin").empty()) << "before anything was added";

    // A non-zero buy price makes a trader a buyer. Orvin has 25 for 100 and 5 for 102, so both
    // count, whatever the sale price; Tamsa has 0 for 100 and 7 for 102. Object 101 has no traders
    // and must appear in neither set.
    Storage.addObjectTypes({ objectType(100, { { "Orvin", 0, 25 }, { "Tamsa", 40, 0 } }), objectType(101, {}),
        objectType(102, { { "Orvin", 10, 5 }, { "Tamsa", 0, 7 } }) });
    EXPECT_EQ(Storage.objectTypesBoughtBy("Orvin"), (std::set<quint16> { 100, 102 }));
    EXPECT_EQ(Storage.objectTypesBoughtBy("Tamsa"), (std::set<quint16> { 102 })) << "Tamsa only sells 100";
    EXPECT_TRUE(Storage.objectTypesBoughtBy("Nobody").empty());

    // A second load adds and never removes.
    Storage.addObjectTypes({ objectType(103, { { "Tamsa", 0, 1 } }) });
    EXPECT_EQ(Storage.objectTypesBoughtBy("Tamsa"), (std::set<quint16> { 102, 103 }));
    EXPECT_EQ(Storage.objectTypesBoughtBy("Orvin"), (std::set<quint16> { 100, 102 }));
}

} // namespace
