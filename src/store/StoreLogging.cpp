/*
 * Defines the category object behind every message logged through lcStore.
 */
#include "store/StoreLogging.h"

Q_LOGGING_CATEGORY(lcStore, "zarno.store")
