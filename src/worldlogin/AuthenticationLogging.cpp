/*
 * Defines the logging category under which the login code writes its messages.
 */
#include "worldlogin/AuthenticationLogging.h"

Q_LOGGING_CATEGORY(lcAuthentication, "zarno.authentication")
