#pragma once

#include <QLoggingCategory>

// Logging category of appearance types; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcAppearances)
