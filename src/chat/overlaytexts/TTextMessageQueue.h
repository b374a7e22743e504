#pragma once

#include "chat/overlaytexts/TFleetingTextQueue.h"

namespace zarno::chat {

// A queue of game or private messages: a bounded number waits, and a text that comes while nothing shows stays
// twice as long.
class TTextMessageQueue : public TFleetingTextQueue
{
public:
    explicit TTextMessageQueue(int MaximumWaitingCount);

    void enqueue(const QString& Text, qint64 Duration, const QColor& Color) override;

    int maximumWaitingCount() const { return m_MaximumWaitingCount; }

private:
    int m_MaximumWaitingCount;
};

} // namespace zarno::chat
