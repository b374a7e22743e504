#include "sound/SoundLogging.h"

Q_LOGGING_CATEGORY(lcSound, "sound")
