/*
 * Defines the logging category that the minimap's disk code writes to.
 */
#include "minimap/MinimapLogging.h"

Q_LOGGING_CATEGORY(lcMinimap, "zarno.minimap")
