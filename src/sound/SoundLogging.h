#pragma once

#include <QLoggingCategory>

// The sound system's failures (a sound that cannot be loaded, an error caught where Qt calls in), routed into
// client.log like every Qt message and on by default. Its detail lines have categories of their own, silent unless
// the logging rules ask for them (shared/SoundLogCategories.h).
Q_DECLARE_LOGGING_CATEGORY(lcSound)
