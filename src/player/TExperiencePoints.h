#pragma once

#include <QtGlobal>

namespace zarno::game {

// Experience points as the server counts them; a change may be negative (a death costs experience).
using TExperiencePoints = qint64;

} // namespace zarno::game
