#pragma once

#include <QColor>
#include <QtGlobal>

namespace zarno::minimap {

// What the minimap shows of one map field; the defaults stand for a field the world map does not hold.
class TMinimapDataOfOneField
{
public:
    QColor color;
    quint8 speed = 254;
    bool notWalkable = true;
    bool blocks = true;
};

} // namespace zarno::minimap
