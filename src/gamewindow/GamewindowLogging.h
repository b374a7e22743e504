#pragma once

#include <QLoggingCategory>

// Logging category of the game window's controllers.
Q_DECLARE_LOGGING_CATEGORY(lcGamewindow)
