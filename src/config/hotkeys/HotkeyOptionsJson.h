#pragma once

#include "config/hotkeys/THotkeyOptions.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace shared {
class TJsonTextWriter;
}

namespace zarno::config {

// The longest chat text a hotkey may carry (UTF-16 code units).
constexpr int MaximumHotkeyChatTextLength = 255;
// What a file may hold, far above anything set up by hand: every set read is completed with the global
// shortcuts, so a damaged file with thousands of sets would otherwise fill memory and the next save. The rest
// is dropped with a warning; the current set is read first so that it is never the one dropped.
constexpr int MaximumHotkeySets = 100;
// Per chat mode of a set, and for the action-bar mappings of a set.
constexpr int MaximumHotkeyBindingsPerList = 1000;

// The "hotkeyOptions" object of clientoptions.json. Malformed members are skipped or defaulted; a binding or
// mapping whose chat text is too long is skipped with a warning that names it, so one bad hotkey never costs
// the user the rest of the options.
QJsonObject hotkeyOptionsToJson(const THotkeyOptions& Options);
// The same object written as text, member for member in the order Qt sorts them: the same bytes as
// hotkeyOptionsToJson's object written by QJsonDocument, without building it.
void writeHotkeyOptionsJson(::shared::TJsonTextWriter& Writer, const THotkeyOptions& Options);
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& Object);

QJsonObject hotkeySetToJson(const THotkeySet& Set);
QJsonObject hotkeyBindingsToJson(const std::map<bool, THotkeyBindingList>& Bindings);

// {"mappings": [...]} and the reader of the "mappings" array.
QJsonObject actionBarMappingsToJson(const TActionBarHotkeyMappings& Mappings);
TActionBarHotkeyMappings actionBarMappingsFromJson(const QJsonArray& Mappings);

QJsonObject hotkeyActionSettingToJson(const TZarnoHotkeyActionSetting& Setting);
// Throws std::runtime_error "Hotkey chat text is too long." for a chat text over the limit.
TZarnoHotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& Object);

// The members of an action setting object as a reader found them: which keys it holds, and each value where it has
// the expected type (an empty text or 0 where not), so that the JSON and the text reader share one meaning.
struct THotkeyActionSettingMembers
{
    bool hasChatText = false;
    bool hasAction = false;
    bool hasUseObject = false;
    bool hasLiquidType = false;
    bool hasUpgradeTier = false;
    bool hasUseEquipSmartMode = false;
    bool hasPassiveAbility = false;
    QString chatText;
    std::optional<bool> sendAutomatically;
    QString action;
    int useObject = 0;
    QString useType;
    int liquidType = 0;
    int upgradeTier = 0;
    std::optional<bool> useEquipSmartMode;
    int passiveAbility = 0;
};
// Throws like hotkeyActionSettingFromJson.
TZarnoHotkeyActionSetting hotkeyActionSettingFromMembers(const THotkeyActionSettingMembers& Members);

// Logs that a list of a set holds more than MaximumHotkeyBindingsPerList entries.
void warnAboutDroppedHotkeyEntries(const char* What, const QString& SetName, int Count);
// The set names to read, given in Qt's key order: the current one first, then the others, up to MaximumHotkeySets.
QStringList boundedHotkeySetNames(QStringList Names, const QString& CurrentName);

} // namespace zarno::config
