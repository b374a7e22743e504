#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QString>
#include <QStringList>

namespace zarno::chat {

// What one speaker said recently, shown above the speaker's field.
class TPersonalizedSpeechBubble
{
public:
    TPersonalizedSpeechBubble(const QString& Heading, const QColor& Color,
        const zarno::worldmap::TWorldMapCoordinate& Coordinate, const QStringList& Lines);
    virtual ~TPersonalizedSpeechBubble();

    // The speaker's name with the verb of the volume; empty for the kind without a speaker line.
    virtual QString heading() const;
    virtual QColor color() const;
    virtual zarno::worldmap::TWorldMapCoordinate coordinate() const;
    // Oldest first.
    virtual QStringList lines() const;
    virtual void appendLine(const QString& Line);

private:
    QString m_Heading;
    QColor m_Color;
    zarno::worldmap::TWorldMapCoordinate m_Coordinate;
    QStringList m_Lines;
};

} // namespace zarno::chat
