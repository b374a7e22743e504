/*
 * Defines the logging category that the survey code writes through.
 */
#include "systemsurvey/SystemSurveyLogging.h"

Q_LOGGING_CATEGORY(lcSystemSurvey, "zarno.systemsurvey")
