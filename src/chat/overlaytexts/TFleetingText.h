#pragma once

#include <QColor>
#include <QString>
#include <QtGlobal>

namespace zarno::chat {

// One text shown over the world view for a while.
struct TFleetingText
{
    QString text;
    // Visible while the current time is before this.
    qint64 expiryTime = 0;
    // When it became visible; the oldest message is the one with the earliest start.
    qint64 startTime = 0;
    bool isVisible = false;
    QColor color { Qt::white };
    bool isHtml = false;

    // Empty, expired and white; the start time and the rich-text flag stay.
    void clear()
    {
        text.clear();
        expiryTime = 0;
        isVisible = false;
        color = Qt::white;
    }
};

} // namespace zarno::chat
