#pragma once

#include <QString>

class QJsonObject;

namespace zarno::gamewindow {

// One game world the account-creation service offers for the new character.
struct WorldData
{
    QString name;
    QString region;
    QString pvpType;
    int playersOnline = 0;
    // "MMM yyyy" in local time.
    QString creationDate;
    bool premiumOnly = false;
    QString transferType;

    // Missing keys give empty texts, 0 and false; a missing date is that of second 0.
    static WorldData fromJson(const QJsonObject& World);
};

} // namespace zarno::gamewindow
