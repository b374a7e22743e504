#pragma once

#include <QMetaType>

namespace zarno::prey {

// The state of a prey slot, numbered as the server numbers it.
enum class EPreyState {
    Locked = 0,
    Inactive = 1,
    Active = 2,
    GridSelection = 3,
    GridSelectionChangeMonster = 4,
    BestiarySelection = 5,
    BestiarySelectionChangeMonster = 6,
};

} // namespace zarno::prey

Q_DECLARE_METATYPE(zarno::prey::EPreyState)
