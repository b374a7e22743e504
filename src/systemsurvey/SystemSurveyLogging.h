#pragma once

#include <QLoggingCategory>

// Logging category of the frame-rate and machine survey; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcSystemSurvey)
