#include "shared/net/CachedDocumentTimestamps.h"

#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <QDateTime>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <cmath>

namespace zarno::shared {

namespace {

const QString LAST_UPDATE_KEY = QStringLiteral("lastupdatetimestamp");
const QTime SERVER_SAVE_TIME(10, 0, 0, 0);

// The timestamp is written as a 64-bit number of seconds, so it is read with that width too: a 32-bit read
// would make every document written after 2038 look ancient.
bool readTimestamp(const QJsonDocument& Document, qint64& Seconds)
{
    ::shared::TJsonObjectValidator Object(Document.object());
    ::shared::TJsonValueValidator Value = Object.value(LAST_UPDATE_KEY).isType(QJsonValue::Double);
    if (!Value.isValid()) {
        return false;
    }
    const double Number = Value.jsonValue().toDouble();
    // 2^63 itself is not representable as qint64; the bound is exclusive.
    if (std::trunc(Number) != Number || Number < -9223372036854775808.0 || Number >= 9223372036854775808.0) {
        return false;
    }
    Seconds = static_cast<qint64>(Number);
    return true;
}

} // namespace

void setLastUpdateTimestamp(QJsonDocument& Document, const QDateTime& Time)
{
    QJsonObject Object = Document.object();
    Object.insert(LAST_UPDATE_KEY, static_cast<qint64>(Time.toSecsSinceEpoch()));
    Document.setObject(Object);
}

bool isOlderThanLastServerSave(const QJsonDocument& Document, const QDateTime& Now)
{
    qint64 Timestamp = 0;
    if (!readTimestamp(Document, Timestamp)) {
        return true;
    }
    const QTimeZone Berlin(QByteArrayLiteral("Europe/Berlin"));
    const QDateTime BerlinNow = Now.toTimeZone(Berlin);
    QDate SaveDate = BerlinNow.date();
    if (BerlinNow.time() < SERVER_SAVE_TIME) {
        SaveDate = SaveDate.addDays(-1);
    }
    const qint64 LastServerSave = QDateTime(SaveDate, SERVER_SAVE_TIME, Berlin).toSecsSinceEpoch();
    return Timestamp < LastServerSave;
}

} // namespace zarno::shared
