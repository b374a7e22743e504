#pragma once

#include <QLoggingCategory>

// Logging category of the game-action handlers of the input area.
Q_DECLARE_LOGGING_CATEGORY(lcInput)
