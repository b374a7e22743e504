/*
 * Turns a skill wheel into a short text code and back. Writing lays out 48 bytes, 36 for the tiles
 * and three for each quarter's gem, compresses them, encodes them as URL-safe base64 and puts the
 * vocation letter and a 0 in front. Reading undoes these steps in reverse, or takes the
 * uncompressed legacy form when the text starts with its initials. Text that cannot be read gives
 * parseExportCode's caller an empty result, while internal zlib failures leave as exceptions.
 */
#include "skillwheel/rules/ExportCode.h"

#include <zlib.h>

#include <stdexcept>

namespace skillwheel {

namespace {

// A character's position is its six-bit value, so this order must stay the inverse of
// base64CharValue.
constexpr char ExportAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr char ExportPadding = '.';
// Marks an absent modifier; it lies above both highest values and so cannot be mistaken for a real
// one.
constexpr uint8_t NoModifier = 255;
constexpr int32_t HighestBasicModifier = 48;
constexpr int32_t HighestSupremeModifier = 75;
// The index is the vocation number, for writing and reading alike, and parseLegacyExportCode
// numbers its initials the same way.
constexpr std::array<char, 4> VocationLetters{ 'K', 'P', 'S', 'D' };

std::string zlibErrorText(const char* What, int Code, const z_stream& Stream)
{
    return std::string(What) + " (" + std::to_string(Code) + "): " + (Stream.msg != nullptr ? Stream.msg : "");
}

bool isPadding(char Character)
{
    return Character == '=' || Character == '.';
}

// Decodes whole groups of four; throws std::runtime_error for a character outside the alphabet, for padding in
// the first two places and for a third place padded while the fourth is not.
std::vector<uint8_t> decodeGroups(const std::string& Text)
{
    std::vector<uint8_t> Bytes;
    Bytes.reserve(Text.size() / 4 * 3);
    // Leftover characters would be ignored, so both callers make sure the length is divisible by
    // four. A group yields one to three bytes: TWFu has the values 19, 22, 5 and 46 and gives 77,
    // 97 and 110.
    for (std::size_t Group = 0; Group + 4 <= Text.size(); Group += 4) {
        const uint32_t First = base64CharValue(Text[Group]);
        const uint32_t Second = base64CharValue(Text[Group + 1]);
        Bytes.push_back(static_cast<uint8_t>((First << 2) | (Second >> 4)));
        const char Third = Text[Group + 2];
        const char Fourth = Text[Group + 3];
        if (isPadding(Third)) {
            if (!isPadding(Fourth)) {
                throw std::runtime_error("Input is not valid base64-encoded data.");
            }
            continue;
        }
        const uint32_t ThirdValue = base64CharValue(Third);
        Bytes.push_back(static_cast<uint8_t>(((Second & 0x0F) << 4) | (ThirdValue >> 2)));
        if (!isPadding(Fourth)) {
            Bytes.push_back(static_cast<uint8_t>(((ThirdValue & 0x03) << 6) | base64CharValue(Fourth)));
        }
    }
    return Bytes;
}

std::optional<int32_t> vocationOfLetter(char Letter)
{
    for (std::size_t Vocation = 0; Vocation < VocationLetters.size(); ++Vocation) {
        if (VocationLetters[Vocation] == Letter) {
            return static_cast<int32_t>(Vocation);
        }
    }
    return std::nullopt;
}

// Fills exactly three bytes. Their position implies the quarter; the gem's id and lock are not
// written, so a code cannot restore them.
void writeGem(const TSkillWheel& Wheel, int32_t Quarter, uint8_t* Bytes)
{
    const auto Gem = Wheel.gems().getSlot(Quarter);
    if (!Gem) {
        Bytes[0] = Bytes[1] = Bytes[2] = NoModifier;
        return;
    }
    Bytes[0] = static_cast<uint8_t>(Gem->firstBasicModifier);
    Bytes[1] = Gem->secondBasicModifier ? static_cast<uint8_t>(*Gem->secondBasicModifier) : NoModifier;
    Bytes[2] = Gem->supremeModifier ? static_cast<uint8_t>(*Gem->supremeModifier) : NoModifier;
}

// Returns nothing both for an empty slot and for bytes that break a rule, so one bad gem is left
// out without rejecting the whole code. The highest values, 48 and 75, are still accepted.
std::optional<gems::TInventoryGem> readGem(int32_t Quarter, const uint8_t* Bytes)
{
    const uint8_t First = Bytes[0];
    const uint8_t Second = Bytes[1];
    const uint8_t Supreme = Bytes[2];
    if (First == NoModifier || First > HighestBasicModifier) {
        return std::nullopt;
    }
    if (Second != NoModifier && Second > HighestBasicModifier) {
        return std::nullopt;
    }
    if (Supreme != NoModifier && Supreme > HighestSupremeModifier) {
        return std::nullopt;
    }
    // A supreme modifier needs a second basic one: 5, 255, 255 is a gem, 5, 255, 10 is not.
    if (Supreme != NoModifier && Second == NoModifier) {
        return std::nullopt;
    }
    gems::TInventoryGem Gem;
    Gem.gemId = static_cast<uint8_t>(Quarter);
    Gem.isLocked = false;
    Gem.affinity = Quarter;
    Gem.firstBasicModifier = First;
    if (Second != NoModifier) {
        Gem.secondBasicModifier = Second;
    }
    if (Supreme != NoModifier) {
        Gem.supremeModifier = Supreme;
    }
    return Gem;
}

} // namespace

// Takes the standard and the URL-safe characters for 62 and 63, so codes in either alphabet
// decode. Padding and line breaks throw like other foreign characters, so callers deal with them
// first.
uint8_t base64CharValue(char Character)
{
    if (Character >= 'A' && Character <= 'Z') {
        return static_cast<uint8_t>(Character - 'A');
    }
    if (Character >= 'a' && Character <= 'z') {
        return static_cast<uint8_t>(Character - 'a' + 26);
    }
    if (Character >= '0' && Character <= '9') {
        return static_cast<uint8_t>(Character - '0' + 52);
    }
    if (Character == '+' || Character == '-') {
        return 62;
    }
    if (Character == '/' || Character == '_') {
        return 63;
    }
    throw std::runtime_error("Input is not valid base64-encoded data.");
}

std::string base64UrlEncode(const std::vector<uint8_t>& Data)
{
    std::string Text;
    Text.reserve((Data.size() + 2) / 3 * 4);
    for (std::size_t Index = 0; Index < Data.size(); Index += 3) {
        const std::size_t Remaining = Data.size() - Index;
        // Missing bytes count as zero bits and their characters become padding. The single byte 77
        // gives the indexes 19 and 16, so TQ and two dots.
        const uint32_t Chunk = (static_cast<uint32_t>(Data[Index]) << 16)
            | (Remaining > 1 ? static_cast<uint32_t>(Data[Index + 1]) << 8 : 0)
            | (Remaining > 2 ? static_cast<uint32_t>(Data[Index + 2]) : 0);
        Text.push_back(ExportAlphabet[(Chunk >> 18) & 0x3F]);
        Text.push_back(ExportAlphabet[(Chunk >> 12) & 0x3F]);
        Text.push_back(Remaining > 1 ? ExportAlphabet[(Chunk >> 6) & 0x3F] : ExportPadding);
        Text.push_back(Remaining > 2 ? ExportAlphabet[Chunk & 0x3F] : ExportPadding);
    }
    return Text;
}

// Restores the padding that createExportCode strips. A length one above a multiple of four gets
// three dots, which puts padding in a second place and so gives no result.
std::optional<std::vector<uint8_t>> base64Decode(const std::string& Text)
{
    std::string Padded = Text;
    while (Padded.size() % 4 != 0) {
        Padded.push_back(ExportPadding);
    }
    try {
        return decodeGroups(Padded);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

std::vector<uint8_t> zlibCompress(const std::vector<uint8_t>& Data)
{
    z_stream Stream{};
    // Negative window bits select raw deflate, without zlib header or checksum; zlibDecompress
    // must pass the same -15.
    int Result = deflateInit2(&Stream, 9, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY);
    if (Result == Z_MEM_ERROR) {
        throw std::runtime_error("not enough memory for init");
    }
    if (Result != Z_OK) {
        throw std::runtime_error(zlibErrorText("deflateInit2 failed", Result, Stream));
    }
    std::vector<uint8_t> Output(deflateBound(&Stream, static_cast<uLong>(Data.size())));
    Stream.next_in = const_cast<Bytef*>(Data.data());
    Stream.avail_in = static_cast<uInt>(Data.size());
    Stream.next_out = Output.data();
    Stream.avail_out = static_cast<uInt>(Output.size());
    // The buffer has the size deflateBound gave, so a single Z_FINISH call has room to complete,
    // and any result but Z_STREAM_END is an error.
    Result = deflate(&Stream, Z_FINISH);
    if (Result != Z_STREAM_END) {
        const std::string Message = zlibErrorText("deflate failed", Result, Stream);
        deflateEnd(&Stream);
        throw std::runtime_error(Message);
    }
    Output.resize(Stream.total_out);
    Result = deflateEnd(&Stream);
    if (Result != Z_OK) {
        throw std::runtime_error(zlibErrorText("deflateEnd failed", Result, Stream));
    }
    return Output;
}

// Unreadable data gives no value; other zlib failures, such as lack of memory, throw. The output
// buffer is fixed, so a stream that would expand beyond 48 bytes ends in Z_BUF_ERROR instead of
// growing.
std::optional<TWheelData> zlibDecompress(const std::vector<uint8_t>& Data)
{
    z_stream Stream{};
    int Result = inflateInit2(&Stream, -15);
    if (Result != Z_OK) {
        throw std::runtime_error(zlibErrorText("inflateInit2 failed", Result, Stream));
    }
    TWheelData Output{};
    Stream.next_in = const_cast<Bytef*>(Data.data());
    Stream.avail_in = static_cast<uInt>(Data.size());
    Stream.next_out = Output.data();
    Stream.avail_out = static_cast<uInt>(Output.size());
    Result = inflate(&Stream, Z_FINISH);
    const bool InputLeft = Stream.avail_in != 0;
    const bool Filled = Stream.avail_out == 0;
    const std::string Message = zlibErrorText("inflate failed", Result, Stream);
    inflateEnd(&Stream);
    if (Result == Z_STREAM_END) {
        // Wheel data is always 48 bytes: a shorter stream would leave part of the wheel undefined.
        if (InputLeft || !Filled) {
            return std::nullopt;
        }
        return Output;
    }
    if (Result == Z_BUF_ERROR || Result == Z_DATA_ERROR) {
        return std::nullopt;
    }
    throw std::runtime_error(Message);
}

TWheelData serializeWheelData(const TSkillWheel& Wheel)
{
    TWheelData Data{};
    for (unsigned Tile = 0; Tile < TileCount; ++Tile) {
        // One byte a tile: just the low eight bits are kept, so 300 would become 44.
        Data[Tile] = static_cast<uint8_t>(Wheel.getTilePoints(Tile) & 0xFF);
    }
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        // With 36 tiles, quarter 2 takes bytes 42 to 44; deserializeWheelData relies on the same
        // offsets.
        writeGem(Wheel, Quarter, Data.data() + TileCount + 3 * Quarter);
    }
    return Data;
}

// Does not judge the resulting wheel; TSkillWheelStorage::fromJson calls isValid on it for that.
TSkillWheel deserializeWheelData(int32_t Vocation, const TWheelData& Data)
{
    TSkillWheel Wheel(Vocation);
    for (unsigned Tile = 0; Tile < TileCount; ++Tile) {
        Wheel.grid().setPoints(Tile, Data[Tile]);
    }
    for (int32_t Quarter = 0; Quarter < 4; ++Quarter) {
        if (const auto Gem = readGem(Quarter, Data.data() + TileCount + 3 * Quarter)) {
            Wheel.gems().socketGem(*Gem);
        }
    }
    return Wheel;
}

std::string createExportCode(const TSkillWheel& Wheel)
{
    const TWheelData Data = serializeWheelData(Wheel);
    std::string Text = base64UrlEncode(zlibCompress({ Data.begin(), Data.end() }));
    // The dots tell nothing that the length does not, and base64Decode puts them back.
    while (!Text.empty() && Text.back() == ExportPadding) {
        Text.pop_back();
    }
    const int32_t Vocation = Wheel.getVocation();
    // Must come before the lookup below, which indexes the array with the vocation.
    if (Vocation < 0 || Vocation >= static_cast<int32_t>(VocationLetters.size())) {
        throw std::runtime_error("unhandled vocation");
    }
    return std::string(1, VocationLetters[Vocation]) + "0" + Text;
}

// Reads two initials and 48 uncompressed base64 characters: 36 bytes, one a tile, and no gems. A
// wrong length or wrong initials throw std::invalid_argument, bad characters std::runtime_error.
TSkillWheel parseLegacyExportCode(const std::string& Text)
{
    if (Text.size() != 50) {
        throw std::invalid_argument("Export code must be exactly 50 characters long.");
    }
    const std::array<std::string, 4> Initials{ "EK", "RP", "MS", "ED" };
    int32_t Vocation = -1;
    for (std::size_t Index = 0; Index < Initials.size(); ++Index) {
        if (Text.compare(0, 2, Initials[Index]) == 0) {
            Vocation = static_cast<int32_t>(Index);
        }
    }
    if (Vocation < 0) {
        throw std::invalid_argument("Export code does not start with any valid vocation initials.");
    }
    std::string Characters;
    // Line breaks count towards the 50 characters but not towards the data. With four of them, 44
    // characters remain and give at most 33 bytes, so the last three tiles keep the new wheel's
    // points.
    for (std::size_t Index = 2; Index < Text.size(); ++Index) {
        if (Text[Index] != '\n') {
            Characters.push_back(Text[Index]);
        }
    }
    // Needed because decodeGroups would silently drop an incomplete last group.
    if (Characters.size() % 4 != 0) {
        throw std::runtime_error("Input is not valid base64-encoded data.");
    }
    const std::vector<uint8_t> Bytes = decodeGroups(Characters);
    TSkillWheel Wheel(Vocation);
    for (unsigned Tile = 0; Tile < TileCount && Tile < Bytes.size(); ++Tile) {
        Wheel.grid().setPoints(Tile, Bytes[Tile]);
    }
    return Wheel;
}

std::optional<TSkillWheel> parseExportCode(const char* Text, std::size_t Length)
{
    if (Text == nullptr && Length != 0) {
        return std::nullopt;
    }
    const std::string Code(Text == nullptr ? "" : std::string(Text, Length));
    // Legacy initials settle the form: a failure here does not fall through to the other reading.
    // The two cannot be confused, as the compressed form has a 0 in second place.
    for (const char* Legacy : { "EK", "ED", "MS", "RP" }) {
        if (Code.compare(0, 2, Legacy) == 0) {
            try {
                return parseLegacyExportCode(Code);
            } catch (const std::invalid_argument&) {
                return std::nullopt;
            } catch (const std::runtime_error&) {
                return std::nullopt;
            }
        }
    }
    if (Code.size() < 2 || Code[1] != '0') {
        return std::nullopt;
    }
    const auto Vocation = vocationOfLetter(Code[0]);
    if (!Vocation) {
        return std::nullopt;
    }
    const auto Compressed = base64Decode(Code.substr(2));
    if (!Compressed) {
        return std::nullopt;
    }
    // An internal zlib failure is not caught here and reaches the caller.
    const auto Data = zlibDecompress(*Compressed);
    if (!Data) {
        return std::nullopt;
    }
    return deserializeWheelData(*Vocation, *Data);
}

std::optional<TSkillWheel> parseExportCode(const std::string& Text)
{
    return parseExportCode(Text.data(), Text.size());
}

} // namespace skillwheel
