/*
 * Defines the "zarno.shared" category, the name by which Qt's logging rules select it.
 */
#include "shared/SharedLogging.h"

Q_LOGGING_CATEGORY(lcShared, "zarno.shared")
