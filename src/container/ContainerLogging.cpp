#include "container/ContainerLogging.h"

Q_LOGGING_CATEGORY(lcContainer, "container")
