/*
 * Defines the sound category, which by default drops debug messages only.
 */
#include "sound/SoundLogging.h"

Q_LOGGING_CATEGORY(lcSound, "zarno.sound", QtInfoMsg)
