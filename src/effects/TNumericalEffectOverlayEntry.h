#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QString>

#include <vector>

namespace zarno::effects {

// One number floating over a field.
struct TNumericalEffectOverlayEntry
{
    // How far its animation has gone, 0 to 1.
    double progress = 0.0;
    QString text;
    QColor color;
};

// The numbers of one field, in the storage's order.
struct TNumericalEffectFieldEntries
{
    zarno::worldmap::TWorldMapCoordinate coordinate;
    std::vector<TNumericalEffectOverlayEntry> entries;
};

} // namespace zarno::effects
