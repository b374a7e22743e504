#include "game/session/TBoostedCreatureInformation.h"

#include "game/session/JsonCountMember.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zarno::game {

namespace {

const QString CREATURERACEID_KEY = QStringLiteral("creatureraceid");
const QString BOSSRACEID_KEY = QStringLiteral("bossraceid");

} // namespace

void TBoostedCreatureInformation::fromJson(const QJsonDocument& Document)
{
    const QJsonObject Object = Document.object();
    readCountMember(Object, CREATURERACEID_KEY, CreatureRaceId);
    readCountMember(Object, BOSSRACEID_KEY, BossRaceId);
}

QJsonObject TBoostedCreatureInformation::toJson() const
{
    return QJsonObject {
        { CREATURERACEID_KEY, CreatureRaceId },
        { BOSSRACEID_KEY, BossRaceId },
    };
}

} // namespace zarno::game
