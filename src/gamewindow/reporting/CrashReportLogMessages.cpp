#include "gamewindow/reporting/CrashReportLogMessages.h"

#include "shared/text/DateTimeFormatting.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QStringList>

namespace zarno::gamewindow {

namespace {

quint32 logMessageSeconds(const QJsonValue& Value)
{
    const double Seconds = Value.toDouble();
    // Converting a double outside the range is undefined; the report came from disk and may be damaged.
    if (!(Seconds >= 0.0 && Seconds <= 4294967295.0)) {
        return 0;
    }
    return static_cast<quint32>(Seconds);
}

} // namespace

QString crashReportLogLines(const QString& LogMessagesField)
{
    // The field holds the text of an array; it is read as the value of an object member.
    const QByteArray Wrapped = "{\"LogMessages\": " + LogMessagesField.toUtf8() + QByteArrayLiteral("}");
    const QJsonArray Messages
        = QJsonDocument::fromJson(Wrapped).object().value(QStringLiteral("LogMessages")).toArray();
    QStringList Lines;
    for (const QJsonValue& Message : Messages) {
        const QJsonObject Entry = Message.toObject();
        Lines.append(QStringLiteral("%1: %2").arg(
            zarno::shared::formatTimestamp(logMessageSeconds(Entry.value(QStringLiteral("Timestamp"))), true),
            Entry.value(QStringLiteral("Message")).toString()));
    }
    return Lines.join(QLatin1Char('\n'));
}

} // namespace zarno::gamewindow
