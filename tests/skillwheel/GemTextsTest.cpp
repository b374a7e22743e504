/*
 * Checks the wording for gem modifiers, vessels and damage types against exact English strings.
 * Most cases are table rows that pair a label with a callable and the expected text; one shared
 * loop runs the callables and compares. Names of augmented spells are read from the static spell
 * table, so those expectations follow the table instead of repeating it. One test installs its own
 * translator to show that such a name is resolved at the moment the text is asked for. Numbers
 * outside the known range are covered too: some functions answer "Unknown", the supreme modifier
 * functions throw.
 */
#include "SkillWheelTextsEnvironment.h"

#include "player/tables/StaticSpellTables.h"
#include "skillwheel/rules/GemModifiers.h"
#include "skillwheel/texts/GemTexts.h"

#include <QCoreApplication>
#include <QTranslator>

#include <functional>
#include <stdexcept>
#include <utility>

namespace {

namespace sw = zarno::skillwheel;

// Holds the call instead of its result, so the text is produced inside the checking loop and not
// while the table is being built.
struct TGemTextRow
{
    const char* name;
    std::function<QString()> text;
    QString expected;
};

void expectGemTextRows(const std::vector<TGemTextRow>& Rows)
{
    // EXPECT_EQ is not fatal: a wrong row is reported with its name and the loop goes on to the
    // next.
    for (const TGemTextRow& Row : Rows) {
        EXPECT_EQ(Row.text(), Row.expected) << Row.name;
    }
}

// The lookup result is dereferenced without a check, so the number passed must belong to a spell
// in the static table.
QString spellName(int Spell)
{
    return zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(Spell))->name();
}

TEST_F(SkillWheelTextsTest, BasicModifiersWriteOneLinePerEntry)
{
    // The inner lambda captures by value because it runs later, when the parameters of the outer
    // call no longer exist.
    const auto basic = [](int Modifier, int Vocation) {
        return [=] { return sw::basicModEffectText(::skillwheel::getBasicModifierEntries(Modifier), Vocation); };
    };
    // The vocation decides the amount: modifier 31 gives 300 hit points for vocation 0, 100 for
    // vocation 3 and 0 for vocation 4. Modifier 7 has two entries, which are joined by a newline
    // and not by the "<br>" used in the perk texts. An empty entry list gives "Unknown".
    expectGemTextRows({
        { "knight hit points", basic(31, 0), "+300 Hit Points" },
        { "druid hit points", basic(31, 3), "+100 Hit Points" },
        { "two entries", basic(7, 1), "+1.5% Holy Resistance\n-1% Death Resistance" },
        { "mitigation", basic(30, 2), "5.00% Mitigation Multiplier" },
        { "sorcerer mana and capacity", basic(32, 2), "+300 Mana\n+100 Capacity" },
        { "no vocation counts nothing", basic(31, 4), "0 Hit Points" },
        { "no entries", [] { return sw::basicModEffectText({}, 0); }, "Unknown" },
    });
}

// Names a spell's text identifier its own way; every other text is left to the translators installed before it.
class TSpellRenamingTranslator : public QTranslator
{
public:
    TSpellRenamingTranslator(QByteArray NameId, QString Name)
        : m_NameId(std::move(NameId))
        , m_Name(std::move(Name))
    {
    }
    // A QTranslator without a loaded file reports itself as empty. This one answers from its
    // members, so it has to say that it has content.
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* pSourceText, const char*, int) const override
    {
        // The comparison is by content, not by pointer. A null QString tells Qt to ask the next
        // translator; an empty but non-null string would count as a translation and blank out the
        // other texts.
        return m_NameId == pSourceText ? m_Name : QString();
    }

private:
    QByteArray m_NameId;
    QString m_Name;
};

// The spell table may be built before the translator is installed: an augmented spell is named in the language of
// the translators installed when its text is shown.
TEST_F(SkillWheelTextsTest, AugmentedSpellsAreNamedWhenTheTextIsShown)
{
    // Spell 3 is the one that supreme modifier 4 augments. It is looked up before the translator
    // is installed, so a name fixed when the table was built would fail the first expectation.
    const auto Spell = zarno::game::findStaticSpellInfo(static_cast<zarno::game::ESpell>(3));
    ASSERT_TRUE(Spell);
    TSpellRenamingTranslator Renaming(Spell->nameId, QStringLiteral("Mending Light"));
    QCoreApplication::installTranslator(&Renaming);
    EXPECT_EQ(sw::supremeModName(4, true, false), QStringLiteral("Aug. Mending Light"));
    // With the translator gone the same call has to return to the former name, which shows that
    // "Mending Light" was not cached.
    QCoreApplication::removeTranslator(&Renaming);
    EXPECT_EQ(sw::supremeModName(4, true, false), "Aug. " + spellName(3));
}

TEST_F(SkillWheelTextsTest, SupremeModifiersByCategory)
{
    const QString Healing = spellName(3);
    // The two flags of supremeModName act by category. For augmentation 4, (true, false) gives the
    // "Aug." form and (false, true) gives both lengths. For mastery 5, (true, false) adds the
    // perk's name and (false, true) leaves the label alone. An augmentation value loses its
    // fraction before it becomes a Roman numeral: 3.9 turns into 3 and then "III".
    expectGemTextRows({
        { "dodge", [] { return sw::supremeModName(0, true, true); }, "Dodge" },
        { "critical extra damage", [] { return sw::supremeModName(1, false, false); }, "Critical Extra Damage" },
        { "augmentation in two lengths", [] { return sw::supremeModName(4, false, true); },
            variants("Augmented " + Healing + "|Aug. " + Healing) },
        { "augmentation short", [] { return sw::supremeModName(4, true, false); }, "Aug. " + Healing },
        { "mastery label alone", [] { return sw::supremeModName(5, false, true); }, "Revelation Mastery" },
        { "mastery with its perk", [] { return sw::supremeModName(5, true, false); },
            "Revelation Mastery Gift of Life" },
        { "mastery in two lengths", [] { return sw::supremeModName(75, true, true); },
            variants("Revelation Mastery Twin Bursts|Rev. Twin Bursts") },
        { "dodge effect", [] { return sw::supremeModEffectText(0); }, "+0.25% Dodge" },
        { "critical effect", [] { return sw::supremeModEffectText(1); }, "+1.5% Critical Extra Damage" },
        { "single-precision life leech", [] { return sw::supremeModEffectText(2); }, "+1.2% Life Leech" },
        { "single-precision mana leech", [] { return sw::supremeModEffectText(3); }, "+0.4% Mana Leech" },
        { "augmentation effect in short words", [] { return sw::supremeModEffectText(9); }, "+8% crit. damage" },
        { "cooldown effect", [] { return sw::supremeModEffectText(6); }, "Cooldown -300 s" },
        { "mastery effect", [] { return sw::supremeModEffectText(21); }, "Avatar of Steel: +150 revelation points" },
        { "augmentation value", [] { return sw::supremeModValueText(4, 3.9); }, "III" },
        { "mastery value", [] { return sw::supremeModValueText(22, 150.0); }, "+150" },
        { "generic value", [] { return sw::supremeModValueText(3, 0.25); }, "+0.25%" },
    });
    // The answer changes between 3, a generic modifier with a mana leech effect, and 4, the first
    // augmentation used here.
    EXPECT_FALSE(sw::supremeModHasName(3));
    EXPECT_TRUE(sw::supremeModHasName(4));
    EXPECT_TRUE(sw::supremeModHasName(73));
    // 76 follows 75, the highest modifier named above, and -1 lies below zero. The explicit try
    // block makes it possible to compare the message too; ADD_FAILURE is reached if the call
    // returns normally.
    for (const auto& call : std::vector<std::function<void()>>{ [] { sw::supremeModName(76, true, true); },
             [] { sw::supremeModEffectText(76); }, [] { sw::supremeModHasName(-1); } }) {
        try {
            call();
            ADD_FAILURE() << "no supreme modifier 76";
        } catch (const std::runtime_error& Error) {
            EXPECT_STREQ(Error.what(), "Invalid SupremeMod value");
        }
    }
}

TEST_F(SkillWheelTextsTest, VesselsAndDamageTypes)
{
    // The flag picks singular or plural: false gives "the gem socketed", true "the gems socketed".
    // Level 4 falls back to "Unknown".
    expectGemTextRows({
        { "closed, one gem", [] { return sw::vesselActivationText(0, false); },
            "no modifier works for the gem socketed" },
        { "one modifier, plural", [] { return sw::vesselActivationText(1, true); },
            "the first basic modifier works for the gems socketed" },
        { "no level 4", [] { return sw::vesselActivationText(4, true); }, "Unknown" },
        { "match bonus", [] { return sw::vesselMatchesGemBonusInformation(); },
            "A gem that matches its vessel adds to the match bonus: +1 for a Lesser gem in a vessel where the first "
            "basic modifier works for the gems socketed, +1 for a Regular gem in a vessel where both basic modifiers "
            "work for the gems socketed, and +2 for a Greater gem in a vessel where every modifier works for the gems "
            "socketed." },
    });
    const QStringList Names = { "Physical", "Holy", "Death", "Fire", "Earth", "Ice", "Energy", "Mana Drain",
        "Life Leech" };
    // The index serves as the damage type, so the order of Names is the numbering under test: 0 is
    // Physical, 8 is Life Leech. The two checks after the loop probe the numbers next to both
    // ends.
    for (int Type = 0; Type < Names.size(); ++Type) {
        EXPECT_EQ(sw::skillWheelDamageTypeName(Type), Names.at(Type)) << Type;
    }
    EXPECT_EQ(sw::skillWheelDamageTypeName(9), "Unknown");
    EXPECT_EQ(sw::skillWheelDamageTypeName(-1), "Unknown");
}

} // namespace
