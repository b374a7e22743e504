#pragma once

#include <QColor>
#include <QtGlobal>

namespace zarno::creatures {

// The light a creature emits.
class TCreatureLight
{
public:
    quint8 intensity = 0;
    QColor color = QColor(0, 0, 102);
};

} // namespace zarno::creatures
