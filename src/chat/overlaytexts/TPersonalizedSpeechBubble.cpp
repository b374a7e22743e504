/*
 * Builds one speaker's bubble and appends spoken lines to it. The header is composed once, at
 * construction, while each line takes the bubble's colour and a lifetime counted from the time
 * passed in. Expired lines are not removed here: TTextStorage::update does that through the
 * mutable lines().
 */
#include "chat/overlaytexts/TPersonalizedSpeechBubble.h"

#include <algorithm>

namespace zarno::chat {

namespace {

// The pattern of the header line, with %1 for the speaker; empty for a bark.
QString speechBubbleHeaderPattern(ESpeechVolume Volume)
{
    switch (Volume) {
    case ESpeechVolume::WHISPER:
        return qtTrId("speech_bubble_volume_whisper");
    case ESpeechVolume::NORMAL:
        return qtTrId("speech_bubble_volume_say");
    case ESpeechVolume::YELL:
        return qtTrId("speech_bubble_volume_yell");
    case ESpeechVolume::SPELL:
        return qtTrId("speech_bubble_volume_cast");
    case ESpeechVolume::BARK:
        break;
    }
    // Reached by a bark and by a volume not listed above, which can occur because
    // TTextStorage::addSpeech casts a plain int.
    return QString();
}

} // namespace

TPersonalizedSpeechBubble::TPersonalizedSpeechBubble(const QString& Speaker, ESpeechVolume Volume,
    const QColor& Color, const zarno::worldmap::TWorldMapCoordinate& Position)
    : m_Speaker(Speaker)
    , m_Volume(Volume)
    , m_Color(Color)
    , m_Position(Position)
    , m_Header(speechBubbleHeaderPattern(Volume).replace(QLatin1String("%1"), Speaker))
{
}

TPersonalizedSpeechBubble::~TPersonalizedSpeechBubble() = default;

void TPersonalizedSpeechBubble::addLine(const QString& Text, qint64 Now, qint64 Duration)
{
    TFleetingText Line;
    Line.text = m_Volume == ESpeechVolume::YELL ? Text.toUpper() : Text;
    Line.expiryTime = Now + Duration;
    Line.startTime = Now;
    Line.isVisible = true;
    Line.color = m_Color;
    m_Lines.push_back(Line);
    while (m_Lines.size() > m_MaximumLineCount)
        m_Lines.pop_front();
    // Durations grow with the text, so a later line may expire earlier: after 8000, a short line
    // ending at 4500 leaves 8000 in place.
    m_LatestExpiryTime = std::max(m_LatestExpiryTime, Now + Duration);
}

} // namespace zarno::chat
