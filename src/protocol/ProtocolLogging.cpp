/*
 * Defines the logging category that filters the translator's warnings by name.
 */
#include "protocol/ProtocolLogging.h"

Q_LOGGING_CATEGORY(lcProtocol, "zarno.protocol")
