#pragma once

#include <QLoggingCategory>

// Logging category of start-up, the application object and the game client core.
Q_DECLARE_LOGGING_CATEGORY(lcClient)
