#pragma once

#include <QLoggingCategory>

// Logging category of session recordings and their replay.
Q_DECLARE_LOGGING_CATEGORY(lcSessiondump)
