#pragma once

#include <QtGlobal>

class QJsonDocument;
class QJsonObject;

namespace zarno::game {

// The creature and the boss boosted since the last server save, by race.
class TBoostedCreatureInformation
{
public:
    // Takes the members the document holds as valid counts; the others keep their values.
    void fromJson(const QJsonDocument& Document);
    // Every member under its key, as the cache file holds them.
    QJsonObject toJson() const;

    qint32 CreatureRaceId = 0;
    qint32 BossRaceId = 0;
};

} // namespace zarno::game
