/*
 * Defines lcNews under the name zarno.news, which logging filter rules match.
 */
#include "news/NewsLogging.h"

Q_LOGGING_CATEGORY(lcNews, "zarno.news")
