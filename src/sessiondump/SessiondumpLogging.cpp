/*
 * Defines, exactly once, the category that the header declares.
 */
#include "sessiondump/SessiondumpLogging.h"

Q_LOGGING_CATEGORY(lcSessiondump, "zarno.sessiondump")
