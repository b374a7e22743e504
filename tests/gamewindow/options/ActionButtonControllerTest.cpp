/*
 * Drives one action button controller through its setters and compares the percent, label, tooltip
 * and signals it gives back. Cooldown tests hand the clock in as a plain number: setCooldown takes
 * a total and an end time, and updateCooldownProgress turns them into percent and text for the
 * moment it is given. Tooltip tests assign an action first and then read the finished markup,
 * whose words come from a text fixture that writes a key with its arguments in brackets. The
 * fixture's spell storage is shared with the button, so a test can alter a spell after it was
 * assigned.
 */
#include "TActionBarTestTexts.h"

#include "gamewindow/options/TActionButtonController.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "player/TPassiveAbilityInfoStorage.h"
#include "player/TSpellInfoStorage.h"
#include "player/tables/StaticSpellTables.h"

#include <gtest/gtest.h>

#include <QKeySequence>
#include <QSignalSpy>

namespace {

using zarno::gamewindow::TActionButtonController;

// One spell of the static table with the cooldown, mana and soul points a test asks for.
class TTooltipSpellStorage : public zarno::game::TSpellInfoStorage
{
public:
    // Answers for the one id from spellId() and gives nullopt for others, which is how an unknown
    // spell looks to the button. Mana, SoulPoints and Cooldown are read at the call, so a test
    // that changes them sees the new values in the next tooltip. The angle brackets in the words
    // are there for the escaping test.
    std::optional<zarno::game::TSpellInfo> findSpellInfo(zarno::game::ESpell Spell) const override
    {
        if (Spell != spellId()) {
            return std::nullopt;
        }
        return zarno::game::TSpellInfo(Spell, QStringLiteral("Ember Wave"), QStringLiteral("ignis <unda>"),
            QString(), 1, 0, 7, 0, zarno::game::TSpellInfo::INSTANT, 1, false, { 1, 2, 3, 4 }, Mana, SoulPoints,
            Cooldown, 0, 0, std::nullopt);
    }
    // Takes the first key of the static table instead of a fixed number, so the id is one the
    // table knows. The table must not be empty, since begin() is dereferenced unchecked.
    static zarno::game::ESpell spellId() { return zarno::game::staticSpellInfoTable().begin()->first; }

    qint32 Mana = 0;
    quint8 SoulPoints = 0;
    // In milliseconds: 90000 appears in the tooltip as 1 minute and 30 seconds.
    qint64 Cooldown = 90000;
};

class ActionButtonControllerTest : public ::testing::Test
{
protected:
    gamewindowtest::TActionBarTestTexts m_Texts;
    TTooltipSpellStorage m_Spells;
    zarno::game::TPassiveAbilityInfoStorage m_Abilities;
    // Stays below the two storages: the button gets their addresses, and members are built in this
    // order and destroyed in reverse, so the storages outlive it. The 1 and 5 are the bar and
    // button numbers that come back in the tooltip and in the trigger action.
    TActionButtonController m_Button { &m_Spells, &m_Abilities, 1, 5 };
};

TEST_F(ActionButtonControllerTest, CooldownShowsFivePercentStepsAndShortTimes)
{
    struct TCase
    {
        qint64 total;
        qint64 remaining;
        uint percent;
        const char* text;
    };
    // The percent is cut down to a multiple of five: 999 of 1000 is 99.9 and gives 95, 3660000 of
    // 4000000 is 91.5 and gives 90. The text is cut as well, so 999 ms reads 0.9. Exactly one hour
    // is still 60m, one minute more is 1h1. A total of 0 gives 0 percent, yet the time left is
    // shown.
    const TCase Cases[] = {
        { 1000, 999, 95, "0.9" },
        { 1000, 40, 0, "0.0" },
        { 1000000, 600000, 60, "10:00" },
        { 4000000, 3600000, 90, "60m" },
        { 4000000, 3660000, 90, "1h1" },
        { 36000000, 36000000, 100, "10h" },
        { 0, 5000, 0, "5.0" },
    };
    qint64 Now = 1000;
    for (const TCase& Case : Cases) {
        // The step is longer than the longest cooldown in the table (36000000), so the previous
        // case has run out before the next one starts and no time stamp repeats.
        Now += 100000000;
        m_Button.setCooldown(Case.total, Now + Case.remaining);
        m_Button.updateCooldownProgress(Now);
        EXPECT_EQ(m_Button.cooldownRemainingPercent(), Case.percent) << Case.remaining;
        EXPECT_EQ(m_Button.cooldownText(), Case.text) << Case.remaining;
    }
}

TEST_F(ActionButtonControllerTest, ARepeatedTimeStampEmitsNothing)
{
    QSignalSpy Percent(&m_Button, &TActionButtonController::cooldownRemainingPercentChanged);
    QSignalSpy Text(&m_Button, &TActionButtonController::cooldownTextChanged);
    // The cooldown ends at 2000, so at 1500 half of it is left, and the first update changes
    // percent and text once each.
    m_Button.setCooldown(1000, 2000);
    m_Button.updateCooldownProgress(1500);
    EXPECT_EQ(Percent.count(), 1);
    EXPECT_EQ(Text.count(), 1);
    m_Button.updateCooldownProgress(1500);
    EXPECT_EQ(Percent.count(), 1);
    EXPECT_EQ(Text.count(), 1);

    // A button without a cooldown stays silent frame after frame once the cooldown ran out.
    m_Button.updateCooldownProgress(3000);
    // Counted after the update at 3000, because that frame lies past the end at 2000 and may
    // itself still report a change. The silence is required from the following frame on.
    const int Before = Percent.count() + Text.count();
    m_Button.updateCooldownProgress(3100);
    EXPECT_EQ(Percent.count() + Text.count(), Before);
}

// Clearing a button takes its percent and text away, so the next frame shows the new assignment's cooldown as a
// button that never counted down would, also when that frame comes at the same moment as the last one (two frames
// within a millisecond, or a clock that stands still).
TEST_F(ActionButtonControllerTest, AReassignedButtonShowsItsCooldownAtTheNextFrameEvenAtTheSameMoment)
{
    const qint64 Now = 50000;
    const struct
    {
        const char* pWhat;
        qint64 EndBefore;
        // Both are end times against a total of 1000: Now + 600 leaves 60 percent, Now + 300
        // leaves 30, and Now - 10 is already over.
        qint64 EndAfter;
    } Cases[] = {
        { "the same cooldown given again", Now + 600, Now + 600 },
        { "another cooldown", Now + 600, Now + 300 },
        { "a cooldown after one that ended", Now - 10, Now + 600 },
        { "none after one that ended", Now - 10, Now - 10 },
    };
    const zarno::game::ESpell Spell = TTooltipSpellStorage::spellId();
    for (const auto& Case : Cases) {
        SCOPED_TRACE(Case.pWhat);
        TActionButtonController Button { &m_Spells, &m_Abilities, 1, 5 };
        Button.setSpellAction(Spell, QString());
        Button.setCooldown(1000, Case.EndBefore);
        Button.updateCooldownProgress(Now);

        Button.setSpellAction(Spell, QString());
        Button.setCooldown(1000, Case.EndAfter);
        Button.updateCooldownProgress(Now);

        // The expected values are not written out but read from a button that saw just the second
        // assignment. Its number 6 plays no part in the cooldown values compared.
        TActionButtonController Fresh { &m_Spells, &m_Abilities, 1, 6 };
        Fresh.setSpellAction(Spell, QString());
        Fresh.setCooldown(1000, Case.EndAfter);
        Fresh.updateCooldownProgress(Now);
        EXPECT_EQ(Button.cooldownRemainingPercent(), Fresh.cooldownRemainingPercent());
        EXPECT_EQ(Button.cooldownText(), Fresh.cooldownText());
    }
}

// The counter shows maximum minus current: 2 of 5 leaves 3, which is 60 percent. With nothing left
// the text is empty instead of 0, and a maximum of 0 counts as nothing left.
TEST_F(ActionButtonControllerTest, CounterShowsWhatIsLeft)
{
    m_Button.setPassiveAbilityAction(1, TActionButtonController::COUNTER_COOLDOWN);
    const struct
    {
        qint32 current;
        qint32 maximum;
        uint percent;
        const char* text;
    } Cases[] = { { 2, 5, 60, "3" }, { 5, 5, 0, "" }, { 0, 0, 0, "" } };
    for (const auto& Case : Cases) {
        m_Button.setCounter(Case.current, Case.maximum);
        // The time stamp is 0 in each round, so a new counter must show even though the time did
        // not move.
        m_Button.updateCooldownProgress(0);
        EXPECT_EQ(m_Button.cooldownRemainingPercent(), Case.percent) << Case.current;
        EXPECT_EQ(m_Button.cooldownText(), Case.text) << Case.current;
    }
}

TEST_F(ActionButtonControllerTest, EmptyButtonTooltipNamesTheButtonAndTwoNoneRows)
{
    const QString Tooltip = m_Button.tooltip();
    // The button number is padded to two digits, 5 becoming 05, while the bar number is not.
    EXPECT_TRUE(Tooltip.startsWith("actionbar_button_identifier(1|05)<br>\n<table>\n")) << Tooltip.toStdString();
    EXPECT_EQ(Tooltip.count(QStringLiteral("<tr>")), 2);
    EXPECT_EQ(Tooltip.count(QStringLiteral("<td >none</td>")), 2);
    EXPECT_TRUE(Tooltip.endsWith("</table>\n"));
    EXPECT_TRUE(Tooltip.contains("padding-right:5px\">actionbar_tooltip_label_hotkeys:</td>"));
}

TEST_F(ActionButtonControllerTest, SpellTooltipEscapesEveryInsertedText)
{
    // The ampersand in the parameter and the less-than sign in the second hotkey would break the
    // tooltip's markup if they went in unescaped.
    m_Button.setSpellAction(TTooltipSpellStorage::spellId(), QStringLiteral("a&b"));
    m_Button.setHotkeys({ QKeySequence(QStringLiteral("Ctrl+F1")), QKeySequence(QStringLiteral("Shift+<")) });
    QString Tooltip = m_Button.tooltip();
    EXPECT_TRUE(Tooltip.contains("<td >actionbar_tooltip_mana_variable</td>")) << Tooltip.toStdString();
    EXPECT_TRUE(Tooltip.contains("time_minutes_and_seconds_short(1|30)"));
    EXPECT_TRUE(Tooltip.contains("ignis &lt;unda&gt; a&amp;b")) << "words and parameters escaped";
    EXPECT_TRUE(Tooltip.contains("Ctrl+F1<br>\nShift+&lt;")) << "two keys, one cell";
    // A cost of 0 is treated differently by kind: mana 0 is shown as variable, soul points 0 drop
    // their row.
    EXPECT_FALSE(Tooltip.contains("soul_points"));
    EXPECT_EQ(m_Button.spellParameters(), "a&amp;b");
    EXPECT_EQ(m_Button.text(), "");
    EXPECT_EQ(m_Button.hotkeyShort(), "CF1");

    // The storage changes without a word to the button, so tooltip() has to look the spell up
    // again. The cooldown is cut to whole seconds: 2500 ms reads 2.
    m_Spells.Mana = 40;
    m_Spells.SoulPoints = 2;
    m_Spells.Cooldown = 2500;
    Tooltip = m_Button.tooltip();
    EXPECT_TRUE(Tooltip.contains("<td >40</td>"));
    EXPECT_TRUE(Tooltip.contains("time_second_short(2)"));
    EXPECT_TRUE(Tooltip.contains("soul_points:</td>\n  <td >2</td>"));
}

// The label on the button: the initials of the key text's parts in the order the key text names them, then its last
// part; a second chord adds its own initials.
TEST_F(ActionButtonControllerTest, HotkeyLabelAbbreviatesTheFirstHotkeyAsItsKeyTextReads)
{
    // Ctrl+K, Ctrl+S gives CKS with a single C: between the plus signs stand "Ctrl", "K, Ctrl" and
    // "S", so the initials are C and K and the last part is S. In Ctrl++ the second plus is the
    // key itself and must survive the splitting.
    const struct
    {
        const char* keys;
        const char* label;
    } Cases[] = {
        { "Meta+Alt+X", "MAX" },
        { "Ctrl+K, Ctrl+S", "CKS" },
        { "Ctrl+Shift+F1", "CSF1" },
        { "Ctrl++", "C+" },
        { "F5", "F5" },
    };
    for (const auto& Case : Cases) {
        // F2 is passed as a second hotkey so that a label made from the wrong one, or from both,
        // would show.
        m_Button.setHotkeys({ QKeySequence(QString::fromLatin1(Case.keys)), QKeySequence(QStringLiteral("F2")) });
        EXPECT_EQ(m_Button.hotkeyShort(), QString::fromLatin1(Case.label)) << Case.keys;
    }
    m_Button.setHotkeys({});
    EXPECT_EQ(m_Button.hotkeyShort(), "");
}

TEST_F(ActionButtonControllerTest, TextAndObjectTooltipsShowTheirTextsLiterally)
{
    m_Button.setTextAction(QStringLiteral("<b>hi</b> & bye"), false);
    const QString Tooltip = m_Button.tooltip();
    EXPECT_TRUE(Tooltip.contains("actionbar_tooltip_text_action(&lt;b&gt;hi&lt;/b&gt; &amp; bye)")) << Tooltip.toStdString();
    EXPECT_TRUE(Tooltip.contains("<td >no</td>"));
    EXPECT_EQ(m_Button.text(), "&lt;b&gt;hi&lt;/b&gt; &amp; bye");
    EXPECT_EQ(m_Button.spellParameters(), "");

    // Without an object the tooltip falls back to a placeholder name. The name and the equipped
    // state arrive later through setters of their own, and the equipped state turns the equip
    // wording into unequip.
    m_Button.setObjectAction(nullptr, zarno::config::EHotkeyUseObjectType::Equip, false);
    EXPECT_TRUE(m_Button.tooltip().contains("actionbar_tooltip_equip_object(actionbar_tooltip_object_name_dummy)"));
    m_Button.setObjectText(QStringLiteral("Mossy <Axe>"));
    m_Button.setObjectIsEquiped(true);
    EXPECT_TRUE(m_Button.tooltip().contains("actionbar_tooltip_unequip_object(Mossy &lt;Axe&gt;)"));
}

TEST_F(ActionButtonControllerTest, AssignmentsChangeOnlyWhenTheyDiffer)
{
    QSignalSpy Changed(&m_Button, &TActionButtonController::changed);
    m_Button.setObjectAction(nullptr, zarno::config::EHotkeyUseObjectType::Use, false);
    // One assignment may emit the signal more than once, so the later checks compare against this
    // count and not against a fixed number.
    const int AfterFirst = Changed.count();
    EXPECT_GT(AfterFirst, 0);
    m_Button.setObjectAction(nullptr, zarno::config::EHotkeyUseObjectType::Use, false);
    EXPECT_EQ(Changed.count(), AfterFirst);
    m_Button.setObjectAction(nullptr, zarno::config::EHotkeyUseObjectType::Equip, false);
    EXPECT_GT(Changed.count(), AfterFirst);
    EXPECT_TRUE(m_Button.isEquipeAction());

    // An unknown spell has no icon; a trigger is published for any button, an empty one too.
    m_Button.clearAction();
    m_Button.setSpellAction(60000, QString());
    EXPECT_EQ(m_Button.spellIconUrl(), "");
    m_Button.clearAction();
    // The spy reads the action only once its type is known to the meta-type system.
    qRegisterMetaType<std::shared_ptr<zarno::input::IGameAction>>();
    QSignalSpy Published(&m_Button, &TActionButtonController::publishGameAction);
    m_Button.onTriggered();
    ASSERT_EQ(Published.count(), 1);
    // This copy of the shared pointer keeps the action alive while pTrigger points into it.
    const auto pAction = Published.at(0).at(0).value<std::shared_ptr<zarno::input::IGameAction>>();
    const auto* pTrigger = dynamic_cast<const zarno::input::TGameActionActionButtonTriggered*>(pAction.get());
    ASSERT_NE(pTrigger, nullptr);
    EXPECT_EQ(pTrigger->actionBar(), 1);
    EXPECT_EQ(pTrigger->actionButton(), 5);
}

} // namespace
