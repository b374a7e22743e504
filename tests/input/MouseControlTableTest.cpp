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
constexpr int SHIFT = 0x02000000;
constexpr int CTRL = 0x04000000;
constexpr int ALT = 0x08000000;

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
        std::vector<int> expected;
    };
    const Row Rows[] = {
        { "classic map right click", 1, 0, RIGHT, NONE, { 33, 34, 3, 5, 4, 26, 27, 157 } },
        { "classic battle list beats the earlier generic walk", 1, 1, LEFT, NONE, { 33, 34 } },
        { "classic container slot left click loots", 1, 3, LEFT, NONE, { 12 } },
        { "legacy container slot falls back to the generic walk", 2, 3, LEFT, NONE, { 41 } },
        { "legacy map right+Alt: only the wildcard", 2, 0, RIGHT, ALT, { 157 } },
        { "legacy map right: the later specific entry overrides", 2, 0, RIGHT, NONE, { 2, 157 } },
        { "smart click battle list falls back to the generic entry", 3, 1, LEFT, NONE, { 194 } },
        { "classic minimap Shift+Ctrl teleports", 1, 6, LEFT, SHIFT | CTRL, { 24 } },
        { "legacy minimap Shift+Ctrl teleports", 2, 6, LEFT, SHIFT | CTRL, { 24 } },
        { "classic minimap Shift walks (any modifiers)", 1, 6, LEFT, SHIFT, { 41 } },
        { "legacy minimap Shift walks (any modifiers)", 2, 6, LEFT, SHIFT, { 41 } },
        { "smart click minimap Shift looks", 3, 6, LEFT, SHIFT, { 9, 10, 157 } },
        { "classic map Shift+Alt: no entry", 1, 0, LEFT, SHIFT | ALT, {} },
        { "Shift+Ctrl does not match a Shift entry", 1, 0, LEFT, SHIFT | CTRL, {} },
        { "classic middle button looks", 1, 0, MIDDLE, NONE, { 9, 10, 157 } },
        { "smart click cyclopedia map left", 3, 9, LEFT, NONE, { 275 } },
        { "classic depot search right", 1, 10, RIGHT, NONE, { 2 } },
    };
    zarno::input::TMouseControlTable Table = builtInTable();
    for (const Row& Case : Rows) {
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
    Table.selectScheme(1);
    EXPECT_EQ(Table.activeEntries(), zarno::input::classicMouseControlScheme());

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
    EXPECT_EQ(Table.findMouseBoundActions(0, RIGHT, NONE), (std::vector<int> { 33, 34, 3, 12, 5, 4, 26, 27, 157 }));
    EXPECT_EQ(Table.findMouseBoundActions(0, RIGHT, SHIFT), (std::vector<int> { 3, 5, 4, 26, 27, 157 }));
    EXPECT_EQ(Table.findMouseBoundActions(3, RIGHT, NONE), (std::vector<int> { 33, 34, 3, 5, 4, 26, 27, 157 }));
    ASSERT_EQ(Table.activeEntries().size(), 31u);
    EXPECT_EQ(Table.activeEntries()[13].view, 3);
    EXPECT_EQ(Table.activeEntries()[13].button, RIGHT);
    EXPECT_EQ(Table.activeEntries()[14].button, LEFT);

    // Left (2): loot first on a plain left click, no Shift+right entry.
    Table.applyLootScheme(2);
    EXPECT_EQ(Table.findMouseBoundActions(0, LEFT, NONE), (std::vector<int> { 12, 41 }));
    EXPECT_EQ(Table.findMouseBoundActions(0, RIGHT, SHIFT), std::vector<int>());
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
    const auto Use = std::make_shared<TGameActionSimple>(3);
    const auto Open = std::make_shared<TGameActionSimple>(26);
    const auto Attack = std::make_shared<TGameActionSimple>(33);

    EXPECT_EQ(Table.firstAvailableMouseBoundAction(0, RIGHT, NONE, { Use, Attack }), Attack);
    EXPECT_EQ(Table.firstAvailableMouseBoundAction(0, RIGHT, NONE, { nullptr, Open, Use }), Use);
    // Nothing preferred is offered: the click does nothing.
    EXPECT_EQ(Table.firstAvailableMouseBoundAction(0, LEFT, NONE, { Use, Open }), nullptr);
}

} // namespace
