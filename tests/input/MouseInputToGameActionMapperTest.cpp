/*
 * Checks the mapper that turns a mouse click in a view into an ordered list of action numbers, and
 * from that list picks one of the actions offered. Schemes are stored by number; registering or
 * selecting one may change the active table, lookups read that table, and applyLootScheme rebuilds
 * it. The current number and the active table are separate state, and the tests on registration
 * check both, since a failed selection changes one and not the other. Loot adjustments take effect
 * on scheme 1 and start from its registered bindings.
 */
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "input/keyboard/MouseControlSchemes.h"
#include "input/keyboard/TMouseInputToGameActionMapper.h"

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

// The first call finds an empty active table and so makes scheme 1 current; the next two leave it,
// as the active table has bindings by then. Putting another scheme first would change the start
// state that the loot and preference tests count on.
zarno::input::TMouseInputToGameActionMapper builtInMapper()
{
    zarno::input::TMouseInputToGameActionMapper Mapper;
    Mapper.registerControlScheme(1, zarno::input::classicMouseControlScheme());
    Mapper.registerControlScheme(2, zarno::input::legacyMouseControlScheme());
    Mapper.registerControlScheme(3, zarno::input::leftSmartClickMouseControlScheme());
    return Mapper;
}

TEST(MouseInputToGameActionMapperTest, LookUpTable)
{
    struct Row
    {
        const char* name;
        quint8 scheme;
        int view, button, modifiers;
        std::vector<int> expected;
    };
    // View 0, right button, under scheme 2 shows two rules at once. With no modifier the later
    // specific entry gives ContextMenu and the map text action; with Alt only the wildcard entry
    // is left and gives the text action alone. A view without a matching entry of its own uses the
    // generic one, as view 1 does under scheme 3. An empty list is a valid result and means that
    // no entry fits.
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
    zarno::input::TMouseInputToGameActionMapper Mapper = builtInMapper();
    for (const Row& Case : Rows) {
        Mapper.selectControlScheme(Case.scheme);
        EXPECT_EQ(Mapper.findMouseBoundActions(Case.view, Case.button, Case.modifiers), Case.expected) << Case.name;
    }
}

TEST(MouseInputToGameActionMapperTest, SchemeSizesAndRegistration)
{
    // The loot test builds on this size: it expects 31 and 29 bindings from these 30.
    EXPECT_EQ(zarno::input::classicMouseControlScheme().size(), 30u);
    EXPECT_EQ(zarno::input::legacyMouseControlScheme().size(), 30u);
    EXPECT_EQ(zarno::input::leftSmartClickMouseControlScheme().size(), 19u);

    zarno::input::TMouseInputToGameActionMapper Mapper = builtInMapper();
    EXPECT_EQ(Mapper.currentControlScheme(), 1);
    EXPECT_EQ(Mapper.activeMouseMappingTable(), zarno::input::classicMouseControlScheme());
    // A second registration of a number does not replace the first.
    Mapper.registerControlScheme(1, zarno::input::leftSmartClickMouseControlScheme());
    Mapper.selectControlScheme(1);
    EXPECT_EQ(Mapper.activeMouseMappingTable(), zarno::input::classicMouseControlScheme());

    // Number 4 was never registered. The message text is checked as well as the type; an exception
    // of another type would leave this test and be reported by the test framework.
    try {
        Mapper.selectControlScheme(4);
        FAIL() << "no exception";
    } catch (const std::out_of_range& Error) {
        EXPECT_STREQ(Error.what(), "invalid map<K, T> key");
    }
    // The number is stored before the lookup fails; the active table stays the one selected before.
    EXPECT_EQ(Mapper.currentControlScheme(), 4);
    // From here number and table disagree: 4 against the bindings of 1. Code that reads the
    // current number after a failed selection can't take it as the scheme in use.
    EXPECT_EQ(Mapper.activeMouseMappingTable(), zarno::input::classicMouseControlScheme());
}

// Registration selects a number whenever the active table is still empty afterwards, also a number registered
// before, and never once a table with bindings is active.
TEST(MouseInputToGameActionMapperTest, RegistrationSelectsWhileTheActiveTableIsEmpty)
{
    // Registering this stores a scheme but leaves the active table empty, which keeps the
    // automatic selection going.
    const std::vector<zarno::input::TMouseActionBinding> Empty;
    // One binding in the field order view, button, modifiers, actions: a plain left click in view
    // 0 walks.
    const std::vector<zarno::input::TMouseActionBinding> Walk { { 0, LEFT, NONE,
        { zarno::input::GAMEACTION_PlayerMovementIntent } } };
    struct Step
    {
        quint8 scheme;
        const std::vector<zarno::input::TMouseActionBinding>* table;
        quint8 current;
        std::size_t activeSize;
    };
    // Steps 1 and 2 select 2, then 3, with nothing active. Step 3 offers Walk under 2, but 2 is
    // already stored as empty, so it is selected again and the size stays 0. Step 4 registers the
    // new number 1 with Walk, which becomes active with 1 binding. Step 5 changes nothing, as a
    // table with bindings is active.
    const Step Steps[] = {
        { 2, &Empty, 2, 0 },
        { 3, &Empty, 3, 0 },
        { 2, &Walk, 2, 0 },
        { 1, &Walk, 1, 1 },
        { 3, &Walk, 1, 1 },
    };
    // Starts bare instead of from builtInMapper, where a filled table would already be active.
    zarno::input::TMouseInputToGameActionMapper Mapper;
    EXPECT_EQ(Mapper.currentControlScheme(), 0);
    EXPECT_TRUE(Mapper.activeMouseMappingTable().empty());
    // One mapper runs through all steps, so their order is part of the test.
    for (const Step& Each : Steps) {
        Mapper.registerControlScheme(Each.scheme, *Each.table);
        // The cast makes the number print as digits; a quint8 would be streamed as a character.
        EXPECT_EQ(Mapper.currentControlScheme(), Each.current) << "after registering " << int(Each.scheme);
        EXPECT_EQ(Mapper.activeMouseMappingTable().size(), Each.activeSize) << "after registering " << int(Each.scheme);
    }
}

TEST(MouseInputToGameActionMapperTest, LootSchemes)
{
    zarno::input::TMouseInputToGameActionMapper Mapper = builtInMapper();

    // Right (0): use before loot on the map, Shift+right uses, a container slot keeps the unadjusted list.
    Mapper.applyLootScheme(0);
    EXPECT_EQ(Mapper.findMouseBoundActions(0, RIGHT, NONE),
        (std::vector<int> { zarno::input::GAMEACTION_Attack, zarno::input::GAMEACTION_StopAttack,
            zarno::input::GAMEACTION_Use, zarno::input::GAMEACTION_QuickLoot, zarno::input::GAMEACTION_UseOnCreature,
            zarno::input::GAMEACTION_UseWith, zarno::input::GAMEACTION_Open, zarno::input::GAMEACTION_OpenInNewWindow,
            zarno::input::GAMEACTION_AddMapWindowTextMessage }));
    EXPECT_EQ(Mapper.findMouseBoundActions(0, RIGHT, SHIFT),
        (std::vector<int> { zarno::input::GAMEACTION_Use, zarno::input::GAMEACTION_UseOnCreature,
            zarno::input::GAMEACTION_UseWith, zarno::input::GAMEACTION_Open, zarno::input::GAMEACTION_OpenInNewWindow,
            zarno::input::GAMEACTION_AddMapWindowTextMessage }));
    EXPECT_EQ(Mapper.findMouseBoundActions(3, RIGHT, NONE),
        (std::vector<int> { zarno::input::GAMEACTION_Attack, zarno::input::GAMEACTION_StopAttack,
            zarno::input::GAMEACTION_Use, zarno::input::GAMEACTION_UseOnCreature, zarno::input::GAMEACTION_UseWith,
            zarno::input::GAMEACTION_Open, zarno::input::GAMEACTION_OpenInNewWindow,
            zarno::input::GAMEACTION_AddMapWindowTextMessage }));
    ASSERT_EQ(Mapper.activeMouseMappingTable().size(), 31u);
    EXPECT_EQ(Mapper.activeMouseMappingTable()[13].view, 3);
    EXPECT_EQ(Mapper.activeMouseMappingTable()[13].button, RIGHT);
    EXPECT_EQ(Mapper.activeMouseMappingTable()[14].button, LEFT);

    // Left (2): loot first on a plain left click, no Shift+right entry.
    Mapper.applyLootScheme(2);
    EXPECT_EQ(Mapper.findMouseBoundActions(0, LEFT, NONE),
        (std::vector<int> { zarno::input::GAMEACTION_QuickLoot, zarno::input::GAMEACTION_PlayerMovementIntent }));
    EXPECT_EQ(Mapper.findMouseBoundActions(0, RIGHT, SHIFT), std::vector<int>());
    // 30 less one: the count starts from the registered bindings, not from the 31 left by loot
    // scheme 0.
    EXPECT_EQ(Mapper.activeMouseMappingTable().size(), 29u);

    // Shift+right (1) starts again from the registered entries: the adjustments never pile up.
    Mapper.applyLootScheme(1);
    EXPECT_EQ(Mapper.activeMouseMappingTable(), zarno::input::classicMouseControlScheme());
    Mapper.applyLootScheme(0);
    // The second call would make 32 if it built on the result of the first.
    Mapper.applyLootScheme(0);
    EXPECT_EQ(Mapper.activeMouseMappingTable().size(), 31u);

    // Other schemes are never adjusted.
    Mapper.selectControlScheme(2);
    Mapper.applyLootScheme(2);
    EXPECT_EQ(Mapper.activeMouseMappingTable(), zarno::input::legacyMouseControlScheme());
}

TEST(MouseInputToGameActionMapperTest, FirstAvailableActionFollowsThePreference)
{
    using zarno::input::gameactions::TGameActionSimple;
    const zarno::input::TMouseInputToGameActionMapper Mapper = builtInMapper();
    const auto Use = std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Use);
    const auto Open = std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Open);
    const auto Attack = std::make_shared<TGameActionSimple>(zarno::input::GAMEACTION_Attack);

    // A right click in view 0 prefers Attack, StopAttack, Use and so on, so Attack is returned
    // though Use is offered first.
    EXPECT_EQ(Mapper.firstAvailableMouseBoundAction(0, RIGHT, NONE, { Use, Attack }), Attack);
    // The null entry is passed over; of the other two, Use comes earlier in the preference list
    // than Open.
    EXPECT_EQ(Mapper.firstAvailableMouseBoundAction(0, RIGHT, NONE, { nullptr, Open, Use }), Use);
    // Nothing preferred is offered: the click does nothing.
    EXPECT_EQ(Mapper.firstAvailableMouseBoundAction(0, LEFT, NONE, { Use, Open }), nullptr);
}

} // namespace
