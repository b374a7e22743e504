#pragma once

#include <QJsonArray>

namespace shared {

class TJsonValueValidator;

// A JSON array with a validity flag; see TJsonValueValidator.
class TJsonArrayValidator
{
public:
    explicit TJsonArrayValidator(const QJsonArray& Array);
    TJsonArrayValidator(const QJsonArray& Array, bool IsValid);
    virtual ~TJsonArrayValidator();

    // Element 0, valid when this validator is valid and the array is not empty; this flag stays as it is.
    TJsonValueValidator first() const;

    const QJsonArray& jsonArray() const { return m_Array; }
    bool isValid() const { return m_IsValid; }

private:
    QJsonArray m_Array;
    bool m_IsValid;
};

} // namespace shared
