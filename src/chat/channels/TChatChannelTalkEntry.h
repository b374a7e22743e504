#pragma once

#include <QColor>
#include <QDateTime>
#include <QString>

namespace zarno::chat {

// A spoken line for a server channel.
struct TChatChannelTalkEntry
{
    QDateTime time;
    QColor color;
    quint16 channelId = 0;
    QString text;
    QString speaker;
    quint16 level = 0;
    bool traded = false;
    quint32 statementId = 0;
};

} // namespace zarno::chat
