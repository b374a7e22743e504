#include "chat/overlaytexts/TNpcSpeechBubble.h"

#include "shared/text/RichTextMarkup.h"

namespace zarno::chat {

const QColor TNpcSpeechBubble::KeywordColor(32, 160, 255);

void TNpcSpeechBubble::enqueue(const QString&, qint64, const QColor&)
{
}

QString TNpcSpeechBubble::displayText() const
{
    return QStringLiteral("%1\n%2").arg(m_Header, m_Current.text);
}

void TNpcSpeechBubble::restart(
    const QString& NpcName, const QColor& Color, const zarno::worldmap::TWorldMapCoordinate& Position)
{
    m_NpcName = NpcName;
    m_BubbleColor = Color;
    m_Position = Position;
    // The name goes in by replacement: a pattern without its place (an untranslated text) warns nothing.
    m_Header = qtTrId("speech_npc_header").replace(QLatin1String("%1"), NpcName);
    m_Waiting.clear();
    m_Current.clear();
}

void TNpcSpeechBubble::addSpeech(const QString& Speaker, const QString& Text, qint64 Duration)
{
    if (Speaker != m_NpcName)
        return;
    // The whole server text is escaped first, so that only the keyword tags below are markup.
    QString Rich = Text.toHtmlEscaped();
    Rich.replace(zarno::shared::BRACE_OPENING, zarno::shared::FONT_COLOR_OPENING_TAG.arg(KeywordColor.name()));
    Rich.replace(zarno::shared::BRACE_CLOSING, zarno::shared::FONT_COLOR_CLOSING_TAG);
    TFleetingTextQueue::enqueue(Rich, Duration, m_BubbleColor);
}

} // namespace zarno::chat
