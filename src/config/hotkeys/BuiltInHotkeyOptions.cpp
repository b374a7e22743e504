/*
 * Supplies the hotkey presets that are compiled into the program as JSON text. The first request
 * parses the text, copies the global shortcuts into the four vocation presets and keeps the result
 * in one constant object; later requests are answered from that object. Both public functions take
 * a set name and return by value, so callers can change what they get without touching the shared
 * presets. Key bindings and action bar contents are separate parts of the text: a key can name a
 * button, and the vocation's own mapping says what that button does.
 */
#include "config/hotkeys/BuiltInHotkeyOptions.h"

#include "config/hotkeys/HotkeyOptionsJson.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <stdexcept>

namespace zarno::config {

namespace {

// clang-format off
const char BuiltInHotkeyText[] = R"json(
{"hotkeySets": {
  "GlobalShortcuts": {
   "chatOff": [
    {"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleBattlelist"}},
    {"keysequence": "Ctrl+C", "actionsetting": {"action": "Copy"}},
    {"keysequence": "Alt+D", "actionsetting": {"action": "ShowDefaultChannel"}},
    {"keysequence": "Ctrl+E", "actionsetting": {"action": "CloseCurrentChannel"}},
    {"keysequence": "Ctrl+F", "actionsetting": {"action": "ToggleFullscreen"}},
    {"keysequence": "Ctrl+G", "actionsetting": {"action": "ChangeCharacter"}},
    {"keysequence": "Ctrl+H", "actionsetting": {"action": "ShowLenshelp"}},
    {"keysequence": "Ctrl+I", "actionsetting": {"action": "ShowIgnorelist"}},
    {"keysequence": "Ctrl+J", "actionsetting": {"action": "NextHotkeyPreset"}},
    {"keysequence": "Ctrl+K", "actionsetting": {"action": "ShowOptionsHotkeys"}},
    {"keysequence": "Ctrl+L", "actionsetting": {"action": "Logout"}},
    {"keysequence": "Ctrl+M", "actionsetting": {"action": "ToggleShowServermessagesInCurrentChannel"}},
    {"keysequence": "Ctrl+N", "actionsetting": {"action": "ToggleCreatureHudsVisible"}},
    {"keysequence": "Ctrl+O", "actionsetting": {"action": "OpenChannelList"}},
    {"keysequence": "Ctrl+P", "actionsetting": {"action": "ToggleVipWidget"}},
    {"keysequence": "Ctrl+Q", "actionsetting": {"action": "Logout"}},
    {"keysequence": "Ctrl+R", "actionsetting": {"action": "ToggleMounted"}},
    {"keysequence": "Alt+S", "actionsetting": {"action": "ToggleSkillsWidget"}},
    {"keysequence": "Alt+L", "actionsetting": {"action": "ToggleSpellListWidget"}},
    {"keysequence": "Ctrl+T", "actionsetting": {"action": "OpenHelpChannel"}},
    {"keysequence": "Ctrl+U", "actionsetting": {"action": "ShowQuestlog"}},
    {"keysequence": "Alt+W", "actionsetting": {"action": "ClearOldestMessage"}},
    {"keysequence": "Ctrl+Y", "actionsetting": {"action": "ShowPrey"}},
    {"keysequence": "Ctrl+Z", "actionsetting": {"action": "Bugreport"}},
    {"keysequence": "Esc", "actionsetting": {"action": "StopPlayer"}},
    {"keysequence": "Tab", "actionsetting": {"action": "NextChannel"}},
    {"keysequence": "Space", "actionsetting": {"action": "AttackNextTarget"}},
    {"keysequence": "Ctrl+Space", "actionsetting": {"action": "AttackPreviousTarget"}},
    {"keysequence": "Shift+Backtab", "actionsetting": {"action": "PreviousChannel"}},
    {"keysequence": "Alt+PgUp", "actionsetting": {"action": "MinimapFloorUp"}},
    {"keysequence": "Alt+PgDown", "actionsetting": {"action": "MinimapFloorDown"}},
    {"keysequence": "Alt+Home", "actionsetting": {"action": "MinimapZoomOut"}},
    {"keysequence": "Alt+End", "actionsetting": {"action": "MinimapZoomIn"}},
    {"keysequence": "Alt+Left", "actionsetting": {"action": "MinimapScrollWest"}},
    {"keysequence": "Alt+Right", "actionsetting": {"action": "MinimapScrollEast"}},
    {"keysequence": "Alt+Up", "actionsetting": {"action": "MinimapScrollNorth"}},
    {"keysequence": "Alt+Down", "actionsetting": {"action": "MinimapScrollSouth"}},
    {"keysequence": "Alt+F8", "actionsetting": {"action": "ToggleFPSLagIndicator"}},
    {"keysequence": "Alt+Return", "actionsetting": {"action": "ToggleFullscreen"}},
    {"keysequence": "Return", "actionsetting": {"action": "ChatModeTemporaryOn"}},
    {"keysequence": "Num+Enter", "actionsetting": {"action": "ChatModeTemporaryOn"}},
    {"keysequence": "W", "actionsetting": {"action": "GoNorth"}},
    {"keysequence": "A", "actionsetting": {"action": "GoWest"}},
    {"keysequence": "S", "actionsetting": {"action": "GoSouth"}},
    {"keysequence": "D", "actionsetting": {"action": "GoEast"}},
    {"keysequence": "Q", "actionsetting": {"action": "GoNorthWest"}},
    {"keysequence": "Z", "actionsetting": {"action": "GoSouthWest"}},
    {"keysequence": "E", "actionsetting": {"action": "GoNorthEast"}},
    {"keysequence": "C", "actionsetting": {"action": "GoSouthEast"}},
    {"keysequence": "F1", "actionsetting": {"action": "TriggerActionButton_1.1"}},
    {"keysequence": "F2", "actionsetting": {"action": "TriggerActionButton_1.2"}},
    {"keysequence": "F3", "actionsetting": {"action": "TriggerActionButton_1.3"}},
    {"keysequence": "F4", "actionsetting": {"action": "TriggerActionButton_1.4"}},
    {"keysequence": "F5", "actionsetting": {"action": "TriggerActionButton_1.5"}},
    {"keysequence": "F6", "actionsetting": {"action": "TriggerActionButton_1.6"}},
    {"keysequence": "F7", "actionsetting": {"action": "TriggerActionButton_1.7"}},
    {"keysequence": "F8", "actionsetting": {"action": "TriggerActionButton_1.8"}},
    {"keysequence": "F9", "actionsetting": {"action": "TriggerActionButton_1.9"}},
    {"keysequence": "F10", "actionsetting": {"action": "TriggerActionButton_1.10"}},
    {"keysequence": "F11", "actionsetting": {"action": "TriggerActionButton_1.11"}},
    {"keysequence": "F12", "actionsetting": {"action": "TriggerActionButton_1.12"}}
   ],
   "chatOn": [
    {"keysequence": "Ctrl+A", "actionsetting": {"action": "SelectAll"}},
    {"keysequence": "Ctrl+B", "actionsetting": {"action": "ToggleBattlelist"}},
    {"keysequence": "Ctrl+C", "actionsetting": {"action": "Copy"}},
    {"keysequence": "Alt+D", "actionsetting": {"action": "ShowDefaultChannel"}},
    {"keysequence": "Ctrl+E", "actionsetting": {"action": "CloseCurrentChannel"}},
    {"keysequence": "Ctrl+F", "actionsetting": {"action": "ToggleFullscreen"}},
    {"keysequence": "Ctrl+G", "actionsetting": {"action": "ChangeCharacter"}},
    {"keysequence": "Ctrl+H", "actionsetting": {"action": "ShowLenshelp"}},
    {"keysequence": "Ctrl+I", "actionsetting": {"action": "ShowIgnorelist"}},
    {"keysequence": "Ctrl+J", "actionsetting": {"action": "NextHotkeyPreset"}},
    {"keysequence": "Ctrl+K", "actionsetting": {"action": "ShowOptionsHotkeys"}},
    {"keysequence": "Ctrl+L", "actionsetting": {"action": "Logout"}},
    {"keysequence": "Ctrl+M", "actionsetting": {"action": "ToggleShowServermessagesInCurrentChannel"}},
    {"keysequence": "Ctrl+N", "actionsetting": {"action": "ToggleCreatureHudsVisible"}},
    {"keysequence": "Ctrl+O", "actionsetting": {"action": "OpenChannelList"}},
    {"keysequence": "Ctrl+P", "actionsetting": {"action": "ToggleVipWidget"}},
    {"keysequence": "Ctrl+Q", "actionsetting": {"action": "Logout"}},
    {"keysequence": "Ctrl+R", "actionsetting": {"action": "ToggleMounted"}},
    {"keysequence": "Alt+S", "actionsetting": {"action": "ToggleSkillsWidget"}},
    {"keysequence": "Alt+L", "actionsetting": {"action": "ToggleSpellListWidget"}},
    {"keysequence": "Ctrl+T", "actionsetting": {"action": "OpenHelpChannel"}},
    {"keysequence": "Ctrl+U", "actionsetting": {"action": "ShowQuestlog"}},
    {"keysequence": "Alt+W", "actionsetting": {"action": "ClearOldestMessage"}},
    {"keysequence": "Ctrl+Y", "actionsetting": {"action": "ShowPrey"}},
    {"keysequence": "Ctrl+Z", "actionsetting": {"action": "Bugreport"}},
    {"keysequence": "Esc", "actionsetting": {"action": "StopPlayer"}},
    {"keysequence": "Tab", "actionsetting": {"action": "NextChannel"}},
    {"keysequence": "Shift+Backtab", "actionsetting": {"action": "PreviousChannel"}},
    {"keysequence": "Alt+PgUp", "actionsetting": {"action": "MinimapFloorUp"}},
    {"keysequence": "Alt+PgDown", "actionsetting": {"action": "MinimapFloorDown"}},
    {"keysequence": "Alt+Home", "actionsetting": {"action": "MinimapZoomOut"}},
    {"keysequence": "Alt+End", "actionsetting": {"action": "MinimapZoomIn"}},
    {"keysequence": "Alt+Left", "actionsetting": {"action": "MinimapScrollWest"}},
    {"keysequence": "Alt+Right", "actionsetting": {"action": "MinimapScrollEast"}},
    {"keysequence": "Alt+Up", "actionsetting": {"action": "MinimapScrollNorth"}},
    {"keysequence": "Alt+Down", "actionsetting": {"action": "MinimapScrollSouth"}},
    {"keysequence": "Alt+F8", "actionsetting": {"action": "ToggleFPSLagIndicator"}},
    {"keysequence": "Alt+Return", "actionsetting": {"action": "ToggleFullscreen"}},
    {"keysequence": "Return", "actionsetting": {"action": "PressEnterInChat"}},
    {"keysequence": "Num+Enter", "actionsetting": {"action": "PressEnterInChat"}},
    {"keysequence": "F1", "actionsetting": {"action": "TriggerActionButton_1.1"}},
    {"keysequence": "F2", "actionsetting": {"action": "TriggerActionButton_1.2"}},
    {"keysequence": "F3", "actionsetting": {"action": "TriggerActionButton_1.3"}},
    {"keysequence": "F4", "actionsetting": {"action": "TriggerActionButton_1.4"}},
    {"keysequence": "F5", "actionsetting": {"action": "TriggerActionButton_1.5"}},
    {"keysequence": "F6", "actionsetting": {"action": "TriggerActionButton_1.6"}},
    {"keysequence": "F7", "actionsetting": {"action": "TriggerActionButton_1.7"}},
    {"keysequence": "F8", "actionsetting": {"action": "TriggerActionButton_1.8"}},
    {"keysequence": "F9", "actionsetting": {"action": "TriggerActionButton_1.9"}},
    {"keysequence": "F10", "actionsetting": {"action": "TriggerActionButton_1.10"}},
    {"keysequence": "F11", "actionsetting": {"action": "TriggerActionButton_1.11"}},
    {"keysequence": "F12", "actionsetting": {"action": "TriggerActionButton_1.12"}}
   ]
  },
  "Knight": {
   "chatOff": [],
   "chatOn": [],
   "actionBarOptions": {"firstVisibleButtons": {}, "mappings": [
    {"actionBar": 1, "actionButton": 1, "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 2, "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 3, "actionsetting": {"chatText": "exura infir ico", "sendAutomatically": true}},
    {"actionBar": 1, "actionButton": 4, "actionsetting": {"chatText": "exori min infir", "sendAutomatically": true}}
   ]}
  },
  "Paladin": {
   "chatOff": [],
   "chatOn": [],
   "actionBarOptions": {"firstVisibleButtons": {}, "mappings": [
    {"actionBar": 1, "actionButton": 1, "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 2, "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 3, "actionsetting": {"chatText": "exura infir", "sendAutomatically": true}},
    {"actionBar": 1, "actionButton": 4, "actionsetting": {"chatText": "exori san infir", "sendAutomatically": true}}
   ]}
  },
  "Druid": {
   "chatOff": [],
   "chatOn": [],
   "actionBarOptions": {"firstVisibleButtons": {}, "mappings": [
    {"actionBar": 1, "actionButton": 1, "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 2, "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 3, "actionsetting": {"chatText": "exura infir", "sendAutomatically": true}},
    {"actionBar": 1, "actionButton": 4, "actionsetting": {"chatText": "exori infir tera", "sendAutomatically": true}},
    {"actionBar": 1, "actionButton": 5, "actionsetting": {"chatText": "exevo infir frigo hur", "sendAutomatically": true}}
   ]}
  },
  "Sorcerer": {
   "chatOff": [],
   "chatOn": [],
   "actionBarOptions": {"firstVisibleButtons": {}, "mappings": [
    {"actionBar": 1, "actionButton": 1, "actionsetting": {"useObject": 7876, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 2, "actionsetting": {"useObject": 268, "useType": "UseOnYourself"}},
    {"actionBar": 1, "actionButton": 3, "actionsetting": {"chatText": "exura infir", "sendAutomatically": true}},
    {"actionBar": 1, "actionButton": 4, "actionsetting": {"chatText": "exori infir vis", "sendAutomatically": true}},
    {"actionBar": 1, "actionButton": 5, "actionsetting": {"chatText": "exevo infir flam hur", "sendAutomatically": true}}
   ]}
  }
}})json";
// clang-format on

THotkeyOptions parseBuiltInHotkeyOptions()
{
    // The text holds five sets. GlobalShortcuts has the key bindings, one list for chat mode off
    // and one for chat mode on; the vocation sets have empty lists and only fill the first buttons
    // of action bar 1. The two global lists differ on purpose-bound keys: W, A, S, D and the other
    // plain letters move the character in the chatOff list and are absent from chatOn, while
    // Return is ChatModeTemporaryOn in the first and PressEnterInChat in the second. A shortcut
    // meant for both modes must be entered in both lists.
    QJsonParseError Error;
    // QByteArray takes the text up to its terminating zero. The line break with which the raw
    // string begins is plain white space to the JSON parser.
    const QJsonDocument Document = QJsonDocument::fromJson(QByteArray(BuiltInHotkeyText), &Error);
    // The second test covers text that is well-formed JSON but has an array at the top; object()
    // would then return an empty object and the presets would be lost without a sign.
    if (Error.error != QJsonParseError::NoError || !Document.isObject()) {
        // The text is part of the program, so a failure here means an editing mistake in it and
        // not bad user input. That is why it throws and does not fall back to empty presets.
        throw std::runtime_error("Json parse error for global shortcuts");
    }
    // At this point the vocation presets have their action bar mappings but, as their lists in the
    // text are empty, no keys. The loops below must run before the options are handed out, or F1
    // to F12 would be bound in GlobalShortcuts alone.
    THotkeyOptions Options = hotkeyOptionsFromJson(Document.object());

    // The vocation presets carry the global shortcuts too; a global binding replaces the preset's own binding
    // of the same key.
    const auto GlobalBindings = Options.hotkeySetBindings(QStringLiteral("GlobalShortcuts"));
    // These names must match the set names in the text. A further vocation has to be added in both
    // places: one that is only in the text would keep its empty lists and get no global shortcuts.
    // The order of the names does not matter, since each preset is filled independently of the
    // others.
    for (const char* Preset : { "Knight", "Paladin", "Sorcerer", "Druid" }) {
        const QString SetName = QString::fromLatin1(Preset);
        // GlobalBindings is a copy, because plain auto drops a reference, so changing Options
        // inside the loops cannot disturb the lists being walked. The map has at most two entries,
        // one for each chat mode.
        for (const auto& [ChatModeOn, List] : GlobalBindings) {
            for (const THotkeyBinding& Binding : List) {
                // The chat mode is passed along to keep the two lists apart; without it, W for
                // GoNorth would also take effect while chat mode is on. Traced for F3: the binding
                // TriggerActionButton_1.3 is copied alike into every vocation preset, and button 3
                // of bar 1 is mapped to "exura infir ico" in the Knight set but to "exura infir"
                // in the other three. One shared key thus gives each vocation its own spell.
                Options.setKeyBinding(SetName, ChatModeOn, Binding.keySequence, Binding.actionSetting);
            }
        }
    }
    // GlobalShortcuts stays in the result as a set of its own beside the four filled presets, so
    // it can still be requested by name.
    return Options;
}

// The single access point to the parsed presets. Both public functions go through it, so they see
// the same merged state whichever is called first.
const THotkeyOptions& builtInOptions()
{
    // Initialised once, on the first call, and C++ makes concurrent first callers wait for it. If
    // parsing throws, the object counts as not initialised: the exception reaches the caller, and
    // the next call parses again. Building it on demand also keeps the parsing, and a possible
    // exception, out of program start-up, where nothing could catch it.
    static const THotkeyOptions Options = parseBuiltInHotkeyOptions();
    return Options;
}

} // namespace

// Gives a whole set, action bar mappings included, whereas globalShortcutsBindings() gives the key
// bindings alone. For a vocation name the set already contains the global shortcuts, so a caller
// need not merge them again. The first call does the parsing and can throw std::runtime_error.
THotkeySet builtInHotkeyOptions(const QString& SetName)
{
    return builtInOptions().hotkeySet(SetName);
}

// Not limited to the GlobalShortcuts set: the name passed in decides, and "Knight" gives the
// bindings of the Knight preset after the merge. The map's key is the chat mode, false for off and
// true for on. Like builtInHotkeyOptions(), it can throw if it is the call that triggers the
// parsing.
std::map<bool, THotkeyBindingList> globalShortcutsBindings(const QString& SetName)
{
    return builtInOptions().hotkeySetBindings(SetName);
}

} // namespace zarno::config
