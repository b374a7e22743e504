#pragma once

#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "worldmap/overlays/TCreatureIcons.h"

#include <QString>
#include <QtGlobal>

namespace zarno::worldmap {

// What the heads-up display above one creature shows for one frame. Percentages run from 0 to 100; 255 means
// not set.
struct TCreatureHUDData
{
    quint32 creatureID = 0;
    // Where the creature is drawn, in subfield units, and its floor.
    TWorldMapSubfieldCoordinate position { 0, 0, 0 };
    bool showCreatureName = true;
    QString name;
    quint8 healthPercent = 255;
    quint8 manaPercent = 255;
    quint8 manaShieldPercent = 0;
    bool showHealthBar = false;
    bool showManaBar = false;
    bool showManaShieldBar = false;
    // The logged-in player's own creature: its display lies above all others.
    bool ownPlayer = false;
    bool showBars = true;
    bool showArcs = false;
    float arcOpacity = 1.0F;
    // Horizontal distance of the arcs, as a fraction.
    float arcDistance = 1.0F;
    // Height of the arcs as a fraction of the unscaled map height.
    float arcHeight = 1.0F;
    quint16 arcWidth = 10;
    // Name and bar drawn grey: the creature stands under something that hides it.
    bool greyed = false;
    // Every colour channel is scaled by brightness / 255.
    quint8 brightness = 255;
    float scaleFactor = 1.0F;
    TCreatureIcons icons;
};

} // namespace zarno::worldmap
