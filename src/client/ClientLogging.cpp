/*
 * Defines the logging category whose messages appear under the name zarno.client.
 */
#include "client/ClientLogging.h"

Q_LOGGING_CATEGORY(lcClient, "zarno.client")
