#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QString>

namespace zarno::chat {

// A rich text that the world view shows as a bubble over a map field.
struct TAnchoredRichText
{
    bool active = false;
    QString text;
    QColor color;
    zarno::worldmap::TWorldMapCoordinate field;
};

} // namespace zarno::chat
