#pragma once

#include <QLoggingCategory>

// Logging category of the skill wheel; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcSkillWheel)
