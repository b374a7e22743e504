#pragma once

#include <QLoggingCategory>

// Logging category of the game-action handlers and of the keys and mouse that publish game actions.
Q_DECLARE_LOGGING_CATEGORY(lcInput)
