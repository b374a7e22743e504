/*
 * Holds the one definition behind the header's declaration of the category.
 */
#include "prey/PreyLogging.h"

Q_LOGGING_CATEGORY(lcPrey, "zarno.prey")
