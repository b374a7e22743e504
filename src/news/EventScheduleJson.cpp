#include "news/EventScheduleJson.h"

#include "shared/json/JsonValueReaders.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonValue>
#include <QTimeZone>

#include <algorithm>
#include <climits>
#include <cmath>

namespace zarno::news {

namespace {

bool isIntegralNumber(const QJsonValue& Value)
{
    if (!Value.isDouble()) {
        return false;
    }
    const double Number = Value.toDouble();
    return std::isfinite(Number) && std::trunc(Number) == Number;
}

bool isValidEventObject(const QJsonObject& Object)
{
    return isIntegralNumber(Object.value(QStringLiteral("startdate")))
        && isIntegralNumber(Object.value(QStringLiteral("enddate"))) && Object.value(QStringLiteral("name")).isString()
        && Object.value(QStringLiteral("description")).isString()
        && Object.value(QStringLiteral("colorlight")).isString() && Object.value(QStringLiteral("colordark")).isString()
        && isIntegralNumber(Object.value(QStringLiteral("displaypriority")))
        && Object.value(QStringLiteral("isseasonal")).isBool();
}

qint32 clampedNonNegative(const QJsonValue& Value)
{
    return static_cast<qint32>(std::clamp(Value.toDouble(), 0.0, static_cast<double>(INT_MAX)));
}

// The web service gives instants; the schedule works on the server's calendar days.
QDate serverDate(const QJsonValue& Seconds)
{
    static const QTimeZone Berlin(QByteArrayLiteral("Europe/Berlin"));
    const qint64 Milliseconds = static_cast<qint64>(clampedNonNegative(Seconds)) * 1000;
    return QDateTime::fromMSecsSinceEpoch(Milliseconds, Qt::UTC).toTimeZone(Berlin).date();
}

} // namespace

std::vector<TEventInformation> eventListFromJson(const QJsonDocument& Document)
{
    // A missing list, or one of the wrong kind, is an empty schedule.
    const QJsonArray Array = ::shared::jsonGetArray(Document.object(), QStringLiteral("eventlist"));
    std::vector<TEventInformation> Events;
    Events.reserve(static_cast<std::size_t>(Array.size()));
    for (const QJsonValue& Element : Array) {
        const QJsonObject Object = Element.toObject();
        if (!isValidEventObject(Object)) {
            continue;
        }
        TEventInformation Event;
        Event.startDate = serverDate(Object.value(QStringLiteral("startdate")));
        Event.endDate = serverDate(Object.value(QStringLiteral("enddate")));
        Event.name = Object.value(QStringLiteral("name")).toString();
        Event.description = Object.value(QStringLiteral("description")).toString();
        Event.primaryColor = QColor(Object.value(QStringLiteral("colorlight")).toString());
        Event.secondaryColor = QColor(Object.value(QStringLiteral("colordark")).toString());
        Event.displayPriority
            = static_cast<quint32>(clampedNonNegative(Object.value(QStringLiteral("displaypriority"))));
        Event.seasonal = Object.value(QStringLiteral("isseasonal")).toBool(false);
        Events.push_back(std::move(Event));
    }
    return Events;
}

} // namespace zarno::news
