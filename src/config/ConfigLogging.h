#pragma once

#include <QLoggingCategory>

// Logging category of the options and configuration area; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcConfig)
