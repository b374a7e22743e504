#pragma once

class QDateTime;
class QJsonDocument;

namespace zarno::shared {

// Documents cached from web services carry the moment they were fetched in `lastupdatetimestamp`; they
// count as stale once the daily server save at 10:00 Europe/Berlin has passed since then.
void setLastUpdateTimestamp(QJsonDocument& Document, const QDateTime& Time);
bool isOlderThanLastServerSave(const QJsonDocument& Document, const QDateTime& Now);

} // namespace zarno::shared
