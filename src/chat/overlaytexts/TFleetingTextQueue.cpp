/*
 * Moves waiting texts one at a time into the current slot. A text's duration starts when advance
 * promotes it, not when it is enqueued.
 */
#include "chat/overlaytexts/TFleetingTextQueue.h"

namespace zarno::chat {

TFleetingTextQueue::~TFleetingTextQueue() = default;

void TFleetingTextQueue::enqueue(const QString& Text, qint64 Duration, const QColor& Color)
{
    m_Waiting.push_back(TWaitingText { Text, Duration, Color });
}

void TFleetingTextQueue::advance(qint64 Now)
{
    // The expiry is exclusive: a text promoted at 1000 with duration 500 is visible at 1499, and a
    // call at 1500 promotes the next one waiting.
    m_Current.isVisible = Now < m_Current.expiryTime;
    if (m_Current.isVisible || m_Waiting.empty())
        return;
    const TWaitingText Next = m_Waiting.front();
    m_Waiting.pop_front();
    m_Current.text = Next.text;
    m_Current.color = Next.color;
    m_Current.expiryTime = Now + Next.duration;
    m_Current.startTime = Now;
    m_Current.isVisible = true;
    m_Current.isHtml = false;
}

} // namespace zarno::chat
