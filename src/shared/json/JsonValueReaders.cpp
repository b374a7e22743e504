#include "shared/json/JsonValueReaders.h"

#include <cmath>
#include <limits>

namespace shared {

int jsonValueToInt(const QJsonValue& Value)
{
    return Value.isDouble() ? jsonNumberToInt(Value.toDouble()) : 0;
}

int jsonNumberToInt(double Number)
{
    if (!(Number >= std::numeric_limits<int>::min() && Number <= std::numeric_limits<int>::max())) {
        return 0; // also rejects NaN
    }
    if (std::trunc(Number) != Number) {
        return 0;
    }
    return static_cast<int>(Number);
}

bool jsonGetBool(const QJsonObject& Object, const QString& Key, bool Default)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isBool() ? Value.toBool() : Default;
}

int jsonGetIntClamped(const QJsonObject& Object, const QString& Key, int Minimum, int Maximum, int Default)
{
    const QJsonValue Value = Object.value(Key);
    int Result = Value.isDouble() ? jsonValueToInt(Value) : Default;
    Result = std::max(Minimum, Result);
    return std::min(Maximum, Result);
}

double jsonGetDoubleClamped(
    const QJsonObject& Object, const QString& Key, double Minimum, double Maximum, double Default)
{
    const QJsonValue Value = Object.value(Key);
    double Result = Value.isDouble() ? Value.toDouble() : Default;
    Result = std::max(Minimum, Result);
    return std::min(Maximum, Result);
}

QString jsonGetString(const QJsonObject& Object, const QString& Key)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isString() ? Value.toString() : QString();
}

QJsonObject jsonGetObject(const QJsonObject& Object, const QString& Key)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isObject() ? Value.toObject() : QJsonObject();
}

QJsonArray jsonGetArray(const QJsonObject& Object, const QString& Key)
{
    const QJsonValue Value = Object.value(Key);
    return Value.isArray() ? Value.toArray() : QJsonArray();
}

} // namespace shared
