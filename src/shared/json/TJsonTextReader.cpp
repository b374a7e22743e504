#include "shared/json/TJsonTextReader.h"

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace shared {

namespace {

bool isJsonSpace(char Byte)
{
    return Byte == ' ' || Byte == '\n' || Byte == '\r' || Byte == '\t';
}

bool isDigit(char Byte)
{
    return Byte >= '0' && Byte <= '9';
}

// Code points Qt's decoders may treat differently from a plain copy: the reader leaves them to Qt.
bool isNonCharacter(uint32_t CodePoint)
{
    return (CodePoint >= 0xFDD0 && CodePoint <= 0xFDEF) || (CodePoint & 0xFFFE) == 0xFFFE;
}

void appendUtf8(std::string& Text, uint32_t CodePoint)
{
    if (CodePoint < 0x80) {
        Text.push_back(static_cast<char>(CodePoint));
    } else if (CodePoint < 0x800) {
        Text.push_back(static_cast<char>(0xC0 | (CodePoint >> 6)));
        Text.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    } else {
        Text.push_back(static_cast<char>(0xE0 | (CodePoint >> 12)));
        Text.push_back(static_cast<char>(0x80 | ((CodePoint >> 6) & 0x3F)));
        Text.push_back(static_cast<char>(0x80 | (CodePoint & 0x3F)));
    }
}

int hexValue(char Byte)
{
    if (Byte >= '0' && Byte <= '9') {
        return Byte - '0';
    }
    if (Byte >= 'a' && Byte <= 'f') {
        return Byte - 'a' + 10;
    }
    if (Byte >= 'A' && Byte <= 'F') {
        return Byte - 'A' + 10;
    }
    return -1;
}

} // namespace

TJsonTextReader::TJsonTextReader(const char* Begin, const char* End)
    : m_pNext(Begin)
    , m_pEnd(End)
{
}

void TJsonTextReader::fail(const char* What) const
{
    throw TJsonTextReaderError(std::string("JSON text: ") + What + " at offset "
        + std::to_string(m_pEnd - m_pNext) + " before the end");
}

void TJsonTextReader::skipSpace()
{
    while (m_pNext != m_pEnd && isJsonSpace(*m_pNext)) {
        ++m_pNext;
    }
}

void TJsonTextReader::expect(char Byte)
{
    skipSpace();
    if (m_pNext == m_pEnd || *m_pNext != Byte) {
        fail("unexpected byte");
    }
    ++m_pNext;
}

TJsonTextReader::EType TJsonTextReader::peek()
{
    skipSpace();
    if (m_pNext == m_pEnd) {
        fail("value missing");
    }
    switch (*m_pNext) {
    case '{':
        return EType::Object;
    case '[':
        return EType::Array;
    case '"':
        return EType::String;
    case 't':
    case 'f':
        return EType::Bool;
    case 'n':
        return EType::Null;
    default:
        if (*m_pNext == '-' || isDigit(*m_pNext)) {
            return EType::Number;
        }
        fail("no value starts here");
    }
}

void TJsonTextReader::beginObject()
{
    if (m_FirstMember.size() >= MaximumDepth) {
        fail("nested too deep");
    }
    expect('{');
    m_FirstMember.push_back(1);
}

void TJsonTextReader::beginArray()
{
    if (m_FirstMember.size() >= MaximumDepth) {
        fail("nested too deep");
    }
    expect('[');
    m_FirstMember.push_back(1);
}

bool TJsonTextReader::separatorOrClose(char Closing)
{
    skipSpace();
    if (m_FirstMember.empty() || m_pNext == m_pEnd) {
        fail("container not closed");
    }
    if (*m_pNext == Closing) {
        ++m_pNext;
        m_FirstMember.pop_back();
        return false;
    }
    if (m_FirstMember.back() != 0) {
        m_FirstMember.back() = 0;
    } else {
        expect(',');
    }
    return true;
}

bool TJsonTextReader::nextKey(std::string& Key)
{
    if (!separatorOrClose('}')) {
        return false;
    }
    readString(Key);
    expect(':');
    return true;
}

bool TJsonTextReader::nextElement()
{
    return separatorOrClose(']');
}

void TJsonTextReader::readString(std::string& Text)
{
    Text.clear();
    expect('"');
    while (true) {
        const char* pRun = m_pNext;
        while (m_pNext != m_pEnd) {
            const auto Byte = static_cast<unsigned char>(*m_pNext);
            if (Byte < 0x20 || Byte >= 0x80 || Byte == '"' || Byte == '\\') {
                break;
            }
            ++m_pNext;
        }
        Text.append(pRun, static_cast<size_t>(m_pNext - pRun));
        if (m_pNext == m_pEnd) {
            fail("string not closed");
        }
        const auto Byte = static_cast<unsigned char>(*m_pNext);
        if (Byte == '"') {
            ++m_pNext;
            return;
        }
        if (Byte == '\\') {
            appendCodeUnit(Text);
        } else if (Byte >= 0x80) {
            appendUtf8Sequence(Text);
        } else {
            fail("control character in a string");
        }
    }
}

// An escape sequence, the backslash first.
void TJsonTextReader::appendCodeUnit(std::string& Text)
{
    ++m_pNext;
    if (m_pNext == m_pEnd) {
        fail("escape cut short");
    }
    const char Escaped = *m_pNext++;
    switch (Escaped) {
    case '"':
    case '\\':
    case '/':
        Text.push_back(Escaped);
        return;
    case 'b':
        Text.push_back('\b');
        return;
    case 'f':
        Text.push_back('\f');
        return;
    case 'n':
        Text.push_back('\n');
        return;
    case 'r':
        Text.push_back('\r');
        return;
    case 't':
        Text.push_back('\t');
        return;
    case 'u':
        break;
    default:
        fail("unknown escape");
    }
    if (m_pEnd - m_pNext < 4) {
        fail("escape cut short");
    }
    uint32_t CodeUnit = 0;
    for (int Digit = 0; Digit < 4; ++Digit) {
        const int Value = hexValue(*m_pNext++);
        if (Value < 0) {
            fail("bad hexadecimal digit");
        }
        CodeUnit = CodeUnit * 16 + static_cast<uint32_t>(Value);
    }
    if ((CodeUnit >= 0xD800 && CodeUnit <= 0xDFFF) || isNonCharacter(CodeUnit)) {
        fail("surrogate or non-character escape");
    }
    appendUtf8(Text, CodeUnit);
}

// One UTF-8 sequence of two to four bytes, checked strictly: no overlong forms, no surrogates, nothing above U+10FFFF.
void TJsonTextReader::appendUtf8Sequence(std::string& Text)
{
    const auto Lead = static_cast<unsigned char>(*m_pNext);
    int Length = 0;
    uint32_t CodePoint = 0;
    unsigned char Lowest = 0x80;
    unsigned char Highest = 0xBF;
    if (Lead >= 0xC2 && Lead <= 0xDF) {
        Length = 2;
        CodePoint = Lead & 0x1F;
    } else if (Lead >= 0xE0 && Lead <= 0xEF) {
        Length = 3;
        CodePoint = Lead & 0x0F;
        Lowest = Lead == 0xE0 ? 0xA0 : 0x80;
        Highest = Lead == 0xED ? 0x9F : 0xBF;
    } else if (Lead >= 0xF0 && Lead <= 0xF4) {
        Length = 4;
        CodePoint = Lead & 0x07;
        Lowest = Lead == 0xF0 ? 0x90 : 0x80;
        Highest = Lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        fail("bad UTF-8 lead byte");
    }
    if (m_pEnd - m_pNext < Length) {
        fail("UTF-8 sequence cut short");
    }
    for (int Index = 1; Index < Length; ++Index) {
        const auto Byte = static_cast<unsigned char>(m_pNext[Index]);
        if (Byte < Lowest || Byte > Highest) {
            fail("bad UTF-8 continuation byte");
        }
        Lowest = 0x80;
        Highest = 0xBF;
        CodePoint = (CodePoint << 6) | (Byte & 0x3F);
    }
    if (isNonCharacter(CodePoint)) {
        fail("non-character");
    }
    Text.append(m_pNext, static_cast<size_t>(Length));
    m_pNext += Length;
}

QString TJsonTextReader::readString()
{
    readString(m_Scratch);
    return QString::fromUtf8(m_Scratch.data(), static_cast<int>(m_Scratch.size()));
}

double TJsonTextReader::readNumber()
{
    skipSpace();
    const char* pStart = m_pNext;
    const auto digits = [this] {
        const char* pFirst = m_pNext;
        while (m_pNext != m_pEnd && isDigit(*m_pNext)) {
            ++m_pNext;
        }
        if (m_pNext == pFirst) {
            fail("digit missing");
        }
    };
    if (m_pNext != m_pEnd && *m_pNext == '-') {
        ++m_pNext;
    }
    if (m_pNext != m_pEnd && *m_pNext == '0') {
        ++m_pNext;
    } else {
        digits();
    }
    if (m_pNext != m_pEnd && *m_pNext == '.') {
        ++m_pNext;
        digits();
    }
    if (m_pNext != m_pEnd && (*m_pNext == 'e' || *m_pNext == 'E')) {
        ++m_pNext;
        if (m_pNext != m_pEnd && (*m_pNext == '+' || *m_pNext == '-')) {
            ++m_pNext;
        }
        digits();
    }
    double Value = 0;
    const auto [pParsed, Error] = std::from_chars(pStart, m_pNext, Value);
    if (Error != std::errc() || pParsed != m_pNext) {
        fail("number out of range");
    }
    return Value;
}

bool TJsonTextReader::readBool()
{
    skipSpace();
    const auto literal = [this](const char* Word) {
        const auto Length = static_cast<ptrdiff_t>(std::strlen(Word));
        if (m_pEnd - m_pNext < Length || std::memcmp(m_pNext, Word, static_cast<size_t>(Length)) != 0) {
            return false;
        }
        m_pNext += Length;
        return true;
    };
    if (literal("true")) {
        return true;
    }
    if (literal("false")) {
        return false;
    }
    fail("bad literal");
}

void TJsonTextReader::readNull()
{
    skipSpace();
    if (m_pEnd - m_pNext < 4 || std::memcmp(m_pNext, "null", 4) != 0) {
        fail("bad literal");
    }
    m_pNext += 4;
}

void TJsonTextReader::skipValue()
{
    switch (peek()) {
    case EType::Object: {
        beginObject();
        // The keys go unread: the scratch text keeps skipping free of allocations.
        while (nextKey(m_Scratch)) {
            skipValue();
        }
        return;
    }
    case EType::Array:
        beginArray();
        while (nextElement()) {
            skipValue();
        }
        return;
    case EType::String:
        readString(m_Scratch);
        return;
    case EType::Number:
        readNumber();
        return;
    case EType::Bool:
        readBool();
        return;
    case EType::Null:
        readNull();
        return;
    }
}

void TJsonTextReader::expectEnd()
{
    skipSpace();
    if (m_pNext != m_pEnd || !m_FirstMember.empty()) {
        fail("text after the document");
    }
}

} // namespace shared
