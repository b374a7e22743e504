#pragma once

#include "chat/overlaytexts/TFleetingText.h"

#include <QColor>
#include <QString>

#include <deque>

namespace zarno::chat {

// Shows one text at a time; the others wait in arrival order.
class TFleetingTextQueue
{
public:
    virtual ~TFleetingTextQueue();

    // Puts the text at the end of the waiting ones.
    virtual void enqueue(const QString& Text, qint64 Duration, const QColor& Color);

    // Brings the current text up to Now; once it has expired the oldest waiting text takes its place (one per call).
    void advance(qint64 Now);

    const TFleetingText& current() const { return m_Current; }
    void clearCurrent() { m_Current.clear(); }
    int waitingCount() const { return static_cast<int>(m_Waiting.size()); }

protected:
    struct TWaitingText
    {
        QString text;
        qint64 duration = 0;
        QColor color;
    };

    std::deque<TWaitingText> m_Waiting;
    TFleetingText m_Current;
};

} // namespace zarno::chat
