#pragma once

#include <QLoggingCategory>

// Logging category of the chat area; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcChat)
