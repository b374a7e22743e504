#pragma once

#include <QMetaType>
#include <QtGlobal>

namespace zarno::prey {

// The number of a prey slot, 0 to 2.
using TPreyId = quint8;
// The number of a hunting-task slot, 0 to 2.
using TPreyHuntingTaskID = quint8;

// Registers the prey value types under the names the prey signals use, once per process.
void registerPreyMetaTypes();

} // namespace zarno::prey
