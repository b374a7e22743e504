#pragma once

#include "shared/geometry/TWorldMapSubfieldCoordinate.h"

#include <QColor>
#include <QString>

namespace zarno::chat {

// One text of the world-view overlay: a screen message (kinds 0 to 3) or a speech bubble at a map position (4).
struct TTextOverlayEntry
{
    qint32 kind = 0;
    bool visible = false;
    QString text;
    QColor color;
    // Where a bubble points to, 32 units per field; (0, 0, 0) for screen messages.
    zarno::worldmap::TWorldMapSubfieldCoordinate position;
    // When false the overlay shows the text as plain text.
    bool isHtml = false;
};

// The rich-text flag is not compared: a change of it alone does not count as a new message.
bool operator==(const TTextOverlayEntry& First, const TTextOverlayEntry& Second);
bool operator!=(const TTextOverlayEntry& First, const TTextOverlayEntry& Second);

} // namespace zarno::chat
