#pragma once

#include "chat/overlaytexts/TFleetingText.h"
#include "protocol/types/ESpeechVolume.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QString>

#include <deque>

namespace zarno::chat {

// What one speaker said recently at one place, at one volume and in one colour, shown above that field. It does
// not follow the speaker.
class TPersonalizedSpeechBubble
{
public:
    static constexpr quint8 MaximumLineCount = 10;

    // The header announces the speaker by volume; a bark has none.
    TPersonalizedSpeechBubble(const QString& Speaker, ESpeechVolume Volume, const QColor& Color,
        const zarno::worldmap::TWorldMapCoordinate& Position);
    virtual ~TPersonalizedSpeechBubble();

    // A yell is shown in upper case; beyond the maximum the oldest line goes.
    virtual void addLine(const QString& Text, qint64 Now, qint64 Duration);

    const QString& speaker() const { return m_Speaker; }
    ESpeechVolume volume() const { return m_Volume; }
    const QColor& color() const { return m_Color; }
    const zarno::worldmap::TWorldMapCoordinate& position() const { return m_Position; }
    quint8 maximumLineCount() const { return m_MaximumLineCount; }
    const QString& header() const { return m_Header; }
    // Oldest first.
    const std::deque<TFleetingText>& lines() const { return m_Lines; }
    std::deque<TFleetingText>& lines() { return m_Lines; }
    // The latest expiry of any line added so far; 0 before the first.
    qint64 latestExpiryTime() const { return m_LatestExpiryTime; }

private:
    QString m_Speaker;
    ESpeechVolume m_Volume;
    QColor m_Color;
    zarno::worldmap::TWorldMapCoordinate m_Position;
    quint8 m_MaximumLineCount = MaximumLineCount;
    QString m_Header;
    std::deque<TFleetingText> m_Lines;
    qint64 m_LatestExpiryTime = 0;
};

} // namespace zarno::chat
