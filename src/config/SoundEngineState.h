#pragma once

namespace zarno::config {

// Process-wide sound state, like the renderer state: start-up sets it when an audio device could be opened,
// and it is cleared when the sound configuration switches sound off. The sound page only reads it.
extern bool soundEngineInitialized;

} // namespace zarno::config
