/*
 * Turns hex text into raw bytes for the tests and raw bytes back into evenly spaced upper-case
 * hex, so both sides of a comparison can be put into one readable form.
 */
#pragma once

#include <cctype>
#include <stdexcept>
#include <string>
#include <string_view>

namespace protocoltest {

// "08 96 01" -> the three bytes; spaces are ignored so fixtures can be grouped by field.
inline std::string fromHex(std::string_view Hex)
{
    std::string Bytes;
    // -1 means that no half byte is waiting; 0 would not do, as it is a valid digit.
    int High = -1;
    for (const char Character : Hex) {
        if (std::isspace(static_cast<unsigned char>(Character)))
            continue;
        if (!std::isxdigit(static_cast<unsigned char>(Character)))
            throw std::invalid_argument("fromHex: not a hex digit");
        const int Nibble = std::isdigit(static_cast<unsigned char>(Character))
            ? Character - '0'
            : std::tolower(static_cast<unsigned char>(Character)) - 'a' + 10;
        if (High < 0) {
            High = Nibble;
        } else {
            // The shift binds tighter than the or: 9 then 6 gives 0x96.
            Bytes.push_back(static_cast<char>(High << 4 | Nibble));
            High = -1;
        }
    }
    if (High >= 0)
        throw std::invalid_argument("fromHex: odd number of digits");
    return Bytes;
}

inline std::string toHex(std::string_view Bytes)
{
    static const char Digits[] = "0123456789ABCDEF";
    std::string Hex;
    for (const char Byte : Bytes) {
        if (!Hex.empty())
            Hex.push_back(' ');
        // Without the cast a byte such as 0xB4 is negative where char is signed and would index
        // before the table.
        Hex.push_back(Digits[static_cast<unsigned char>(Byte) >> 4]);
        Hex.push_back(Digits[static_cast<unsigned char>(Byte) & 0x0F]);
    }
    return Hex;
}

} // namespace protocoltest
