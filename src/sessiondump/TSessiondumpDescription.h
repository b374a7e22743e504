#pragma once

#include <QUrl>
#include <QtGlobal>

namespace zarno::sessiondump {

// One recording to replay, as a tutorial catalogue entry or a replay request gives it.
struct TSessiondumpDescription
{
    QUrl Url;
    // Empty when the recording has no hints.
    QUrl HintsUrl;
    qint32 FileSize = 0;
    qint64 DurationMilliseconds = 0;
    // 1 replays as a tutorial.
    qint32 Mode = 0;
    qint32 Number = 0;
};

} // namespace zarno::sessiondump
