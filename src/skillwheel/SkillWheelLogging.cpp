/*
 * Defines the category under which the protocol handler warns of dropped wheels.
 */
#include "skillwheel/SkillWheelLogging.h"

Q_LOGGING_CATEGORY(lcSkillWheel, "zarno.skillwheel")
