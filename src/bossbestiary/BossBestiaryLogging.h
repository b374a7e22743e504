#pragma once

#include <QLoggingCategory>

// Logging category of the bosstiary and the boss tracker; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcBossBestiary)
