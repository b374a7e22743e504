/*
 * Defines the cyclopedia's logging category, which must happen exactly once per program.
 */
#include "cyclopedia/CyclopediaLogging.h"

Q_LOGGING_CATEGORY(lcCyclopedia, "zarno.cyclopedia")
