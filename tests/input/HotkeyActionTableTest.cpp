/*
 * Checks the table that maps the action names used by hotkeys to game actions, and the texts
 * hotkey settings derive from it. Lookups cover fixed names, the generated names of the action
 * button triggers, and names that must be absent. The description tests install the table through
 * setStaticActionTable(), a process-wide setting that has to be reset to null afterwards. A last
 * test covers how key texts with Backtab are shown.
 */
#include "ClientStageDir.h"
#include "config/hotkeys/NormalizeBacktabKeyText.h"
#include "config/hotkeys/TZarnoHotkeyActionSetting.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/client/TGameActionToggleActionBar.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"
#include "input/keyboard/HotkeyActionTable.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTranslator>

namespace {

TEST(HotkeyActionTable, ActionButtonTriggersForNineBarsOfFiftyButtons)
{
    const auto pTable = zarno::input::hotkeyActionTable();
    // Names have the form bar.button after the underscore, so 9.50 is the last valid trigger; 10.1
    // and 1.51 each lie one step outside. at() throws for an absent name, which is why those two
    // are checked with count().
    const auto& pTrigger = pTable->at(QStringLiteral("TriggerActionButton_9.50"));
    ASSERT_TRUE(pTrigger);
    EXPECT_EQ(pTrigger->type(), zarno::input::GAMEACTION_ActionButtonTriggered);
    const auto& Trigger = static_cast<const zarno::input::TGameActionActionButtonTriggered&>(*pTrigger);
    EXPECT_EQ(Trigger.actionBar(), 9);
    EXPECT_EQ(Trigger.actionButton(), 50);
    EXPECT_EQ(pTable->count(QStringLiteral("TriggerActionButton_10.1")), 0u);
    EXPECT_EQ(pTable->count(QStringLiteral("TriggerActionButton_1.51")), 0u);
    EXPECT_THROW(pTable->at(QStringLiteral("triggeractionbutton_1.1")), std::out_of_range);
    // The name is present but its action is null, so whoever looks up an action has to check the
    // pointer as well as the key.
    EXPECT_EQ(pTable->at(QStringLiteral("GoNorth")), nullptr) << "walking is left to the movement input";
    // Pointer equality: both calls must return the same table object, not two equal ones.
    EXPECT_EQ(pTable, zarno::input::hotkeyActionTable()) << "built once";
}

TEST(HotkeyActionTable, HotkeysDescribeTheirActionButtonThroughTheTable)
{
    zarno::config::setStaticActionTable(zarno::input::hotkeyActionTable());
    zarno::config::TZarnoHotkeyActionSetting Setting;
    // Bar 8 is the second right bar, the same number that ToggleRightActionBar2 carries in the
    // test further down.
    Setting.action = QStringLiteral("TriggerActionButton_8.12");
    EXPECT_TRUE(Setting.description().startsWith(QStringLiteral("right actionbar: ")));
    zarno::config::setStaticActionTable(nullptr);
}

// The default hotkeys page lists every action of the table by the English text the program ships, never by the name
// the option files store.
TEST(HotkeyActionTable, EveryActionHasAnEnglishTextForThePlayer)
{
    QTranslator English;
    ASSERT_TRUE(English.load(QStringLiteral(CLIENT_STAGE_DIR "/bin/client.en.qm")));
    QCoreApplication::installTranslator(&English);
    zarno::config::setStaticActionTable(zarno::input::hotkeyActionTable());
    // Names with a null action, such as GoNorth, are visited too and need a text like the rest.
    for (const auto& [Action, pGameAction] : *zarno::input::hotkeyActionTable()) {
        zarno::config::TZarnoHotkeyActionSetting Setting;
        Setting.action = Action;
        const QString Text = Setting.description();
        EXPECT_FALSE(Text.isEmpty()) << qPrintable(Action);
        EXPECT_NE(Text, Action) << qPrintable(Action) << " reaches the page by its name";
    }
    zarno::config::setStaticActionTable(nullptr);
    QCoreApplication::removeTranslator(&English);
}

TEST(HotkeyActionTable, HoldsEveryFixedNameBeforeTheButtonTriggers)
{
    const auto pTable = zarno::input::hotkeyActionTable();
    EXPECT_EQ(pTable->size(), 566u) << "116 fixed names and 9 x 50 button triggers";
    EXPECT_EQ(pTable->count(QStringLiteral("togglebattlelist")), 0u) << "names are case-sensitive";

    struct Case
    {
        const char* name;
        int type;
    };
    // The widget entries share type 72 with ToggleBattlelist, so the type alone does not tell them
    // apart. That is why the widget id of one of them is read after the loop.
    const Case Cases[] = {
        { "ToggleBattlelist", 72 },
        { "OpenHelpChannel", 43 },
        { "StopPlayer", 188 },
        { "Logout", 68 },
        { "MinimapCenter", 98 },
        { "ShowCyclopediaMap", 242 },
        { "SetPvPModeRedFist", 117 },
        { "PressEnterInChat", 63 },
        { "ToggleRightActionBars", 229 },
        { "TakeScreenshot", 262 },
        { "AssembleTeam", 278 },
        { "OpenOwnSkillWheel", 305 },
        { "PartyHuntAnalyserWidget", 72 },
        { "ImbuementTrackerWidget", 72 },
    };
    for (const Case& C : Cases) {
        const auto Found = pTable->find(QString::fromLatin1(C.name));
        // The order matters: the iterator is checked before it is dereferenced, and the action
        // before type() is called on it.
        ASSERT_NE(Found, pTable->end()) << C.name;
        ASSERT_TRUE(Found->second) << C.name;
        EXPECT_EQ(Found->second->type(), C.type) << C.name;
    }
    const auto& Imbuements = static_cast<const zarno::input::TGameActionToggleWidget&>(
        *pTable->at(QStringLiteral("ImbuementTrackerWidget")));
    EXPECT_EQ(Imbuements.widgetId(), 23);
    EXPECT_EQ(Imbuements.value(), 255);
}

TEST(HotkeyActionTable, ActionBarTogglesUseTheBarsOfTheirOptions)
{
    const auto pTable = zarno::input::hotkeyActionTable();
    // Bar numbers run on from one group to the next: bars 1 and 3 keep their number, the first
    // left bar is 4, and the second and third right bars are 8 and 9.
    const std::pair<const char*, int> Bars[] = { { "ToggleActionBar1", 1 }, { "ToggleActionBar3", 3 },
        { "ToggleLeftActionBar1", 4 }, { "ToggleRightActionBar2", 8 }, { "ToggleRightActionBar3", 9 } };
    for (const auto& [Name, Bar] : Bars) {
        const auto& Toggle
            = static_cast<const zarno::input::TGameActionToggleActionBar&>(*pTable->at(QString::fromLatin1(Name)));
        EXPECT_EQ(Toggle.type(), zarno::input::GAMEACTION_ToggleActionBar) << Name;
        EXPECT_EQ(Toggle.actionBarId(), Bar) << Name;
    }
}

TEST(HotkeyActionTable, BacktabIsShownAsTab)
{
    EXPECT_EQ(zarno::input::normalizeBacktabKeyText(QStringLiteral("Shift+Backtab")), QStringLiteral("Shift+Tab"));
    // The replacement is case-sensitive, and the next check shows that it applies to each key of a
    // sequence.
    EXPECT_EQ(zarno::input::normalizeBacktabKeyText(QStringLiteral("backtab")), QStringLiteral("backtab"));
    EXPECT_EQ(zarno::input::normalizeBacktabKeyText(QStringLiteral("Ctrl+Backtab, Backtab")),
        QStringLiteral("Ctrl+Tab, Tab"));
}

} // namespace
