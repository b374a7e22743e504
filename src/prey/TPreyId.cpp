/*
 * Makes the prey value types known to Qt's meta-type system by name.
 */
#include "prey/TPreyId.h"

#include "cyclopedia/TRaceInfo.h"
#include "protocol/types/EPreyAutomaticExtendType.h"
#include "protocol/types/EPreyState.h"

namespace zarno::prey {

void registerPreyMetaTypes()
{
    // The static's initialiser runs on the first call only, even with several threads. Both slot
    // ids alias quint8, so each alias is registered under its own name.
    static const bool Registered = [] {
        qRegisterMetaType<TPreyId>("zarno::prey::TPreyId");
        qRegisterMetaType<TPreyHuntingTaskID>("zarno::prey::TPreyHuntingTaskID");
        qRegisterMetaType<zarno::cyclopedia::TMonsterRaceID>("zarno::cyclopedia::TMonsterRaceID");
        qRegisterMetaType<EPreyAutomaticExtendType>("zarno::prey::EPreyAutomaticExtendType");
        qRegisterMetaType<EPreyState>("zarno::prey::EPreyState");
        return true;
    }();
    Q_UNUSED(Registered)
}

} // namespace zarno::prey
