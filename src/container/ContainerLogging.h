#pragma once

#include <QLoggingCategory>

// Logging category of the containers, the inventory and their slots.
Q_DECLARE_LOGGING_CATEGORY(lcContainer)
