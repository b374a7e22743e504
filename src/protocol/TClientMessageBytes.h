#pragma once

#include <QByteArray>
#include <QString>
#include <QtEndian>
#include <QtGlobal>

#include <stdexcept>
#include <string>

namespace zarno::protocol {

// Appends the little-endian fields of one client message to the translator's message buffer. A value that does
// not fit its wire field raises TRefusal naming the field; the translator then drops the whole message, so a
// writer never has to check ahead of its first byte.
class TClientMessageBytes
{
public:
    // A value that does not fit its wire field; translate turns it into the refusal of the whole message.
    class TRefusal : public std::out_of_range
    {
    public:
        using std::out_of_range::out_of_range;
    };

    explicit TClientMessageBytes(QByteArray& Bytes)
        : m_Bytes(Bytes)
    {
    }

    [[noreturn]] static void refuse(const char* pField, const QString& Reason)
    {
        throw TRefusal(QStringLiteral("%1 %2").arg(QLatin1String(pField), Reason).toStdString());
    }

    static void checkWidth(quint64 Value, quint64 Maximum, const char* pField, int Bits)
    {
        if (Value > Maximum) {
            refuse(pField, QStringLiteral("does not fit %1 bits").arg(Bits));
        }
    }

    // Enumeration values and signed fields are ints; a negative one must not pass as a large unsigned one.
    static quint64 unsignedValue(qint64 Value) { return Value < 0 ? ~quint64(0) : static_cast<quint64>(Value); }

    void uint8(quint64 Value, const char* pField)
    {
        checkWidth(Value, 0xFF, pField, 8);
        m_Bytes.append(static_cast<char>(Value));
    }

    void uint16(quint64 Value, const char* pField)
    {
        checkWidth(Value, 0xFFFF, pField, 16);
        appendLittle(static_cast<quint16>(Value));
    }

    void uint32(quint64 Value, const char* pField)
    {
        checkWidth(Value, 0xFFFFFFFF, pField, 32);
        appendLittle(static_cast<quint32>(Value));
    }

    void uint64(quint64 Value) { appendLittle(Value); }

    void boolean(bool Value) { m_Bytes.append(static_cast<char>(Value ? 1 : 0)); }

    // Latin-1 behind a 16-bit length, the field TIODeviceWriter::writeString16 writes.
    void string(const std::string& Utf8, const char* pField)
    {
        const QString Text = QString::fromStdString(Utf8);
        if (Text.size() > 0xFFFF) {
            refuse(pField, QStringLiteral("is longer than a string field holds"));
        }
        appendLittle(static_cast<quint16>(Text.size()));
        m_Bytes.append(Text.toLatin1());
    }

    // The number of entries of a list, refused when the width cannot express it.
    void count(int Count, int Bits, const char* pField)
    {
        const int Maximum = (1 << Bits) - 1;
        if (Count > Maximum) {
            refuse(pField, QStringLiteral("has %1 entries, at most %2 fit").arg(Count).arg(Maximum));
        }
        if (Bits == 8) {
            m_Bytes.append(static_cast<char>(Count));
        } else {
            appendLittle(static_cast<quint16>(Count));
        }
    }

private:
    template <typename TValue> void appendLittle(TValue Value)
    {
        char Little[sizeof(Value)];
        qToLittleEndian(Value, Little);
        m_Bytes.append(Little, sizeof(Little));
    }

    QByteArray& m_Bytes;
};

} // namespace zarno::protocol
