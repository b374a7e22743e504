#include "appearances/AppearancesLogging.h"

Q_LOGGING_CATEGORY(lcAppearances, "zarno.appearances")
