/*
 * Defines the category by which quick-loot log output can be filtered.
 */
#include "quickloot/QuickLootLogging.h"

Q_LOGGING_CATEGORY(lcQuickLoot, "zarno.quickloot")
