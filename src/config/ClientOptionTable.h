#pragma once

#include "config/EClientOption.h"

#include <QString>

#include <array>
#include <set>
#include <unordered_map>

namespace zarno::config {

enum class EClientOptionType { Bool, Int, Float, String, DateTime };

// One row of the option table. The read limits are applied only while clientoptions.json is read;
// setters store whatever they are given.
struct TClientOptionDefinition
{
    EClientOption option;
    const char* jsonName;
    EClientOptionType type;
    double defaultValue; // bools as 0 or 1; unused for strings and date-times
    double readMinimum; // both 0 when the option has no read limits (bools, strings)
    double readMaximum;
};

// The deferred group signals of TClientOptions, in the order of their timers.
enum class EClientOptionGroup {
    ActionBars,
    ChatProtocolMessageHandler,
    ChatChannelController,
    MapWindowController,
    CreatureHUDRenderProvider,
    CreatureMarks,
    ControlOrLootScheme,
    RotateKey,
    ScreenshotManger,
    StatusBarEnabled,
    StatusPanelEnabled,
    GameWindowController,
    ItemTrackingStorage,
    ContainerStorageController,
    CharacterSelectionController,
    AppearanceTypeListModel,
    Market,
    MouseCursorController,
    Sound,
    FpsLagIndicator,
};
constexpr int ClientOptionGroupCount = 20;

// The sound options ("soundAmbienceVolume" to "soundVipEnabled") survive a reset that keeps sound options.
constexpr int FirstSoundOption = soundAmbienceVolume;
constexpr int LastSoundOption = soundVipEnabled;

const std::array<TClientOptionDefinition, ClientOptionCount>& clientOptionDefinitions();

// Throws std::out_of_range for a value outside 0 to 174.
const TClientOptionDefinition& clientOptionDefinition(EClientOption Option);

const std::unordered_map<EClientOption, QString>& clientOptionNameTable();
QString clientOptionName(EClientOption Option);

const std::array<std::set<EClientOption>, ClientOptionGroupCount>& clientOptionGroupTable();

} // namespace zarno::config
