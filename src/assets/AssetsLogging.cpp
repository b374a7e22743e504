/*
 * Defines the one logging category object that asset code shares.
 */
#include "assets/AssetsLogging.h"

Q_LOGGING_CATEGORY(lcAssets, "zarno.assets")
