/*
 * Defines the category once; its messages can be filtered as zarno.network.
 */
#include "network/NetworkLogging.h"

Q_LOGGING_CATEGORY(lcNetwork, "zarno.network")
