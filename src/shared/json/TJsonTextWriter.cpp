#include "shared/json/TJsonTextWriter.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLocale>

#include <algorithm>
#include <cmath>
#include <utility>

namespace shared {

namespace {

char jsonTextWriterHexDigit(int Value)
{
    return static_cast<char>(Value < 10 ? '0' + Value : 'a' + Value - 10);
}

} // namespace

TJsonTextWriter::TJsonTextWriter()
{
    // The options file runs to megabytes; growing in large steps keeps the copies few.
    m_Text.reserve(64 * 1024);
}

void TJsonTextWriter::ensureRoom(int Bytes)
{
    if (m_Text.capacity() - m_Text.size() < Bytes) {
        m_Text.reserve(std::max(2 * m_Text.capacity(), m_Text.size() + Bytes));
    }
}

void TJsonTextWriter::indent(int Levels)
{
    ensureRoom(4 * Levels + 2);
    // Appended from a run of spaces: QByteArray's append of a repeated character resizes the text to the exact
    // size each time, which copies a large document again and again.
    static const char Spaces[] = "                                                                ";
    constexpr int SpaceCount = sizeof(Spaces) - 1;
    for (int Remaining = 4 * Levels; Remaining > 0; Remaining -= SpaceCount) {
        m_Text.append(Spaces, std::min(Remaining, SpaceCount));
    }
}

void TJsonTextWriter::beginValue()
{
    ensureRoom(64);
    if (m_AfterKey) {
        m_AfterKey = false;
        return;
    }
    // An array element: on its own line behind the previous one.
    if (!m_Counts.empty()) {
        if (m_Counts.back()++ > 0) {
            m_Text.append(",\n", 2);
        }
        indent(static_cast<int>(m_Counts.size()));
    }
}

void TJsonTextWriter::beginContainer(char Opening)
{
    beginValue();
    ensureRoom(2);
    m_Text.append(Opening);
    m_Text.append('\n');
    m_Counts.push_back(0);
}

void TJsonTextWriter::endContainer(char Closing)
{
    if (m_Counts.empty()) {
        return;
    }
    ensureRoom(2);
    if (m_Counts.back() > 0) {
        m_Text.append('\n');
    }
    m_Counts.pop_back();
    indent(static_cast<int>(m_Counts.size()));
    m_Text.append(Closing);
}

void TJsonTextWriter::beginObject()
{
    beginContainer('{');
}

void TJsonTextWriter::endObject()
{
    endContainer('}');
}

void TJsonTextWriter::beginArray()
{
    beginContainer('[');
}

void TJsonTextWriter::endArray()
{
    endContainer(']');
}

void TJsonTextWriter::key(QLatin1String Key)
{
    key(QString(Key));
}

void TJsonTextWriter::key(const QString& Key)
{
    ensureRoom(4);
    if (!m_Counts.empty() && m_Counts.back()++ > 0) {
        m_Text.append(",\n", 2);
    }
    indent(static_cast<int>(m_Counts.size()));
    m_Text.append('"');
    appendEscaped(Key);
    m_Text.append("\": ", 3);
    m_AfterKey = true;
}

void TJsonTextWriter::value(bool Value)
{
    beginValue();
    m_Text.append(Value ? "true" : "false");
}

void TJsonTextWriter::value(int Value)
{
    value(static_cast<double>(Value));
}

void TJsonTextWriter::value(double Value)
{
    beginValue();
    // What Qt writes for a number: whole numbers that fit 64 bits in full, others in their shortest form; JSON
    // has no infinities or NaN.
    if (std::isfinite(Value)) {
        const double Magnitude = std::abs(Value);
        const bool Whole = Magnitude < 18446744073709551616.0 && std::floor(Magnitude) == Magnitude;
        m_Text.append(QByteArray::number(Value, Whole ? 'f' : 'g', QLocale::FloatingPointShortest));
    } else {
        m_Text.append("null");
    }
}

void TJsonTextWriter::value(const QString& Value)
{
    beginValue();
    m_Text.append('"');
    appendEscaped(Value);
    m_Text.append('"');
}

void TJsonTextWriter::value(const QJsonValue& Value)
{
    switch (Value.type()) {
    case QJsonValue::Bool:
        value(Value.toBool());
        return;
    case QJsonValue::Double:
        value(Value.toDouble());
        return;
    case QJsonValue::String:
        value(Value.toString());
        return;
    case QJsonValue::Array: {
        beginArray();
        for (const QJsonValue& Element : Value.toArray()) {
            value(Element);
        }
        endArray();
        return;
    }
    case QJsonValue::Object: {
        beginObject();
        const QJsonObject Object = Value.toObject();
        for (auto Member = Object.begin(); Member != Object.end(); ++Member) {
            key(Member.key());
            value(Member.value());
        }
        endObject();
        return;
    }
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        beginValue();
        m_Text.append("null");
        return;
    }
}

// Quotes, backslashes and control characters escaped, everything else as UTF-8, as Qt writes strings.
void TJsonTextWriter::appendEscaped(const QString& Text)
{
    // At most six bytes a UTF-16 unit (an escaped control character), and the quotes and colon around it.
    ensureRoom(6 * Text.size() + 4);
    const QChar* pBegin = Text.constData();
    const QChar* pEnd = pBegin + Text.size();
    const QChar* pRunStart = pBegin;
    const auto flushNonAscii = [this](const QChar* pFrom, const QChar* pTo) {
        if (pFrom != pTo) {
            m_Text.append(QString::fromRawData(pFrom, static_cast<int>(pTo - pFrom)).toUtf8());
        }
    };
    for (const QChar* pChar = pBegin; pChar != pEnd; ++pChar) {
        const ushort Unit = pChar->unicode();
        if (Unit >= 0x80) {
            continue;
        }
        flushNonAscii(pRunStart, pChar);
        pRunStart = pChar + 1;
        if (Unit >= 0x20 && Unit != '"' && Unit != '\\') {
            m_Text.append(static_cast<char>(Unit));
            continue;
        }
        m_Text.append('\\');
        switch (Unit) {
        case '"':
            m_Text.append('"');
            break;
        case '\\':
            m_Text.append('\\');
            break;
        case '\b':
            m_Text.append('b');
            break;
        case '\f':
            m_Text.append('f');
            break;
        case '\n':
            m_Text.append('n');
            break;
        case '\r':
            m_Text.append('r');
            break;
        case '\t':
            m_Text.append('t');
            break;
        default:
            m_Text.append("u00", 3);
            m_Text.append(jsonTextWriterHexDigit(Unit >> 4));
            m_Text.append(jsonTextWriterHexDigit(Unit & 0xF));
            break;
        }
    }
    flushNonAscii(pRunStart, pEnd);
}

QByteArray TJsonTextWriter::takeText()
{
    ensureRoom(1);
    m_Text.append('\n');
    m_Counts.clear();
    m_AfterKey = false;
    return std::exchange(m_Text, QByteArray());
}

} // namespace shared
