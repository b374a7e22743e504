#pragma once

#include <QLoggingCategory>

// Logging category of the QML module's native types.
Q_DECLARE_LOGGING_CATEGORY(lcQmlComponents)
