#pragma once

#include <QLoggingCategory>

// Logging category of prey and hunting tasks; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcPrey)
