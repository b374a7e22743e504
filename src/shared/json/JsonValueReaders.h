#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// Lenient readers of single JSON members: a member counts only when the object holds the key and the value
// has the expected JSON type; otherwise the default (or an empty value) takes its place. They never fail and
// never log, so that one bad member of a settings file costs only that member.
namespace shared {

// The integral value of a JSON number that fits a 32-bit int, else 0. Checked before the conversion, since
// casting an out-of-range double to int is undefined.
int jsonValueToInt(const QJsonValue& Value);
// The same for a number already read.
int jsonNumberToInt(double Number);

bool jsonGetBool(const QJsonObject& Object, const QString& Key, bool Default);
int jsonGetIntClamped(const QJsonObject& Object, const QString& Key, int Minimum, int Maximum, int Default);
double jsonGetDoubleClamped(
    const QJsonObject& Object, const QString& Key, double Minimum, double Maximum, double Default);
QString jsonGetString(const QJsonObject& Object, const QString& Key);
QJsonObject jsonGetObject(const QJsonObject& Object, const QString& Key);
QJsonArray jsonGetArray(const QJsonObject& Object, const QString& Key);

} // namespace shared
