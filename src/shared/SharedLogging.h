#pragma once

#include <QLoggingCategory>

// Logging category of the utility library; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcShared)
