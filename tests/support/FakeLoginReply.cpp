/*
 * Builds the JSON body of a login answer that sends the client to a fake game server on the local
 * machine. Characters are made one by one, collected in an array by the caller and then placed
 * beside the single world they refer to.
 */
#include "support/FakeLoginReply.h"

#include "support/TFakeGameServer.h"

#include <QJsonDocument>
#include <QUrl>

namespace testsupport {

// The worldid must equal the id of the world in fakeLoginReply, 1 in both places, or the character
// would belong to no listed world.
QJsonObject fakeLoginCharacter(const QString& Name, int Level)
{
    return QJsonObject { { QStringLiteral("name"), Name }, { QStringLiteral("worldid"), 1 },
        { QStringLiteral("level"), Level } };
}

TFakeHttpResponse fakeLoginReply(const QString& SessionKey, bool Premium, const QString& WorldName,
    const TFakeGameServer& World, const QJsonArray& Characters)
{
    const QJsonObject Session { { QStringLiteral("sessionkey"), SessionKey }, { QStringLiteral("ispremium"), Premium } };
    const QJsonObject OneWorld { { QStringLiteral("id"), 1 }, { QStringLiteral("name"), WorldName },
        { QStringLiteral("externaladdressprotected"), QStringLiteral("127.0.0.1") },
        { QStringLiteral("externaladdressunprotected"), QStringLiteral("127.0.0.1") },
        { QStringLiteral("externalportprotected"), World.port() },
        { QStringLiteral("externalportunprotected"), QUrl(World.unprotectedUrl()).port() },
        { QStringLiteral("previewstate"), 0 }, { QStringLiteral("location"), QStringLiteral("EUR") },
        { QStringLiteral("pvptype"), 0 } };
    const QJsonObject PlayData { { QStringLiteral("worlds"), QJsonArray { OneWorld } },
        { QStringLiteral("characters"), Characters } };
    TFakeHttpResponse Reply;
    Reply.headers.append(qMakePair(QByteArray("Content-Type"), QByteArray("application/json")));
    Reply.body = QJsonDocument(QJsonObject { { QStringLiteral("session"), Session },
                                   { QStringLiteral("playdata"), PlayData } })
                     .toJson(QJsonDocument::Compact);
    return Reply;
}

} // namespace testsupport
