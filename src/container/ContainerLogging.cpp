/*
 * Defines the lcContainer logging category, which filter rules address as zarno.container.
 */
#include "container/ContainerLogging.h"

Q_LOGGING_CATEGORY(lcContainer, "zarno.container")
