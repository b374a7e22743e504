#pragma once

#include <QtGlobal>

class QJsonDocument;
class QJsonObject;

namespace zarno::game {

// The live figures of the start screen: players online and streams with their viewers on two platforms.
class TLiveInformation
{
public:
    // Takes the members the document holds as valid counts; the others keep their values.
    void fromJson(const QJsonDocument& Document);
    // Every member under its key, as the cache file holds them.
    QJsonObject toJson() const;

    qint32 PlayersOnline = 0;
    qint32 TwitchStreams = 0;
    qint32 TwitchViewers = 0;
    qint32 GamingYoutubeStreams = 0;
    qint32 GamingYoutubeViewers = 0;
};

} // namespace zarno::game
