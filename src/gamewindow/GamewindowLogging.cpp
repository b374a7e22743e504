/*
 * Defines the logging category under the name that logging filter rules match.
 */
#include "gamewindow/GamewindowLogging.h"

Q_LOGGING_CATEGORY(lcGamewindow, "zarno.gamewindow")
