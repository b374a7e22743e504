#include "chat/overlaytexts/TTextMessageQueue.h"

namespace zarno::chat {

TTextMessageQueue::TTextMessageQueue(int MaximumWaitingCount)
    : m_MaximumWaitingCount(MaximumWaitingCount)
{
}

void TTextMessageQueue::enqueue(const QString& Text, qint64 Duration, const QColor& Color)
{
    // The text on screen stays; the oldest of those still waiting makes room.
    if (!m_Waiting.empty() && static_cast<int>(m_Waiting.size()) >= m_MaximumWaitingCount)
        m_Waiting.pop_front();
    TFleetingTextQueue::enqueue(Text, m_Current.isVisible ? Duration : 2 * Duration, Color);
}

} // namespace zarno::chat
