#pragma once

#include <QtGlobal>

namespace zarno::sound {

// A sound or sound effect of the sound catalogue; 0 means none.
using TSoundEffectID = quint16;

} // namespace zarno::sound
