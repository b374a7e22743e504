#pragma once

#include <QLoggingCategory>

// Logging category of the game-server transport.
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)
