/*
 * Defines the logging category that the boss message handler writes its warnings to.
 */
#include "bossbestiary/BossBestiaryLogging.h"

Q_LOGGING_CATEGORY(lcBossBestiary, "zarno.bossbestiary")
