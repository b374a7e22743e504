#include "shared/json/TJsonObjectValidator.h"

#include "shared/json/TJsonArrayValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonArray>

namespace shared {

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject& Object)
    : TJsonObjectValidator(Object, true)
{
}

TJsonObjectValidator::TJsonObjectValidator(const QJsonObject& Object, bool IsValid)
    : m_Object(Object)
    , m_IsValid(IsValid)
{
}

TJsonObjectValidator::~TJsonObjectValidator() = default;

TJsonValueValidator TJsonObjectValidator::value(const QString& Key)
{
    m_IsValid = m_IsValid && m_Object.contains(Key);
    return TJsonValueValidator(m_Object.value(Key), m_IsValid);
}

TJsonArrayValidator TJsonObjectValidator::array(const QString& Key)
{
    if (m_IsValid) {
        m_IsValid = value(Key).isType(QJsonValue::Array).isValid();
    }
    return TJsonArrayValidator(m_Object.value(Key).toArray(), m_IsValid);
}

} // namespace shared
