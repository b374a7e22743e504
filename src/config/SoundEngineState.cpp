/*
 * Holds the sound flag, which is false until start-up sets it.
 */
#include "config/SoundEngineState.h"

namespace zarno::config {

bool soundEngineInitialized = false;

} // namespace zarno::config
