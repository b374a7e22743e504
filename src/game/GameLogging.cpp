/*
 * Defines the logging category that filter rules address as "zarno.game".
 */
#include "game/GameLogging.h"

Q_LOGGING_CATEGORY(lcGame, "zarno.game")
