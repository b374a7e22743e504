#pragma once

#include <QJsonValue>

class QString;

namespace shared {

// A JSON value with a validity flag. Lookups and type tests never fail: they clear the flag, which then
// stays false along the chain, and the caller reads the flag once at the end.
class TJsonValueValidator
{
public:
    TJsonValueValidator(const QJsonValue& Value, bool IsValid);
    virtual ~TJsonValueValidator();

    // The member Key of an object value; valid (possibly undefined) when this one is valid and holds an
    // object, otherwise this validator becomes invalid and the result is an invalid undefined value.
    TJsonValueValidator value(const QString& Key);
    TJsonValueValidator& isType(QJsonValue::Type Type);
    // A number whose value is exactly a 32-bit signed integer.
    TJsonValueValidator& isInteger();

    const QJsonValue& jsonValue() const { return m_Value; }
    bool isValid() const { return m_IsValid; }

private:
    QJsonValue m_Value;
    bool m_IsValid;
};

} // namespace shared
