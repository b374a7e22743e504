#include "game/session/TLiveInformation.h"

#include "game/session/JsonCountMember.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace zarno::game {

namespace {

const QString PLAYERSONLINE_KEY = QStringLiteral("playersonline");
const QString TWITCHSTREAMS_KEY = QStringLiteral("twitchstreams");
const QString TWITCHVIEWER_KEY = QStringLiteral("twitchviewer");
const QString GAMINGYOUTUBESTREAMS_KEY = QStringLiteral("gamingyoutubestreams");
const QString GAMINGYOUTUBEVIEWER_KEY = QStringLiteral("gamingyoutubeviewer");

} // namespace

void TLiveInformation::fromJson(const QJsonDocument& Document)
{
    const QJsonObject Object = Document.object();
    readCountMember(Object, PLAYERSONLINE_KEY, PlayersOnline);
    readCountMember(Object, TWITCHSTREAMS_KEY, TwitchStreams);
    readCountMember(Object, TWITCHVIEWER_KEY, TwitchViewers);
    readCountMember(Object, GAMINGYOUTUBESTREAMS_KEY, GamingYoutubeStreams);
    readCountMember(Object, GAMINGYOUTUBEVIEWER_KEY, GamingYoutubeViewers);
}

QJsonObject TLiveInformation::toJson() const
{
    return QJsonObject {
        { PLAYERSONLINE_KEY, PlayersOnline },
        { TWITCHSTREAMS_KEY, TwitchStreams },
        { TWITCHVIEWER_KEY, TwitchViewers },
        { GAMINGYOUTUBESTREAMS_KEY, GamingYoutubeStreams },
        { GAMINGYOUTUBEVIEWER_KEY, GamingYoutubeViewers },
    };
}

} // namespace zarno::game
