/*
 * Turns one world's JSON object into a WorldData. A missing key or a value of another type gives
 * an empty text or 0, not an error.
 */
#include "gamewindow/WorldData.h"

#include <QDateTime>
#include <QJsonObject>

namespace zarno::gamewindow {

WorldData WorldData::fromJson(const QJsonObject& World)
{
    WorldData Data;
    Data.name = World.value(QStringLiteral("Name")).toString();
    Data.region = World.value(QStringLiteral("Region")).toString();
    Data.pvpType = World.value(QStringLiteral("PvPType")).toString();
    Data.playersOnline = World.value(QStringLiteral("PlayersOnline")).toInt();
    // Read as a double because toInt gives 0 for numbers beyond 32 bits. The value counts seconds
    // since 1970: 1700000000 becomes "Nov 2023".
    const auto Created = static_cast<qint64>(World.value(QStringLiteral("CreationDate")).toDouble());
    Data.creationDate = QDateTime::fromSecsSinceEpoch(Created).toString(QStringLiteral("MMM yyyy"));
    // The flag is expected as a number; a JSON true would read as 0.
    Data.premiumOnly = World.value(QStringLiteral("PremiumOnly")).toInt() > 0;
    Data.transferType = World.value(QStringLiteral("TransferType")).toString();
    return Data;
}

} // namespace zarno::gamewindow
