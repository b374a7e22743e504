/*
 * Answers from one table whether a number is a message mode, which colours it has in the console
 * and over the map, and how loudly it is spoken. Conversions and lookups search the same rows, so
 * a number is a mode exactly when it has a row. A missing row and an empty column both end in a
 * std::runtime_error, so callers never receive a default.
 */
#include "protocol/types/EChatmessageMode.h"

#include <QColor>
#include <QString>

#include <array>
#include <optional>
#include <stdexcept>

namespace zarno::chat {

namespace {

// The rows below are filled by position. The two colours share a type, so swapping them compiles
// without complaint.
struct TChatmessageModeRow
{
    quint8 mode;
    std::optional<QRgb> chatColor;
    std::optional<QRgb> overlayColor;
    std::optional<ESpeechVolume> volume;
};

// Plain RRGGBB values without alpha bits; the QColor constructor used below ignores alpha and
// makes them opaque.
constexpr QRgb ModeSpoken = 0xF0F000;
constexpr QRgb ModeIncoming = 0x60F8F8;
constexpr QRgb ModeOutgoing = 0xA0A0FF;
constexpr QRgb ModeGreen = 0x00F000;
constexpr QRgb ModeHighlight = 0xF0B400;
constexpr QRgb ModeRed = 0xF86060;
constexpr QRgb ModeLight = 0xF0F0F0;
constexpr QRgb ModeBark = 0xFF6600;
// std::nullopt converts to either optional type, so one name fills the colour and the volume
// columns.
constexpr std::nullopt_t ModeNone = std::nullopt;

// Every mode with its console colour, its on-map colour and its speech volume; no value where a mode never shows
// there or is not spoken.
const std::array<TChatmessageModeRow, 51>& chatmessageModeRows()
{
    // Built on the first call and kept until the program ends, so pointers to rows stay valid. The
    // array size must follow the rows: one too many does not compile, one too few leaves a zeroed
    // row at the end.
    static const std::array<TChatmessageModeRow, 51> Rows { {
        { 0, ModeNone, ModeNone, ModeNone },
        { 1, ModeSpoken, ModeSpoken, ESpeechVolume::NORMAL },
        { 2, ModeSpoken, ModeSpoken, ESpeechVolume::WHISPER },
        { 3, ModeSpoken, ModeSpoken, ESpeechVolume::YELL },
        { 4, ModeIncoming, ModeIncoming, ModeNone },
        { 5, ModeOutgoing, ModeNone, ModeNone },
        { 6, ModeGreen, ModeNone, ModeNone },
        { 7, ModeSpoken, ModeNone, ModeNone },
        { 8, ModeHighlight, ModeNone, ModeNone },
        { 9, ModeSpoken, ModeSpoken, ESpeechVolume::SPELL },
        { 10, ModeIncoming, ModeIncoming, ModeNone },
        { 11, ModeIncoming, ModeIncoming, ModeNone },
        { 12, ModeOutgoing, ModeNone, ModeNone },
        { 13, ModeRed, ModeRed, ModeNone },
        { 14, ModeRed, ModeNone, ModeNone },
        { 15, ModeRed, ModeRed, ModeNone },
        { 16, ModeOutgoing, ModeNone, ModeNone },
        { 17, ModeLight, ModeLight, ModeNone },
        { 18, ModeRed, ModeRed, ModeNone },
        { 19, ModeLight, ModeLight, ModeNone },
        { 20, ModeRed, ModeRed, ModeNone },
        { 21, ModeNone, ModeLight, ModeNone },
        { 22, ModeGreen, ModeGreen, ModeNone },
        { 23, ModeLight, ModeNone, ModeNone },
        { 24, ModeLight, ModeNone, ModeNone },
        { 25, ModeLight, ModeNone, ModeNone },
        { 26, ModeLight, ModeNone, ModeNone },
        { 27, ModeLight, ModeNone, ModeNone },
        { 28, ModeLight, ModeNone, ModeNone },
        { 29, ModeLight, ModeNone, ModeNone },
        { 30, ModeLight, ModeLight, ModeNone },
        { 31, ModeGreen, ModeGreen, ModeNone },
        { 32, ModeGreen, ModeGreen, ModeNone },
        { 33, ModeLight, ModeNone, ModeNone },
        { 34, ModeGreen, ModeGreen, ModeNone },
        { 35, ModeLight, ModeNone, ModeNone },
        { 36, ModeNone, ModeBark, ESpeechVolume::BARK },
        { 37, ModeNone, ModeBark, ESpeechVolume::BARK },
        { 38, ModeLight, ModeLight, ModeNone },
        { 39, ModeGreen, ModeGreen, ModeNone },
        { 40, ModeNone, ModeNone, ModeNone },
        { 42, ModeNone, ModeNone, ModeNone },
        { 43, ModeLight, ModeNone, ModeNone },
        { 44, ModeLight, ModeLight, ModeNone },
        { 48, ModeLight, ModeNone, ModeNone },
        { 49, ModeLight, ModeLight, ModeNone },
        { 50, ModeLight, ModeLight, ModeNone },
        { 51, ModeLight, ModeLight, ModeNone },
        { 52, ModeNone, ModeBark, ESpeechVolume::BARK },
        { 53, ModeBark, ModeBark, ESpeechVolume::BARK },
        { 54, ModeNone, ModeLight, ModeNone },
    } };
    return Rows;
}

// Searches by number because the modes have gaps and cannot serve as an index: mode 42 sits at
// index 41, mode 48 at index 44. Returns null when no row matches.
const TChatmessageModeRow* chatmessageModeRow(quint32 Mode)
{
    for (const auto& Row : chatmessageModeRows()) {
        // The row's mode is widened for the comparison, so 256 does not pass for 0.
        if (Row.mode == Mode) {
            return &Row;
        }
    }
    return nullptr;
}

// Never returning is what lets the lookups below dereference their row right after the check. The
// format needs a %1 for the number.
[[noreturn]] void refuseChatmessageMode(const char* pFormat, quint32 Mode)
{
    throw std::runtime_error(QString::fromLatin1(pFormat).arg(Mode).toStdString());
}

} // namespace

EChatmessageMode toChatmessageMode(quint32 ProtocolMode)
{
    // Checked on all 32 bits before the narrowing cast: 300 is refused here, while the cast alone
    // would make it 44, a real mode.
    if (!chatmessageModeRow(ProtocolMode)) {
        refuseChatmessageMode("EChatmessageMode %1 couldn't be converted", ProtocolMode);
    }
    return static_cast<EChatmessageMode>(ProtocolMode);
}

quint32 fromChatmessageMode(EChatmessageMode Mode)
{
    const auto Value = static_cast<quint32>(Mode);
    // An enum variable can hold a number without a row, such as 41 from a cast, so this direction
    // checks too.
    if (!chatmessageModeRow(Value)) {
        refuseChatmessageMode("EChatmessageMode %1 couldn't be converted", Value);
    }
    return Value;
}

QColor chatMessageModeColor(EChatmessageMode Mode)
{
    const auto* pRow = chatmessageModeRow(static_cast<quint32>(Mode));
    // Being a mode is not enough: 21 converts without error but has no console colour and throws
    // here.
    if (!pRow || !pRow->chatColor) {
        refuseChatmessageMode("No chat channel color selected for EChatmessageMode %1!", static_cast<quint32>(Mode));
    }
    return QColor(*pRow->chatColor);
}

QColor textOverlayColorOfMode(EChatmessageMode Mode)
{
    const auto* pRow = chatmessageModeRow(static_cast<quint32>(Mode));
    if (!pRow || !pRow->overlayColor) {
        refuseChatmessageMode("No text overlay color selected for EChatmessageMode %1!", static_cast<quint32>(Mode));
    }
    return QColor(*pRow->overlayColor);
}

ESpeechVolume speechVolumeOfMode(EChatmessageMode Mode)
{
    const auto* pRow = chatmessageModeRow(static_cast<quint32>(Mode));
    // The test is for presence, not value: WHISPER is 0, yet mode 2 passes.
    if (!pRow || !pRow->volume) {
        refuseChatmessageMode("EChatmessageMode %1 has no speech volume!", static_cast<quint32>(Mode));
    }
    return *pRow->volume;
}

} // namespace zarno::chat
