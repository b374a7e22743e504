/*
 * Defines the category; logging filter rules match it as zarno.imbuing.
 */
#include "imbuing/ImbuingLogging.h"

Q_LOGGING_CATEGORY(lcImbuing, "zarno.imbuing")
