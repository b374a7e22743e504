/*
 * Holds one speech bubble as plain values: heading, colour and field are set at construction, and
 * only the lines grow. The getters return copies, so changing a result leaves the bubble as it
 * was.
 */
#include "chat/TPersonalizedSpeechBubble.h"

namespace zarno::chat {

TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(const QString& Heading, const QColor& Color,
    const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QStringList& Lines)
    : m_Heading(Heading)
    , m_Color(Color)
    , m_Coordinate(Coordinate)
    , m_Lines(Lines)
{
}

TPersonalizedSpeechBubble::~TPersonalizedSpeechBubble() = default;

QString TPersonalizedSpeechBubble::heading() const
{
    return m_Heading;
}

QColor TPersonalizedSpeechBubble::color() const
{
    return m_Color;
}

zarno::worldmap::TWorldMapCoordinate TPersonalizedSpeechBubble::coordinate() const
{
    return m_Coordinate;
}

QStringList TPersonalizedSpeechBubble::lines() const
{
    return m_Lines;
}

// Appending at the end keeps the oldest line first; no limit is applied here.
void TPersonalizedSpeechBubble::appendLine(const QString& Line)
{
    m_Lines.append(Line);
}

} // namespace zarno::chat
