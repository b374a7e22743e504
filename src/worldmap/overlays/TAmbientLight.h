#pragma once

#include <QColor>
#include <QtGlobal>

namespace zarno::worldmap {

// The light of the open sky: an intensity from 0 to 255 and a colour.
class TAmbientLight
{
public:
    quint8 intensity = 0;
    QColor color;
};

} // namespace zarno::worldmap
