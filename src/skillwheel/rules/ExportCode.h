#pragma once

#include "skillwheel/rules/TSkillWheel.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace skillwheel {

constexpr std::size_t WheelDataSize = 48;
using TWheelData = std::array<uint8_t, WheelDataSize>;

// Vocation letter, "0", then the URL-safe base64 of the raw-deflated 48-byte wheel data without trailing ".".
std::string createExportCode(const TSkillWheel& Wheel);
// Reads the current and the legacy 50-character form. Pasted codes are untrusted: every malformed text gives an
// empty result; only an internal zlib failure throws std::runtime_error. The wheel is not checked against the
// rules (callers use isValid).
std::optional<TSkillWheel> parseExportCode(const char* Text, std::size_t Length);
std::optional<TSkillWheel> parseExportCode(const std::string& Text);
// Throws std::invalid_argument for a wrong length or prefix, std::runtime_error for a bad character.
TSkillWheel parseLegacyExportCode(const std::string& Text);

TWheelData serializeWheelData(const TSkillWheel& Wheel);
TSkillWheel deserializeWheelData(int32_t Vocation, const TWheelData& Data);

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& Data);
// Exactly 48 inflated bytes, or nothing for data that is shorter, longer, truncated, corrupt or followed by more.
std::optional<TWheelData> zlibDecompress(const std::vector<uint8_t>& Data);

std::string base64UrlEncode(const std::vector<uint8_t>& Data);
std::optional<std::vector<uint8_t>> base64Decode(const std::string& Text);
uint8_t base64CharValue(char Character);

} // namespace skillwheel
