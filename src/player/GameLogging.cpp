/*
 * Defines the logging category lcGame, which logging rules address as zarno.game.
 */
#include "player/GameLogging.h"

Q_LOGGING_CATEGORY(lcGame, "zarno.game")
