/*
 * Defines the lcInput logging category, whose messages appear under zarno.input.
 */
#include "actionhandlers/InputLogging.h"

Q_LOGGING_CATEGORY(lcInput, "zarno.input")
