#pragma once

#include <QLoggingCategory>

// Logging category of the sound system; routed into client.log like every Qt message. Its warnings are on and its
// detail lines (debug) off by default; QT_LOGGING_RULES "zarno.sound.debug=true" switches those on.
Q_DECLARE_LOGGING_CATEGORY(lcSound)
