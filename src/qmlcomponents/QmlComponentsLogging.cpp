/*
 * Defines the category under which component creation errors are logged.
 */
#include "qmlcomponents/QmlComponentsLogging.h"

Q_LOGGING_CATEGORY(lcQmlComponents, "zarno.qmlcomponents")
