/*
 * Builds the table that maps hotkey identifiers to ready-made action objects. The public function
 * builds it on the first call and hands out the same shared table afterwards. Small helpers turn
 * lists of names and values into actions of one class and pass them to a common insert. The fixed
 * names go in first, then the generated names of the action buttons. Lookups of one name yield the
 * same action object, so its state is shared between all users of that hotkey.
 */
#include "input/keyboard/HotkeyActionTable.h"

#include "chat/channels/THelpChannelIdentifier.h"
#include "chat/channels/TLocalChatChannelIdentifier.h"
#include "chat/channels/TLootChannelIdentifier.h"
#include "chat/channels/TNpcChatChannelIdentifier.h"
#include "chat/channels/TServerLogChannelIdentifier.h"
#include "config/EClientOption.h"
#include "config/hotkeys/ActionBarLocationTables.h"
#include "gameactions/EGameActionType.h"
#include "gameactions/actions/client/TGameActionActionButtonTriggered.h"
#include "gameactions/actions/player/TGameActionAttackNextTarget.h"
#include "gameactions/actions/player/TGameActionAttackPreviousTarget.h"
#include "gameactions/actions/client/TGameActionChangeCharacter.h"
#include "gameactions/actions/chat/TGameActionChatChannel.h"
#include "gameactions/actions/chat/TGameActionClearOldestMessageFromMapwindow.h"
#include "gameactions/actions/chat/TGameActionCloseCurrentChatChannel.h"
#include "gameactions/actions/chat/TGameActionDisplayNextChatChannelTab.h"
#include "gameactions/actions/chat/TGameActionDisplayPreviousChatChannelTab.h"
#include "gameactions/actions/chat/TGameActionGetChatChannelList.h"
#include "gameactions/actions/features/TGameActionOpenCyclopedia.h"
#include "gameactions/actions/features/TGameActionOpenNewsDialog.h"
#include "gameactions/actions/client/TGameActionOpenOptionsMenuDialog.h"
#include "gameactions/actions/features/TGameActionOpenPreyDialog.h"
#include "gameactions/actions/player/TGameActionOpenSecondaryBattleListInSpecificSidebar.h"
#include "gameactions/actions/social/TGameActionOpenSocialDialog.h"
#include "gameactions/actions/client/TGameActionQuitGame.h"
#include "gameactions/actions/client/TGameActionRequestCopySelectedTextToClipboard.h"
#include "gameactions/actions/player/TGameActionRequestOutfitsFromServer.h"
#include "gameactions/actions/client/TGameActionSelectAllText.h"
#include "gameactions/actions/player/TGameActionSetCombatMode.h"
#include "gameactions/actions/player/TGameActionSetPvPMode.h"
#include "gameactions/actions/client/TGameActionSimple.h"
#include "gameactions/actions/chat/TGameActionSwitchChatMode.h"
#include "gameactions/actions/client/TGameActionTakeManualScreenshot.h"
#include "gameactions/actions/client/TGameActionToggleActionBar.h"
#include "gameactions/actions/client/TGameActionToggleActionBars.h"
#include "gameactions/actions/player/TGameActionToggleCreatureHudsVisible.h"
#include "gameactions/actions/player/TGameActionToggleMounted.h"
#include "gameactions/actions/chat/TGameActionToggleServerLogSubscriptionInCurrentChatChannel.h"
#include "gameactions/actions/client/TGameActionToggleWidget.h"

#include <utility>

namespace zarno::input {

namespace {

// Together these give 9 * 50 = 450 generated names, from TriggerActionButton_1.1 to
// TriggerActionButton_9.50. The bar number is narrowed to quint8 when the action is made, so the
// bar count has to stay at 255 or below.
constexpr int ActionBarCount = 9;
constexpr int ButtonsPerActionBar = 50;

using TTable = zarno::config::TStaticActionTable;
using TNamedValues = std::initializer_list<std::pair<const char*, int>>;

// Keeps the first entry of a name, as the table promises.
void add(TTable& Table, const char* Name, std::shared_ptr<IGameAction> pAction)
{
    // A repeated name is dropped without an error, so a duplicate in the lists below would show
    // only as a hotkey that runs the earlier action.
    Table.emplace(QString::fromLatin1(Name), std::move(pAction));
}

// TAction has to be constructible from a single int. That number is an argument of the action,
// such as a mode or a widget number; the action's type is left to its class.
template <typename TAction> void addEach(TTable& Table, TNamedValues Entries)
{
    for (const auto& [Name, Value] : Entries)
        add(Table, Name, std::make_shared<TAction>(Value));
}

void addOpenCyclopedia(TTable& Table, std::initializer_list<std::pair<const char*, ECyclopediaTab>> Entries)
{
    for (const auto& [Name, Tab] : Entries)
        add(Table, Name, std::make_shared<TGameActionOpenCyclopedia>(Tab));
}

// Here the number is the action's type itself, in contrast to addEach: { "OpenRewardWall", 232 }
// becomes a plain action of type 232, while { "ShowOptions", 0 } in addEach becomes an options
// dialog action built with the argument 0.
void addSimple(TTable& Table, TNamedValues Entries)
{
    for (const auto& [Name, Type] : Entries)
        add(Table, Name, std::make_shared<gameactions::TGameActionSimple>(Type));
}

// The identifier is default-constructed, so this fits channels whose class alone says which
// channel is meant. A channel that needs a further value, such as a name, can't be added this way.
template <typename TChannel> void addOpenChannel(TTable& Table, const char* Name)
{
    add(Table, Name,
        std::make_shared<TGameActionChatChannel>(GAMEACTION_OpenChatChannel, std::make_shared<TChannel>()));
}

void addToggleActionBars(
    TTable& Table, std::initializer_list<std::pair<const char*, zarno::config::EClientOption>> Bars)
{
    for (const auto& [Name, Option] : Bars) {
        // The bar id is looked up from the option that shows the bar instead of being written out.
        // If the lookup throws, the exception leaves the whole build and the partly filled table
        // is discarded.
        add(Table, Name,
            std::make_shared<TGameActionToggleActionBar>(
                zarno::config::actionBarIdForShowOption(Option)));
    }
}

// The other widget toggles are listed in addFixedEntries and use the same action class, so a new
// widget number has to be checked against both places.
void addWidgetToggles(TTable& Table)
{
    add(Table, "ToggleBattlelist", std::make_shared<TGameActionToggleWidget>(1));
    add(Table, "OpenSecondaryBattleList", std::make_shared<TGameActionOpenSecondaryBattleListInSpecificSidebar>());
    add(Table, "TogglePartyBattlelist", std::make_shared<TGameActionToggleWidget>(2));
}

// Fills in every identifier except those of the action buttons. The string is the key a hotkey is
// found by, so renaming one here cuts off stored hotkeys that use the old name, whereas the order
// of the lines matters only if a name occurs twice.
void addFixedEntries(TTable& Table)
{
    using namespace zarno::config;
    addWidgetToggles(Table);
    add(Table, "ToggleMounted", std::make_shared<TGameActionToggleMounted>());
    add(Table, "RequestOutfitsFromServer", std::make_shared<TGameActionRequestOutfitsFromServer>());
    add(Table, "Logout", std::make_shared<TGameActionQuitGame>(true));
    // Both names open the same dialog; only the number handed to it differs.
    addEach<TGameActionOpenOptionsMenuDialog>(Table, { { "ShowOptions", 0 }, { "ShowOptionsHotkeys", 1 } });
    add(Table, "SelectAll", std::make_shared<TGameActionSelectAllText>());
    add(Table, "ClearOldestMessage", std::make_shared<TGameActionClearOldestMessageFromMapwindow>());
    addOpenChannel<zarno::chat::THelpChannelIdentifier>(Table, "OpenHelpChannel");
    addSimple(Table, { { "StopPlayer", GAMEACTION_StopPlayer } });
    add(Table, "ToggleCreatureHudsVisible", std::make_shared<TGameActionToggleCreatureHudsVisible>());
    addOpenChannel<zarno::chat::TLocalChatChannelIdentifier>(Table, "ShowDefaultChannel");
    addOpenChannel<zarno::chat::TServerLogChannelIdentifier>(Table, "OpenServerChannel");
    addOpenChannel<zarno::chat::TNpcChatChannelIdentifier>(Table, "OpenNPCChannel");
    addOpenChannel<zarno::chat::TLootChannelIdentifier>(Table, "OpenLootChannel");
    add(Table, "OpenChannelList", std::make_shared<TGameActionGetChatChannelList>());
    add(Table, "CloseCurrentChannel", std::make_shared<TGameActionCloseCurrentChatChannel>());
    add(Table, "ToggleShowServermessagesInCurrentChannel",
        std::make_shared<TGameActionToggleServerLogSubscriptionInCurrentChatChannel>());
    add(Table, "NextChannel", std::make_shared<TGameActionDisplayNextChatChannelTab>());
    add(Table, "PreviousChannel", std::make_shared<TGameActionDisplayPreviousChatChannelTab>());
    add(Table, "AttackNextTarget", std::make_shared<TGameActionAttackNextTarget>());
    add(Table, "AttackPreviousTarget", std::make_shared<TGameActionAttackPreviousTarget>());
    // Not every widget toggle carries the "Toggle" prefix; the names are what option files store.
    addEach<TGameActionToggleWidget>(Table,
        { { "ToggleVipWidget", 3 }, { "ToggleSkillsWidget", 0 }, { "ToggleSpellListWidget", 6 },
            { "TogglePreyWidget", 5 }, { "ToggleAnalyticsSelectorWidget", 21 }, { "ToggleBestiaryTrackerWidget", 11 },
            { "ToggleBosstiaryTrackerWidget", 12 }, { "ToggleQuestTrackerWidget", 10 },
            { "ToggleLootTrackerWidget", 14 }, { "ToggleLootAnalyserWidget", 16 }, { "ToggleSupplyAnalyserWidget", 17 },
            { "ToggleImpactAnalyserWidget", 18 }, { "ToggleDamageInputAnalyserWidget", 19 },
            { "ToggleXPAnalyserWidget", 15 }, { "ToggleHuntingSessionAnalyserWidget", 20 },
            { "ToggleBossCooldownsWidget", 13 }, { "PartyHuntAnalyserWidget", 22 }, { "ImbuementTrackerWidget", 23 } });
    // These are action type numbers, not directions or step sizes: MinimapZoomIn becomes a simple
    // action of type 92. They don't rise in list order, as zoom out is 93 and stands before zoom
    // in, so a name and its number have to be moved as a pair.
    addSimple(Table,
        { { "MinimapFloorUp", 90 }, { "MinimapFloorDown", 91 }, { "MinimapZoomOut", 93 }, { "MinimapZoomIn", 92 },
            { "MinimapScrollWest", 97 }, { "MinimapScrollEast", 95 }, { "MinimapScrollNorth", 94 },
            { "MinimapScrollSouth", 96 }, { "MinimapCenter", 98 } });
    add(Table, "Copy", std::make_shared<TGameActionRequestCopySelectedTextToClipboard>());
    add(Table, "ChangeCharacter", std::make_shared<TGameActionChangeCharacter>());
    addSimple(Table,
        { { "ShowIgnorelist", 154 }, { "ShowExivaOptions", 155 }, { "NextHotkeyPreset", 186 },
            { "PreviousHotkeyPreset", 187 }, { "ToggleFPSLagIndicator", 163 }, { "Bugreport", 168 },
            { "ToggleFullscreen", 189 }, { "ShowLenshelp", 190 } });
    add(Table, "ShowPrey", std::make_shared<TGameActionOpenPreyDialog>(0));
    // The identifier speaks of a compendium, but the action behind it opens the news dialog, at
    // category 0.
    add(Table, "ShowCompendium", std::make_shared<TGameActionOpenNewsDialog>(0));
    addSimple(Table, { { "ShowQuestlog", 147 } });
    addOpenCyclopedia(Table,
        { { "ShowItemInformation", ECyclopediaTab::Items }, { "ShowBestiary", ECyclopediaTab::Bestiary },
            { "ShowCharacterInfo", ECyclopediaTab::CharacterInformation }, { "ShowCharms", ECyclopediaTab::Charms },
            { "ShowCyclopediaMap", ECyclopediaTab::Map } });
    addSimple(Table, { { "OpenRewardWall", 232 }, { "OpenManageLootContainer", 246 } });
    // The numbers follow the mode and not the position in the list: offensive is 1, balanced 2 and
    // defensive 3. The PvP and chat mode lists below are unsorted in the same way.
    addEach<TGameActionSetCombatMode>(
        Table, { { "SetCombatModeBalanced", 2 }, { "SetCombatModeDefensive", 3 }, { "SetCombatModeOffensive", 1 } });
    addEach<TGameActionSetPvPMode>(Table,
        { { "SetPvPModeDove", 0 }, { "SetPvPModeRedFist", 3 }, { "SetPvPModeWhiteHand", 1 },
            { "SetPvPModeYellowHand", 2 } });
    addEach<TGameActionSwitchChatMode>(
        Table, { { "ChatModeTemporaryOn", 2 }, { "ChatModeOff", 0 }, { "ChatModeOn", 1 } });
    addSimple(Table, { { "PressEnterInChat", 63 } });
    addToggleActionBars(Table,
        { { "ToggleActionBar1", actionBarShowBottom1 }, { "ToggleActionBar2", actionBarShowBottom2 },
            { "ToggleActionBar3", actionBarShowBottom3 } });
    // Toggles a group of bars at once and takes a group number instead of an option: 0 for the
    // bottom bars, 1 for the left and 2 for the right ones.
    add(Table, "ToggleBottomActionBars", std::make_shared<TGameActionToggleActionBars>(0));
    addToggleActionBars(Table,
        { { "ToggleLeftActionBar1", actionBarShowLeft1 }, { "ToggleLeftActionBar2", actionBarShowLeft2 },
            { "ToggleLeftActionBar3", actionBarShowLeft3 } });
    add(Table, "ToggleLeftActionBars", std::make_shared<TGameActionToggleActionBars>(1));
    addToggleActionBars(Table,
        { { "ToggleRightActionBar1", actionBarShowRight1 }, { "ToggleRightActionBar2", actionBarShowRight2 },
            { "ToggleRightActionBar3", actionBarShowRight3 } });
    add(Table, "ToggleRightActionBars", std::make_shared<TGameActionToggleActionBars>(2));
    addSimple(Table, { { "ToggleChaseOpponents", 119 }, { "ToggleSecureMode", 120 }, { "ToggleExiaAllowAll", 257 } });
    add(Table, "TakeScreenshot", std::make_shared<TGameActionTakeManualScreenshot>());
    // These numbers do run in list order, from 0 to 6. They are arguments of the social dialog
    // action, not action types, so they may overlap with numbers used in other lists.
    addEach<TGameActionOpenSocialDialog>(Table,
        { { "FriendList", 0 }, { "FriendInvites", 1 }, { "AccountSearch", 2 }, { "Badges", 3 },
            { "FriendsConfiguration", 4 }, { "JoinTeam", 5 }, { "AssembleTeam", 6 } });
    addSimple(Table, { { "OpenExaltationForgeDialog", 284 }, { "ToggleSound", 299 }, { "OpenOwnSkillWheel", 305 } });
    // Walking keys are read by the movement input itself; they are listed so the options know the names.
    for (const char* Walk :
        { "GoNorth", "GoWest", "GoSouth", "GoEast", "GoNorthWest", "GoSouthWest", "GoNorthEast", "GoSouthEast" })
        add(Table, Walk, nullptr);
}

// The table is filled through a pointer to a mutable table; on return it converts to a pointer to
// a const one, so callers can't add or replace entries through it.
std::shared_ptr<const TTable> buildHotkeyActionTable()
{
    auto pTable = std::make_shared<TTable>();
    addFixedEntries(*pTable);
    // Bars and buttons both count from 1. The first arg call fills %1 and the second %2, so bar 2,
    // button 5 becomes TriggerActionButton_2.5 with an action built from 2 and 5.
    for (int ActionBar = 1; ActionBar <= ActionBarCount; ++ActionBar) {
        for (int Button = 1; Button <= ButtonsPerActionBar; ++Button) {
            // Goes straight to the table because add takes a C string, while this name is already
            // a QString.
            pTable->emplace(QStringLiteral("TriggerActionButton_%1.%2").arg(ActionBar).arg(Button),
                std::make_shared<TGameActionActionButtonTriggered>(static_cast<quint8>(ActionBar), Button));
        }
    }
    return pTable;
}

} // namespace

// If the build throws, the static stays uninitialised and the next call tries again. Once a build
// succeeds, later calls return the same table, and threads that arrive during the first build wait
// for it.
std::shared_ptr<const zarno::config::TStaticActionTable> hotkeyActionTable()
{
    // Built on first use rather than before main: the action-bar lookup can throw, and nothing may throw
    // during static initialisation.
    static const std::shared_ptr<const zarno::config::TStaticActionTable> pTable = buildHotkeyActionTable();
    return pTable;
}

} // namespace zarno::input
