/*
 * Holds one row per client option and answers with an option's definition, its stored name or the
 * options of a group. The row order carries all of it: clientOptionDefinition indexes the table
 * with the option's value, and the group table names options by the same numbers, so row n must
 * describe the option with value n. An option inserted in the middle therefore shifts the numbers
 * after it, and the literals in clientOptionGroupTable have to be changed by hand. The name map
 * and the groups are built on first use and stay unchanged from then on.
 */
#include "config/ClientOptionTable.h"

namespace zarno::config {

namespace {

using T = EClientOptionType;

// clang-format off
const std::array<TClientOptionDefinition, ClientOptionCount> Definitions = {{
    {actionBarBottomLocked, "actionBarBottomLocked", T::Bool, 0, 0, 0},
    {actionBarLeftLocked, "actionBarLeftLocked", T::Bool, 0, 0, 0},
    {actionBarRightLocked, "actionBarRightLocked", T::Bool, 0, 0, 0},
    {actionBarShowBottom1, "actionBarShowBottom1", T::Bool, 1, 0, 0},
    {actionBarShowBottom2, "actionBarShowBottom2", T::Bool, 0, 0, 0},
    {actionBarShowBottom3, "actionBarShowBottom3", T::Bool, 0, 0, 0},
    {actionBarsShowBottom, "actionBarsShowBottom", T::Bool, 1, 0, 0},
    {actionBarShowLeft1, "actionBarShowLeft1", T::Bool, 0, 0, 0},
    {actionBarShowLeft2, "actionBarShowLeft2", T::Bool, 0, 0, 0},
    {actionBarShowLeft3, "actionBarShowLeft3", T::Bool, 0, 0, 0},
    {actionBarsShowLeft, "actionBarsShowLeft", T::Bool, 1, 0, 0},
    {actionBarShowRight1, "actionBarShowRight1", T::Bool, 0, 0, 0},
    {actionBarShowRight2, "actionBarShowRight2", T::Bool, 0, 0, 0},
    {actionBarShowRight3, "actionBarShowRight3", T::Bool, 0, 0, 0},
    {actionBarsShowRight, "actionBarsShowRight", T::Bool, 1, 0, 0},
    {actionButtonAllowTooltip, "actionButtonAllowTooltip", T::Bool, 1, 0, 0},
    {actionButtonShowAmount, "actionButtonShowAmount", T::Bool, 1, 0, 0},
    {actionButtonShowCooldownNumbers, "actionButtonShowCooldownNumbers", T::Bool, 1, 0, 0},
    {actionButtonShowGraphicalCooldown, "actionButtonShowGraphicalCooldown", T::Bool, 1, 0, 0},
    {actionButtonShowHotkey, "actionButtonShowHotkey", T::Bool, 1, 0, 0},
    {actionButtonShowSpellParameters, "actionButtonShowSpellParameters", T::Bool, 1, 0, 0},
    {characterSelectionShowHidden, "characterSelectionShowHidden", T::Bool, 1, 0, 0},
    {characterSelectionShowOutfits, "characterSelectionShowOutfits", T::Bool, 1, 0, 0},
    {characterSelectionSortAscendingOrder, "characterSelectionSortAscendingOrder", T::Bool, 1, 0, 0},
    {characterSelectionSortColumn, "characterSelectionSortColumn", T::Int, 1, 0, 2147483647},
    {openNewPrivateMessagesInNewTab, "openNewPrivateMessagesInNewTab", T::Bool, 0, 0, 0},
    {consoleShowJoinLeaveMessages, "consoleShowJoinLeaveMessages", T::Bool, 1, 0, 0},
    {consoleShowEventMessages, "consoleShowEventMessages", T::Bool, 1, 0, 0},
    {consoleShowInfoMessages, "consoleShowInfoMessages", T::Bool, 1, 0, 0},
    {consoleShowLevels, "consoleShowLevels", T::Bool, 1, 0, 0},
    {consoleShowStatusMessagesOfOthers, "consoleShowStatusMessagesOfOthers", T::Bool, 1, 0, 0},
    {consoleShowStatusMessagesOwn, "consoleShowStatusMessagesOwn", T::Bool, 1, 0, 0},
    {consoleShowTimestamps, "consoleShowTimestamps", T::Bool, 1, 0, 0},
    {consoleShowTimestampsSeconds, "consoleShowTimestampsSeconds", T::Bool, 0, 0, 0},
    {controlSchemeIndex, "controlSchemeIndex", T::Int, 2, 0, 2147483647},
    {dragAndDropDefaultActionIsMoveAll, "dragAndDropDefaultActionIsMoveAll", T::Bool, 1, 0, 0},
    {keyboardDelayMs, "keyboardDelayMs", T::Int, 250, 0, 2147483647},
    {lootSchemeIndex, "lootSchemeIndex", T::Int, 0, 0, 2147483647},
    {rotateWithAlt, "rotateWithAlt", T::Bool, 0, 0, 0},
    {rotateWithCtrl, "rotateWithCtrl", T::Bool, 1, 0, 0},
    {rotateWithShift, "rotateWithShift", T::Bool, 0, 0, 0},
    {keyboardDelayUseDefault, "keyboardDelayUseDefault", T::Bool, 1, 0, 0},
    {lightAmbientLevel, "lightAmbientLevel", T::Float, 0.25, 0, 1},
    {lightLevelSeparatorLevel, "lightLevelSeparatorLevel", T::Float, 0.8, 0, 1},
    {lightAttenuationCloudsIndoor, "lightAttenuationCloudsIndoor", T::Float, 0.75, 0, 1},
    {lightEffectsEnabled, "lightEffectsEnabled", T::Bool, 1, 0, 0},
    {gameWindowUpperPaneHeight, "gameWindowUpperPaneHeight", T::Int, 362, 0, 2147483647},
    {gameWindowLowerPaneHeight, "gameWindowLowerPaneHeight", T::Int, 216, 0, 2147483647},
    {gameWindowResizingMode, "gameWindowResizingMode", T::Int, 0, 0, 2147483647},
    {gameWindowScaleOnlyByEvenMultiples, "gameWindowScaleOnlyByEvenMultiples", T::Bool, 0, 0, 0},
    {gameWindowShowBoostedCreatureMessages, "gameWindowShowBoostedCreatureMessages", T::Bool, 1, 0, 0},
    {combatShowFrames, "combatShowFrames", T::Bool, 1, 0, 0},
    {gameWindowShowHotkeyUsageMessages, "gameWindowShowHotkeyUsageMessages", T::Bool, 1, 0, 0},
    {gameWindowShowLootMessages, "gameWindowShowLootMessages", T::Bool, 1, 0, 0},
    {gameWindowShowLootHighlighting, "gameWindowShowLootHighlighting", T::Bool, 1, 0, 0},
    {gameWindowShowMessages, "gameWindowShowMessages", T::Bool, 1, 0, 0},
    {gameWindowShowOfflineTrainingMessages, "gameWindowShowOfflineTrainingMessages", T::Bool, 1, 0, 0},
    {gameWindowShowOthersSpells, "gameWindowShowOthersSpells", T::Bool, 1, 0, 0},
    {gameWindowShowOwnSpells, "gameWindowShowOwnSpells", T::Bool, 1, 0, 0},
    {gameWindowShowPotionMessages, "gameWindowShowPotionMessages", T::Bool, 1, 0, 0},
    {gameWindowShowPrivateMessages, "gameWindowShowPrivateMessages", T::Bool, 1, 0, 0},
    {combatShowPvpFrames, "combatShowPvpFrames", T::Bool, 1, 0, 0},
    {gameWindowShowStoreMessages, "gameWindowShowStoreMessages", T::Bool, 1, 0, 0},
    {gameWindowShowTragetFrame, "gameWindowShowTragetFrame", T::Bool, 1, 0, 0},
    {gameWindowShowTargetHighlight, "gameWindowShowTargetHighlight", T::Bool, 1, 0, 0},
    {gameWindowShowTextualEffects, "gameWindowShowTextualEffects", T::Bool, 1, 0, 0},
    {inspectPlayerAllowAllEnabled, "inspectPlayerAllowAllEnabled", T::Bool, 0, 0, 0},
    {autoChaseEnabled, "autoChaseEnabled", T::Bool, 0, 0, 0},
    {quickLootAllCorpsesOnCoordinateEnabled, "quickLootAllCorpsesOnCoordinateEnabled", T::Bool, 1, 0, 0},
    {storeAskBeforeBuyingProducts, "storeAskBeforeBuyingProducts", T::Bool, 1, 0, 0},
    {stashAskBeforeStowContainerContent, "stashAskBeforeStowContainerContent", T::Bool, 1, 0, 0},
    {quickLogin, "quickLogin", T::Bool, 1, 0, 0},
    {connectionStabilityOptimizationEnabled, "connectionStabilityOptimizationEnabled", T::Bool, 1, 0, 0},
    {showFpsLagIndicator, "showFpsLagIndicator", T::Bool, 0, 0, 0},
    {linkCopyWarningEnabled, "linkCopyWarningEnabled", T::Bool, 1, 0, 0},
    {nextOSWarningTimestamp, "nextOSWarningTimestamp", T::DateTime, 0, 0, 2147483647},
    {antialiasingMode, "antialiasingMode", T::Int, 2, 0, 2147483647},
    {frameRateLimit, "frameRateLimit", T::Int, 60, 10, 200},
    {frameRateLimitEnabled, "frameRateLimitEnabled", T::Bool, 1, 0, 0},
    {rendererIndex, "rendererIndex", T::Int, 0, 0, 2147483647},
    {vSyncEnabled, "vSyncEnabled", T::Bool, 0, 0, 0},
    {creatureHudEnabled, "creatureHudEnabled", T::Bool, 1, 0, 0},
    {creatureShowHealth, "creatureShowHealth", T::Bool, 1, 0, 0},
    {creatureShowMarks, "creatureShowMarks", T::Bool, 1, 0, 0},
    {creatureShowName, "creatureShowName", T::Bool, 1, 0, 0},
    {creatueShowNpcIcon, "creatueShowNpcIcon", T::Bool, 1, 0, 0},
    {playerHudArcDistance, "playerHudArcDistance", T::Float, 0.25, 0, 1},
    {playerHudArcHeight, "playerHudArcHeight", T::Float, 0.35, 0.1, 1},
    {playerHudArcOpacity, "playerHudArcOpacity", T::Float, 1.0, 0.2, 1},
    {playerHudArcWidth, "playerHudArcWidth", T::Int, 10, 0, 2147483647},
    {playerHudEnabled, "playerHudEnabled", T::Bool, 1, 0, 0},
    {playerHudShowArcs, "playerHudShowArcs", T::Bool, 0, 0, 0},
    {playerHudShowBars, "playerHudShowBars", T::Bool, 1, 0, 0},
    {playerShowHealth, "playerShowHealth", T::Bool, 1, 0, 0},
    {playerShowMana, "playerShowMana", T::Bool, 1, 0, 0},
    {playerShowMarks, "playerShowMarks", T::Bool, 1, 0, 0},
    {playerShowName, "playerShowName", T::Bool, 1, 0, 0},
    {statusBarEnabled, "statusBarEnabled", T::Bool, 1, 0, 0},
    {statusPanelEnabled, "statusPanelEnabled", T::Bool, 0, 0, 0},
    {mouseAnimatedCursor, "mouseAnimatedCursor", T::Bool, 1, 0, 0},
    {mouseBigCursor, "mouseBigCursor", T::Bool, 0, 0, 0},
    {colorizeLootStyle, "colorizeLootStyle", T::Int, 1, 0, 2147483647},
    {mouseHighlightTarget, "mouseHighlightTarget", T::Bool, 1, 0, 0},
    {cooldownBarEnabled, "cooldownBarEnabled", T::Bool, 1, 0, 0},
    {showExpireInContainers, "showExpireInContainers", T::Bool, 0, 0, 0},
    {showExpireInInventory, "showExpireInInventory", T::Bool, 1, 0, 0},
    {showExpireWhenUnused, "showExpireWhenUnused", T::Bool, 1, 0, 0},
    {mouseSystemCursor, "mouseSystemCursor", T::Bool, 0, 0, 0},
    {charTradePaymentRemindAgain, "charTradePaymentRemindAgain", T::Int, 0, 0, 2147483647},
    {loginEmailAddress, "loginEmailAddress", T::String, 0, 0, 0},
    {emergencyDialogVersion, "emergencyDialogVersion", T::Int, 0, 0, 2147483647},
    {rememberLoginEmail, "rememberLoginEmail", T::Bool, 0, 0, 0},
    {showEMailAsPlainText, "showEMailAsPlainText", T::Bool, 1, 0, 0},
    {sessionRemainLoggedIn, "sessionRemainLoggedIn", T::Bool, 1, 0, 0},
    {marketShowLockerOnly, "marketShowLockerOnly", T::Bool, 0, 0, 0},
    {optionsShowAdvanced, "optionsShowAdvanced", T::Bool, 0, 0, 0},
    {screenshotsAchievementEnabled, "screenshotsAchievementEnabled", T::Bool, 1, 0, 0},
    {screenshotsAutoScreenshotsEnabled, "screenshotsAutoScreenshotsEnabled", T::Bool, 1, 0, 0},
    {screenshotsBestiaryFullEnabled, "screenshotsBestiaryFullEnabled", T::Bool, 0, 0, 0},
    {screenshotsBestiaryPartlyEnabled, "screenshotsBestiaryPartlyEnabled", T::Bool, 0, 0, 0},
    {screenshotsBossKillEnabled, "screenshotsBossKillEnabled", T::Bool, 0, 0, 0},
    {screenshotsDeathPvEEnabled, "screenshotsDeathPvEEnabled", T::Bool, 1, 0, 0},
    {screenshotsDeathPvPEnabled, "screenshotsDeathPvPEnabled", T::Bool, 1, 0, 0},
    {screenshotsGiftOfLifeEnabled, "screenshotsGiftOfLifeEnabled", T::Bool, 1, 0, 0},
    {screenshotsLevelUpEnabled, "screenshotsLevelUpEnabled", T::Bool, 1, 0, 0},
    {screenshotsLowHitPointsEnabled, "screenshotsLowHitPointsEnabled", T::Bool, 0, 0, 0},
    {screenshotsNewMaxDamageEnabled, "screenshotsNewMaxDamageEnabled", T::Bool, 0, 0, 0},
    {screenshotsNewMaxHealingEnabled, "screenshotsNewMaxHealingEnabled", T::Bool, 0, 0, 0},
    {screnshotsOnlyGameWindow, "screnshotsOnlyGameWindow", T::Bool, 1, 0, 0},
    {screenshotsPlayerKillAssistEnabled, "screenshotsPlayerKillAssistEnabled", T::Bool, 0, 0, 0},
    {screenshotsPlayerKillFullEnabled, "screenshotsPlayerKillFullEnabled", T::Bool, 0, 0, 0},
    {screenshotsPvPAttackEnabled, "screenshotsPvPAttackEnabled", T::Bool, 0, 0, 0},
    {screenshotsRewardChestEnabled, "screenshotsRewardChestEnabled", T::Bool, 0, 0, 0},
    {screenshotsSkillUpEnabled, "screenshotsSkillUpEnabled", T::Bool, 1, 0, 0},
    {screenshotsTrackedLootEnabled, "screenshotsTrackedLootEnabled", T::Bool, 0, 0, 0},
    {screenshotsUseBacklog, "screenshotsUseBacklog", T::Bool, 0, 0, 0},
    {soundAmbienceVolume, "soundAmbienceVolume", T::Int, 100, 0, 2147483647},
    {soundAnthemEnabled, "soundAnthemEnabled", T::Bool, 1, 0, 0},
    {soundBattleCreaturesAttacksEnabled, "soundBattleCreaturesAttacksEnabled", T::Bool, 1, 0, 0},
    {soundBattleCreaturesDeathEnabled, "soundBattleCreaturesDeathEnabled", T::Bool, 1, 0, 0},
    {soundBattleCreaturesNoisesEnabled, "soundBattleCreaturesNoisesEnabled", T::Bool, 1, 0, 0},
    {soundBattleCreaturesVolume, "soundBattleCreaturesVolume", T::Int, 100, 0, 2147483647},
    {soundBattleOthersAttackSpellsEnabled, "soundBattleOthersAttackSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOthersHealingSpellsEnabled, "soundBattleOthersHealingSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOthersSpellsEnabled, "soundBattleOthersSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOthersSupportSpellsEnabled, "soundBattleOthersSupportSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOthersVolume, "soundBattleOthersVolume", T::Int, 100, 0, 2147483647},
    {soundBattleOthersWeaponsEnabled, "soundBattleOthersWeaponsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOwnAttackSpellsEnabled, "soundBattleOwnAttackSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOwnHealingSpellsEnabled, "soundBattleOwnHealingSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOwnSpellsEnabled, "soundBattleOwnSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOwnSupportSpellsEnabled, "soundBattleOwnSupportSpellsEnabled", T::Bool, 1, 0, 0},
    {soundBattleOwnVolume, "soundBattleOwnVolume", T::Int, 100, 0, 2147483647},
    {soundBattleOwnWeaponsEnabled, "soundBattleOwnWeaponsEnabled", T::Bool, 1, 0, 0},
    {ChatEnabled, "ChatEnabled", T::Bool, 1, 0, 0},
    {soundEatingEnabled, "soundEatingEnabled", T::Bool, 1, 0, 0},
    {soundEventsVolume, "soundEventsVolume", T::Int, 100, 0, 2147483647},
    {GlobalMessagesEnabled, "GlobalMessagesEnabled", T::Bool, 1, 0, 0},
    {GuildMessagesEnabled, "GuildMessagesEnabled", T::Bool, 1, 0, 0},
    {soundItemsVolume, "soundItemsVolume", T::Int, 100, 0, 2147483647},
    {soundMasterVolume, "soundMasterVolume", T::Int, 100, 0, 2147483647},
    {soundMasterVolumeOld, "soundMasterVolumeOld", T::Int, 100, 0, 2147483647},
    {soundMoveItemEnabled, "soundMoveItemEnabled", T::Bool, 1, 0, 0},
    {soundMusicVolume, "soundMusicVolume", T::Int, 50, 0, 2147483647},
    {NpcMessageseEnabled, "NpcMessageseEnabled", T::Bool, 1, 0, 0},
    {soundPartyEnabled, "soundPartyEnabled", T::Bool, 1, 0, 0},
    {PartyMessagesEnabled, "PartyMessagesEnabled", T::Bool, 1, 0, 0},
    {PrivateMessagesEnabled, "PrivateMessagesEnabled", T::Bool, 1, 0, 0},
    {PrivateMessagesWithoutTabEnabled, "PrivateMessagesWithoutTabEnabled", T::Bool, 1, 0, 0},
    {RaidMessagesEnabled, "RaidMessagesEnabled", T::Bool, 1, 0, 0},
    {SystemMessagesEnabled, "SystemMessagesEnabled", T::Bool, 1, 0, 0},
    {TeamFinderMessagesEnabled, "TeamFinderMessagesEnabled", T::Bool, 1, 0, 0},
    {soundUiInteractionsEnabled, "soundUiInteractionsEnabled", T::Bool, 1, 0, 0},
    {soundUiVolume, "soundUiVolume", T::Int, 100, 0, 2147483647},
    {soundVipEnabled, "soundVipEnabled", T::Bool, 1, 0, 0},}};
// clang-format on

std::set<EClientOption> range(int First, int Last, std::initializer_list<int> Extra = {})
{
    // Both ends belong to the range: range(81, 96) gives 16 options, from creatureHudEnabled to
    // playerShowName. With First greater than Last the loop does not run and only Extra remains. A
    // number that is in the range and in Extra as well enters the set once.
    std::set<EClientOption> Result;
    for (int Option = First; Option <= Last; ++Option) {
        // The cast checks nothing: a number without a row would still enter the set, and
        // clientOptionDefinition would throw for it later.
        Result.insert(static_cast<EClientOption>(Option));
    }
    // Extra carries a run on after a gap. The sound options use it: their run goes from 136 to 160
    // and continues at 162, which leaves out 161, soundMasterVolumeOld.
    for (int Option : Extra) {
        Result.insert(static_cast<EClientOption>(Option));
    }
    return Result;
}

// Serves the groups whose options do not lie side by side: members({ 51, 61, 63 }) gives
// combatShowFrames, combatShowPvpFrames and gameWindowShowTragetFrame. The order in the list has
// no effect, because std::set sorts its elements by value and is walked in that order.
std::set<EClientOption> members(std::initializer_list<int> Options)
{
    std::set<EClientOption> Result;
    for (int Option : Options) {
        Result.insert(static_cast<EClientOption>(Option));
    }
    return Result;
}

} // namespace

// Returns the table itself by reference, so a caller can walk the rows in option order without a
// copy. The rows are constant and have static lifetime, so pointers to them may be kept.
const std::array<TClientOptionDefinition, ClientOptionCount>& clientOptionDefinitions()
{
    return Definitions;
}

// Finds the row by position, without a search: option 77 yields the frameRateLimit row with 60, 10
// and 200. The option field of the row is not compared with the argument, so a row in the wrong
// place would be returned without an error. The result refers into the constant table and stays
// usable after the call.
const TClientOptionDefinition& clientOptionDefinition(EClientOption Option)
{
    // An EClientOption can carry a number that has no row, since integers are cast to it, as range
    // and members do. The test must come before the access: operator[] of std::array does not
    // check its index, and a negative value cast to size_t would become a huge one. The last
    // accepted value is ClientOptionCount - 1.
    if (Option < 0 || Option >= ClientOptionCount) {
        throw std::out_of_range("invalid client option");
    }
    return Definitions[static_cast<size_t>(Option)];
}

// Maps each option to its jsonName as a QString. The map has no defined order, so code that needs
// the options in a fixed sequence has to walk clientOptionDefinitions instead.
const std::unordered_map<EClientOption, QString>& clientOptionNameTable()
{
    // The lambda runs once, on the first call, and C++ makes other threads that arrive meanwhile
    // wait until the map is complete. Later calls return the same map, so references to its names
    // stay valid as long as the static lives.
    static const std::unordered_map<EClientOption, QString> Names = [] {
        std::unordered_map<EClientOption, QString> Result;
        for (const TClientOptionDefinition& Definition : Definitions) {
            // The key is the option field of the row and not its position, so a misplaced row
            // would still get its right name here, though not its right definition from
            // clientOptionDefinition. emplace keeps the first entry for a key: if two rows had the
            // same option, the second name would be left out. fromLatin1 turns each byte into one
            // character, which suits the plain ASCII names of the table.
            Result.emplace(Definition.option, QString::fromLatin1(Definition.jsonName));
        }
        return Result;
    }();
    return Names;
}

QString clientOptionName(EClientOption Option)
{
    // at throws std::out_of_range for an option that is not in the map, so a bad value fails here
    // as it does in clientOptionDefinition, instead of giving an empty name. Option 0 gives
    // "actionBarBottomLocked", spelled exactly as in its row.
    return clientOptionNameTable().at(Option);
}

// A group's number is the index of its set, counted from 0, so a set inserted in the middle gives
// the later groups other options. Groups may overlap: 101, colorizeLootStyle, is in the sets at 1,
// 12, 13 and 15, and 76, antialiasingMode, in those at 3 and 11. Some options are in no group,
// such as 35 and 36, so a walk over the groups does not reach the whole table.
const std::array<std::set<EClientOption>, ClientOptionGroupCount>& clientOptionGroupTable()
{
    // The numbers are row positions in Definitions, counted from 0: 21 to 24 are the four
    // characterSelection rows, and 38 to 40 the three rotateWith rows. The compiler does not
    // compare them with the option names, so a wrong number shows only in behavior. It does reject
    // more sets than ClientOptionGroupCount, but with fewer it fills the end of the array with
    // empty sets.
    static const std::array<std::set<EClientOption>, ClientOptionGroupCount> Groups = { {
        range(0, 20),
        members({ 25, 26, 27, 28, 30, 31, 50, 52, 53, 55, 56, 57, 58, 59, 60, 62, 65, 101 }),
        members({ 29, 32, 33 }),
        members({ 45, 49, 65, 76 }),
        range(81, 96),
        members({ 51, 61, 63 }),
        members({ 34, 37 }),
        members({ 38, 39, 40 }),
        members({ 128, 135 }),
        members({ 97 }),
        members({ 98 }),
        members({ 46, 47, 48, 76, 103 }),
        members({ 101 }),
        members({ 101, 105, 106 }),
        members({ 21, 22, 23, 24 }),
        members({ 101, 104, 106 }),
        members({ 114 }),
        members({ 99, 100, 107 }),
        range(136, 160, { 162, 163, 164, 165, 166, 167, 168, 169, 170, 171, 172, 173, 174 }),
        members({ 73 }),
    } };
    // The reference leads to the one static array, built on the first call like the name map, so
    // callers share the sets and pay for no copy.
    return Groups;
}

} // namespace zarno::config
