#pragma once

#include <QJsonObject>

class QString;

namespace shared {

class TJsonArrayValidator;
class TJsonValueValidator;

// A JSON object with a validity flag. A failed lookup also clears this validator's own flag, so several
// lookups can be checked at once at the end; see TJsonValueValidator.
class TJsonObjectValidator
{
public:
    explicit TJsonObjectValidator(const QJsonObject& Object);
    TJsonObjectValidator(const QJsonObject& Object, bool IsValid);
    virtual ~TJsonObjectValidator();

    // The member Key (undefined when absent); valid when this validator is valid and the key exists.
    TJsonValueValidator value(const QString& Key);
    // The member Key as an array (empty when it is not one); valid when the key exists and holds an array.
    TJsonArrayValidator array(const QString& Key);

    const QJsonObject& jsonObject() const { return m_Object; }
    bool isValid() const { return m_IsValid; }

private:
    QJsonObject m_Object;
    bool m_IsValid;
};

} // namespace shared
