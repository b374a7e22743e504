#pragma once

#include <QColor>
#include <QString>

namespace zarno::effects {

// One number floating over a field.
struct TNumericEffectItem
{
    QString text;
    QColor color;
    // How far its animation has gone, 0 (new) to 1 (about to vanish).
    double effectPercent = 0.0;
};

} // namespace zarno::effects
