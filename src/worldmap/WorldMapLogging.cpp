/*
 * Defines the category behind lcWorldMap, whose output is filtered as zarno.worldmap.
 */
#include "worldmap/WorldMapLogging.h"

Q_LOGGING_CATEGORY(lcWorldMap, "zarno.worldmap")
