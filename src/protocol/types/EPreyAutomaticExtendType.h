#pragma once

#include <QMetaType>

namespace zarno::prey {

// What the server does when an active prey runs out.
enum class EPreyAutomaticExtendType {
    NotExtending = 0,
    AutomaticBonusReroll = 1,
    LockPrey = 2,
};

} // namespace zarno::prey

Q_DECLARE_METATYPE(zarno::prey::EPreyAutomaticExtendType)
