#include "shared/json/TJsonArrayValidator.h"

#include "shared/json/TJsonValueValidator.h"

namespace shared {

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray& Array)
    : TJsonArrayValidator(Array, true)
{
}

TJsonArrayValidator::TJsonArrayValidator(const QJsonArray& Array, bool IsValid)
    : m_Array(Array)
    , m_IsValid(IsValid)
{
}

TJsonArrayValidator::~TJsonArrayValidator() = default;

TJsonValueValidator TJsonArrayValidator::first() const
{
    if (m_IsValid && !m_Array.isEmpty()) {
        return TJsonValueValidator(m_Array.first(), true);
    }
    return TJsonValueValidator(QJsonValue(QJsonValue::Undefined), false);
}

} // namespace shared
