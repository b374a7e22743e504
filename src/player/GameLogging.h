#pragma once

#include <QLoggingCategory>

// Logging category of the player and game state storages and their web-service requests.
Q_DECLARE_LOGGING_CATEGORY(lcGame)
