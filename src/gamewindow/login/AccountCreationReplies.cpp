/*
 * Reads the error code and error text out of a JSON reply, turning missing keys and unexpected
 * value types into defined results instead of failing.
 */
#include "gamewindow/login/AccountCreationReplies.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace zarno::gamewindow {

qint64 accountCreationErrorCode(const QJsonObject& Reply)
{
    const QJsonValue Code = Reply.value(QStringLiteral("errorCode"));
    if (Code.isUndefined() || Code.isNull()) {
        return 0;
    }
    const double Number = Code.toDouble(-1.0);
    // Converting a double outside the range is undefined; such a reply is no success either.
    if (!(Number > -9.2e18 && Number < 9.2e18)) {
        return -1;
    }
    // The cast drops a fraction, so 3.7 becomes 3.
    return static_cast<qint64>(Number);
}

QString accountCreationErrorMessage(const QJsonObject& Reply)
{
    const QJsonValue Message = Reply.value(QStringLiteral("errorMessage"));
    if (Message.isString()) {
        return Message.toString();
    }
    QStringList Parts;
    // A value that is no array yields an empty one here, hence an empty result.
    for (const QJsonValue& Part : Message.toArray()) {
        Parts.append(Part.toString());
    }
    return Parts.join(QStringLiteral(", "));
}

} // namespace zarno::gamewindow
