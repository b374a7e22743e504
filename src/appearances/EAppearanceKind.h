#pragma once

#include <QtGlobal>

namespace zarno::appearances {

enum class EAppearanceKind : qint32 {
    OBJECT = 0,
    OUTFIT = 1,
    EFFECT = 2,
    MISSILE = 3,
};

} // namespace zarno::appearances
