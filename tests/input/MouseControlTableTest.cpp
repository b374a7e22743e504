/*
 * Checks how a mouse control table turns a view, a button and modifiers into an ordered list of
 * action numbers, using three built-in schemes. Each test works on its own table from
 * builtInTable, so selections and loot adjustments don't reach another test. Lookups read the
 * active entries, which selectScheme fills from the registered schemes and applyLootScheme
 * rewrites. A scheme therefore has to be registered before it is selected, and a loot scheme
 * applied after the selection it is meant for.
 */
#include "input/EGameActionType.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/actions/client/TGameActionSimple.h"
#include "input/keyboard/TMouseControlTable.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

constexpr int LEFT = 1;
constexpr int RIGHT = 2;
constexpr int MIDDLE = 4;
constexpr int NONE = 0;
// The same bits as Qt's keyboard modifiers, so they combine with | into one value, for example
// SHIFT | CTRL = 0x06000000.
constexpr int SHIFT = 0x02000000;
constexpr int CTRL = 0x04000000;
constexpr int ALT = 0x08000000;

// Scheme 1 is registered first and is the active one on return, without a selectScheme call; the
// loot and preference tests rely on it.
zarno::input::TMouseControlTable builtInTable()
{
    zarno::input::TMouseControlTable Table;
    Table.registerScheme(1, zarno::input::classicMouseControlScheme());
    Table.registerScheme(2, zarno::input::legacyMouseControlScheme());
    Table.registerScheme(3, zarno::input::leftSmartClickMouseControlScheme());
    return Table;
}

TEST(MouseControlTableTest, LookUpTable)
{
    struct Row
    {
        const char* name;
        quint8 scheme;
        int view, button, modifiers;
        // Compared element by element, so the order of the actions counts: it is their order of
        // preference. Empty means that no entry matches.
        std::vector<int> expected;
    };
    // Scheme 1, view 1, left gives Attack and StopAttack: the entry for that view wins over a
    // generic walk that stands before it. Scheme 2, view 3, left has no such entry and gets the
    // generic walk. Modifiers have to match exactly, so Shift+Ctrl finds nothing on view 0 in
    // scheme 1, unless an entry takes any modifiers, as on view 6, where Shift walks but
    // Shift+Ctrl still reaches the more specific teleport.
    const Row Rows[] = {
        { "classic map right click", 1, 0, RIGHT, NONE,
            { zarno::input::GAMEACTION_Attack, zarno::input::GAMEACTION_StopAttack, zarno::input::GAMEACTION_Use,
                zarno::input::GAMEACTION_UseOnCreature, zarno::input::GAMEACTION_UseWith, zarno::input::GAMEACTION_Open,
                zarno::input::GAMEACTION_OpenInNewWindow, zarno::input::GAMEACTION_AddMapWindowTextMessage } },
        { "classic battle list beats the earlier generic walk", 1, 1, LEFT, NONE,
            { zarno::input::GAMEACTION_Attack, zarno::input::GAMEACTION_StopAttack } },
        { "classic container slot left click loots", 1, 3, LEFT, NONE, { zarno::input::GAMEACTION_QuickLoot } },
        { "legacy container slot falls back to the generic walk", 2, 3, LEFT, NONE,
            { zarno::input::GAMEACTION_PlayerMovementIntent } },
        { "legacy map right+Alt: only the wildcard", 2, 0, RIGHT, ALT,
            { zarno::input::GAMEACTION_AddMapWindowTextMessage } },
        { "legacy map right: the later specific entry overrides", 2, 0, RIGHT, NONE,
            { zarno::input::GAMEACTION_ContextMenu, zarno::input::GAMEACTION_AddMapWindowTextMessage } },
        { "smart click battle list falls back to the generic entry", 3, 1, LEFT, NONE,
            { zarno::input::GAMEACTION_SmartClick } },
        { "classic minimap Shift+Ctrl teleports", 1, 6, LEFT, SHIFT | CTRL,
            { zarno::input::GAMEACTION_TeleportToCoordinate } },
        { "legacy minimap Shift+Ctrl teleports", 2, 6, LEFT, SHIFT | CTRL,
            { zarno::input::GAMEACTION_TeleportToCoordinate } },
        { "classic minimap Shift walks (any modifiers)", 1, 6, LEFT, SHIFT,
            { zarno::input::GAMEACTION_PlayerMovementIntent } },
        { "legacy minimap Shift walks (any modifiers)", 2, 6, LEFT, SHIFT,
            { zarno::input::GAMEACTION_PlayerMovementIntent } },
        { "smart click minimap Shift looks", 3, 6, LEFT, SHIFT,
            { zarno::input::GAMEACTION_Look, zarno::input::GAMEACTION_LookAtCreature,
                zarno::input::GAMEACTION_AddMapWindowTextMessage } },
        { "classic map Shift+Alt: no entry", 1, 0, LEFT, SHIFT | ALT, {} },
        { "Shift+Ctrl does not match a Shift entry", 1, 0, LEFT, SHIFT | CTRL, {} },
        { "classic middle button looks", 1, 0, MIDDLE, NONE,
            { zarno::input::GAMEACTION_Look, zarno::input::GAMEACTION_LookAtCreature,
                zarno::input::GAMEACTION_AddMapWindowTextMessage } },
        { "smart click cyclopedia map left", 3, 9, LEFT, NONE,
            { zarno::input::GAMEACTION_CyclopediaMapSelectionItem } },
        { "classic depot search right", 1, 10, RIGHT, NONE, { zarno::input::GAMEACTION_ContextMenu } },
    };
    zarno::input::TMouseControlTable Table = builtInTable();
    for (const Row& Case : Rows) {
        // Each row selects its own scheme, so the rows don't depend on their order.
        Table.selectScheme(Case.scheme);
        EXPECT_EQ(Table.findMouseBoundActions(Case.view, Case.button, Case.modifiers), Case.expected) << Case.name;
    }
}

TEST(MouseControlTableTest, SchemeSizesAndRegistration)
{
    EXPECT_EQ(zarno::input::classicMouseControlScheme().size(), 30u);
    EXPECT_EQ(zarno::input::legacyMouseControlScheme().size(), 30u);
    EXPECT_EQ(zarno::input::leftSmartClickMouseControlScheme().size(), 19u);

    zarno::input::TMouseControlTable Table = builtInTable();
    EXPECT_EQ(Table.currentScheme(), 1);
    EXPECT_EQ(Table.activeEntries(), zarno::input::classicMouseControlScheme());
    // A second registration of a number does not replace the first.
    Table.registerScheme(1, zarno::input::leftSmartClickMouseControlScheme());
    // Selecting again reloads the registered entries; without it the check below could pass on
    // entries that were simply still active.
    Table.selectScheme(1);
    EXPECT_EQ(Table.activeEntries(), zarno::input::classicMouseControlScheme());

    // A try block instead of EXPECT_THROW because the message is compared too. FAIL ends the test
    // if the call returns normally.
    try {
        Table.selectScheme(4);
        FAIL() << "no exception";
    } catch (const std::out_of_range& Error) {
        EXPECT_STREQ(Error.what(), "invalid map<K, T> key");
    }
}

TEST(MouseControlTableTest, LootSchemes)
{
    zarno::input::TMouseControlTable Table = builtInTable();

    // Right (0): use before loot on the map, Shift+right uses, a container slot keeps the unadjusted list.
    Table.applyLootScheme(0);
    // QuickLoot is inserted after Use in the registered list: Attack, StopAttack, Use, QuickLoot,
    // then the rest as before.
    EXPECT_EQ(Table.findMouseBoundActions(0, RIGHT, NONE),
        (std::vector<int> { zarno::input::GAMEACTION_Attack, zarno::input::GAMEACTION_StopAttack,
            zarno::input::GAMEACTION_Use, zarno::input::GAMEACTION_QuickLoot, zarno::input::GAMEACTION_UseOnCreature,
            zarno::input::GAMEACTION_UseWith, zarno::input::GAMEACTION_Open, zarno::input::GAMEACTION_OpenInNewWindow,
            zarno::input::GAMEACTION_AddMapWindowTextMessage }));
    EXPECT_EQ(Table.findMouseBoundActions(0, RIGHT, SHIFT),
        (std::vector<int> { zarno::input::GAMEACTION_Use, zarno::input::GAMEACTION_UseOnCreature,
            zarno::input::GAMEACTION_UseWith, zarno::input::GAMEACTION_Open, zarno::input::GAMEACTION_OpenInNewWindow,
            zarno::input::GAMEACTION_AddMapWindowTextMessage }));
    EXPECT_EQ(Table.findMouseBoundActions(3, RIGHT, NONE),
        (std::vector<int> { zarno::input::GAMEACTION_Attack, zarno::input::GAMEACTION_StopAttack,
            zarno::input::GAMEACTION_Use, zarno::input::GAMEACTION_UseOnCreature, zarno::input::GAMEACTION_UseWith,
            zarno::input::GAMEACTION_Open, zarno::input::GAMEACTION_OpenInNewWindow,
            zarno::input::GAMEACTION_AddMapWindowTextMessage }));
    // One entry more than the 30 registered. It has to be an ASSERT, as indexes 13 and 14 would
    // otherwise be read past the end of a shorter table.
    ASSERT_EQ(Table.activeEntries().size(), 31u);
    EXPECT_EQ(Table.activeEntries()[13].view, 3);
    EXPECT_EQ(Table.activeEntries()[13].button, RIGHT);
    EXPECT_EQ(Table.activeEntries()[14].button, LEFT);

    // Left (2): loot first on a plain left click, no Shift+right entry.
    Table.applyLootScheme(2);
    EXPECT_EQ(Table.findMouseBoundActions(0, LEFT, NONE),
        (std::vector<int> { zarno::input::GAMEACTION_QuickLoot, zarno::input::GAMEACTION_PlayerMovementIntent }));
    EXPECT_EQ(Table.findMouseBoundActions(0, RIGHT, SHIFT), std::vector<int>());
    // One fewer than the registered 30, not than the 31 before: the entry added by loot scheme 0
    // is gone too.
    EXPECT_EQ(Table.activeEntries().size(), 29u);

    // Shift+right (1) starts again from the registered entries: the adjustments never pile up.
    Table.applyLootScheme(1);
    EXPECT_EQ(Table.activeEntries(), zarno::input::classicMouseControlScheme());
    Table.applyLootScheme(0);
    Table.applyLootScheme(0);
    EXPECT_EQ(Table.activeEntries().size(), 31u);

    // Other schemes are never adjusted.
    Table.selectScheme(2);
    Table.applyLootScheme(2);
    EXPECT_EQ(Table.activeEntries(), zarno::input::legacyMouseControlScheme());
}

TEST(MouseControlTableTest, FirstAvailableActionFollowsThePreference)
{
    using zarno::input::gameactions::TGameActionSimple;
    const zarno::input::TMouseControlTable Table = builtInTable();
    // Shared pointers compare by address, so the checks below ask for the very object that was
    // offered, not for one with an equal action number.
    const auto Use = std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Use);
    const auto Open = std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Open);
    const auto Attack = std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Attack);

    // The bound list decides, not the order of the offer: Attack comes before Use in it, so Attack
    // wins although it is offered second.
    EXPECT_EQ(Table.firstAvailableMouseBoundAction(0, RIGHT, NONE, { Use, Attack }), Attack);
    // Null entries in the offer are skipped, and Use stands before Open in the bound list.
    EXPECT_EQ(Table.firstAvailableMouseBoundAction(0, RIGHT, NONE, { nullptr, Open, Use }), Use);
    // Nothing preferred is offered: the click does nothing.
    EXPECT_EQ(Table.firstAvailableMouseBoundAction(0, LEFT, NONE, { Use, Open }), nullptr);
}

} // namespace
