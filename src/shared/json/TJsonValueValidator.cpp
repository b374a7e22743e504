#include "shared/json/TJsonValueValidator.h"

#include <QJsonObject>

#include <limits>

namespace shared {

TJsonValueValidator::TJsonValueValidator(const QJsonValue& Value, bool IsValid)
    : m_Value(Value)
    , m_IsValid(IsValid)
{
}

TJsonValueValidator::~TJsonValueValidator() = default;

TJsonValueValidator TJsonValueValidator::value(const QString& Key)
{
    if (m_IsValid && m_Value.isObject()) {
        return TJsonValueValidator(m_Value.toObject().value(Key), true);
    }
    m_IsValid = false;
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

TJsonValueValidator& TJsonValueValidator::isType(QJsonValue::Type Type)
{
    m_IsValid = m_IsValid && m_Value.type() == Type;
    return *this;
}

TJsonValueValidator& TJsonValueValidator::isInteger()
{
    bool Integral = false;
    if (m_Value.isDouble()) {
        const double Number = m_Value.toDouble();
        // Range first: converting an out-of-range double to int is undefined.
        Integral = Number >= double(std::numeric_limits<qint32>::min())
            && Number <= double(std::numeric_limits<qint32>::max()) && double(qint32(Number)) == Number;
    }
    m_IsValid = m_IsValid && Integral;
    return *this;
}

} // namespace shared
