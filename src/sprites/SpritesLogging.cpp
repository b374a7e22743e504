/*
 * Defines the category under the name that Qt's logging filter rules match.
 */
#include "sprites/SpritesLogging.h"

Q_LOGGING_CATEGORY(lcSprites, "zarno.sprites")
