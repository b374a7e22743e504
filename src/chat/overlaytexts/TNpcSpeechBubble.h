#pragma once

#include "chat/overlaytexts/TFleetingTextQueue.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QString>

namespace zarno::chat {

// The answers of one NPC the player talks to, one after the other, under a header with the NPC's name; keywords the
// server marks with braces are highlighted. Held by value.
class TNpcSpeechBubble : public TFleetingTextQueue
{
public:
    // Texts enter only through addSpeech.
    void enqueue(const QString& Text, qint64 Duration, const QColor& Color) override;
    // The header, a line break and the current answer (rich text).
    virtual QString displayText() const;

    // A new conversation: the NPC, its colour and place; earlier answers are forgotten.
    void restart(const QString& NpcName, const QColor& Color, const zarno::worldmap::TWorldMapCoordinate& Position);
    // Queues an answer of this NPC as rich text: the text is escaped, then its braced keywords are coloured.
    void addSpeech(const QString& Speaker, const QString& Text, qint64 Duration);

    const QString& npcName() const { return m_NpcName; }
    const QString& header() const { return m_Header; }
    const QColor& bubbleColor() const { return m_BubbleColor; }
    const zarno::worldmap::TWorldMapCoordinate& position() const { return m_Position; }

    static const QColor KeywordColor;

private:
    QString m_NpcName;
    QString m_Header;
    QColor m_BubbleColor { Qt::transparent };
    zarno::worldmap::TWorldMapCoordinate m_Position { 0, 0, 0 };
};

} // namespace zarno::chat
