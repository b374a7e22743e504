/*
 * Defines the single lcChat object that the header only declares.
 */
#include "chat/ChatLogging.h"

Q_LOGGING_CATEGORY(lcChat, "zarno.chat")
