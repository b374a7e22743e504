#pragma once

#include <QLoggingCategory>

// The sound system's failures (an error caught where Qt calls in, a catalogue or file name it refuses), routed into
// client.log like every Qt message and on by default. Its detail lines, a stream that cannot be opened among them,
// have categories of their own, silent unless the logging rules ask for them (shared/SoundLogCategories.h).
Q_DECLARE_LOGGING_CATEGORY(lcSound)
