/*
 * Reads required members of a hint's JSON object for the hint factories. Both readers check the
 * member's type before converting it, and any mismatch ends in the same exception, so callers can
 * use the result without testing it.
 */
#include "tutorial/SessiondumpHintReading.h"

#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonObject>
#include <QString>

#include <stdexcept>

namespace zarno::tutorial {

namespace {

[[noreturn]] void refuseSessiondumpHintObject()
{
    throw std::invalid_argument("Invalid sessiondump hint json object");
}

} // namespace

QJsonValue requiredSessiondumpHintMember(const QJsonObject& HintObject, const QString& Key, QJsonValue::Type Type)
{
    ::shared::TJsonObjectValidator Validator(HintObject);
    ::shared::TJsonValueValidator Value = Validator.value(Key);
    if (!Value.isType(Type).isValid())
        refuseSessiondumpHintObject();
    return Value.jsonValue();
}

qint32 requiredSessiondumpHintInteger(const QJsonObject& HintObject, const QString& Key)
{
    ::shared::TJsonObjectValidator Validator(HintObject);
    ::shared::TJsonValueValidator Value = Validator.value(Key);
    if (!Value.isInteger().isValid())
        refuseSessiondumpHintObject();
    return qint32(Value.jsonValue().toDouble());
}

} // namespace zarno::tutorial
