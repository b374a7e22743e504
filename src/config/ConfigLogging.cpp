/*
 * Defines the category zarno.config, under which lcConfig messages are filtered.
 */
#include "config/ConfigLogging.h"

Q_LOGGING_CATEGORY(lcConfig, "zarno.config")
