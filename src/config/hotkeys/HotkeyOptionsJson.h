#pragma once

#include "config/hotkeys/THotkeyOptions.h"

#include <QJsonArray>
#include <QJsonObject>

namespace zarno::config {

// The longest chat text a hotkey may carry (UTF-16 code units).
constexpr int MaximumHotkeyChatTextLength = 255;

// The "hotkeyOptions" object of clientoptions.json. Malformed members are skipped or defaulted; a binding or
// mapping whose chat text is too long is skipped with a warning that names it, so one bad hotkey never costs
// the user the rest of the options.
QJsonObject hotkeyOptionsToJson(const THotkeyOptions& Options);
THotkeyOptions hotkeyOptionsFromJson(const QJsonObject& Object);

QJsonObject hotkeySetToJson(const THotkeySet& Set);
QJsonObject hotkeyBindingsToJson(const std::map<bool, THotkeyBindingList>& Bindings);

// {"mappings": [...]} and the reader of the "mappings" array.
QJsonObject actionBarMappingsToJson(const TActionBarHotkeyMappings& Mappings);
TActionBarHotkeyMappings actionBarMappingsFromJson(const QJsonArray& Mappings);

QJsonObject hotkeyActionSettingToJson(const TZarnoHotkeyActionSetting& Setting);
// Throws std::runtime_error "Hotkey chat text is too long." for a chat text over the limit.
TZarnoHotkeyActionSetting hotkeyActionSettingFromJson(const QJsonObject& Object);

} // namespace zarno::config
