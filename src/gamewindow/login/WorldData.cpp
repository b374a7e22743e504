/*
 * Turns one world object of a JSON reply into a WorldData record, with the date already made into
 * text. The QJsonValue conversions used here do not fail but fall back to a default, so a value of
 * the wrong type reads like a missing one.
 */
#include "gamewindow/login/WorldData.h"

#include "shared/text/DateTimeFormatting.h"

#include <QJsonObject>
#include <QJsonValue>

namespace zarno::gamewindow {

namespace {

// Seconds of the years 1 to 9999; anything else (a huge or broken number) reads as a missing date.
qint64 creationSecondsOfWorld(const QJsonValue& Value)
{
    const double Seconds = Value.toDouble();
    // Negated so that NaN, which fails both comparisons, ends here too. The test must precede the
    // cast, as converting a double beyond the range of qint64 is undefined.
    if (!(Seconds >= -62135596800.0 && Seconds <= 253402300799.0)) {
        return 0;
    }
    return static_cast<qint64>(Seconds);
}

} // namespace

WorldData WorldData::fromJson(const QJsonObject& World)
{
    WorldData Data;
    Data.name = World.value(QStringLiteral("Name")).toString();
    Data.region = World.value(QStringLiteral("Region")).toString();
    Data.pvpType = World.value(QStringLiteral("PvPType")).toString();
    Data.playersOnline = World.value(QStringLiteral("PlayersOnline")).toInt();
    Data.creationDate
        = zarno::shared::formatMonthAndYear(creationSecondsOfWorld(World.value(QStringLiteral("CreationDate"))));
    // Expects a number: toInt gives 0 for a JSON true, which would read as not premium-only.
    Data.premiumOnly = World.value(QStringLiteral("PremiumOnly")).toInt() > 0;
    Data.transferType = World.value(QStringLiteral("TransferType")).toString();
    return Data;
}

} // namespace zarno::gamewindow
