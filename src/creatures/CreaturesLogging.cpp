/*
 * Defines the logging category that the header declares, named "zarno.creatures".
 */
#include "creatures/CreaturesLogging.h"

Q_LOGGING_CATEGORY(lcCreatures, "zarno.creatures")
