#pragma once

#include <QtGlobal>

namespace zarno::game {

// The experience still missing to reach a level from the current experience; 0 once it is reached.
qint64 remainingExperienceForLevel(quint16 Level, qint64 Experience);

} // namespace zarno::game
