#pragma once

#include <QLoggingCategory>

// Logging category of the news feed and the event schedule.
Q_DECLARE_LOGGING_CATEGORY(lcNews)
