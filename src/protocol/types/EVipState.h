#pragma once

#include <QMetaType>

namespace zarno::creatures {

// Online state of a VIP entry, numbered as the server numbers its buddy states.
enum class EVipState : qint32 {
    Offline = 0,
    Online = 1,
    Pending = 2,
    ExerciseWeaponTraining = 3,
    // Online, reported as a login.
    InitialLogin = 4,
    // Offline, reported as a logout.
    Logout = 5,
};

} // namespace zarno::creatures

Q_DECLARE_METATYPE(zarno::creatures::EVipState)
