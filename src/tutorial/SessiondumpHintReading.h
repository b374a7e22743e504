#pragma once

#include <QJsonValue>

class QJsonObject;
class QString;

namespace zarno::tutorial {

// The member Key of a hint object when it has the JSON type (an integer for Integer); throws std::invalid_argument
// "Invalid sessiondump hint json object" otherwise.
QJsonValue requiredSessiondumpHintMember(const QJsonObject& HintObject, const QString& Key, QJsonValue::Type Type);
qint32 requiredSessiondumpHintInteger(const QJsonObject& HintObject, const QString& Key);

} // namespace zarno::tutorial
