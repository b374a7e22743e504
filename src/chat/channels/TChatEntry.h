#pragma once

#include "chat/channels/EChatEntryType.h"

#include <QColor>
#include <QDateTime>
#include <QString>

namespace zarno::chat {

// One line of a chat channel, copied into and out of channels. The named constructors say which fields the line
// uses; the others keep their defaults.
struct TChatEntry
{
    static TChatEntry plain(const QDateTime& Time, const QColor& Color, const QString& Text);
    static TChatEntry withSpeaker(
        const QDateTime& Time, const QColor& Color, const QString& Speaker, const QString& Text);
    static TChatEntry talk(const QDateTime& Time, const QColor& Color, const QString& Speaker, quint16 Level,
        bool Traded, const QString& Text, quint32 StatementId);
    static TChatEntry loot(const QDateTime& Time, const QColor& Color, const QString& Text);

    EChatEntryType type = EChatEntryType::PLAIN;
    QDateTime time;
    QString text;
    // The server's id of a spoken line; 0 when none.
    quint32 statementId = 0;
    QString speaker;
    // 0 while unknown.
    quint16 level = 0;
    // The speaker is a traded character.
    bool traded = false;
    QColor color;
};

} // namespace zarno::chat
