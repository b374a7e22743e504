#pragma once

#include "gameactions/sound/TGameWindowState.h"
#include "gameactions/sound/TNumericSound.h"

#include <QMetaType>

#include <boost/variant.hpp>

namespace zarno::sound {

// What a sound trigger carries: the state of the game window (start-screen music) or one sound of the catalogue.
using TSoundTriggerData = boost::variant<TGameWindowState, TNumericSound>;

} // namespace zarno::sound

Q_DECLARE_METATYPE(zarno::sound::TSoundTriggerData)
