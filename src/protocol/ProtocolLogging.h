#pragma once

#include <QLoggingCategory>

// Logging category of the protocol stack: translation, message processing and the message queue.
Q_DECLARE_LOGGING_CATEGORY(lcProtocol)
