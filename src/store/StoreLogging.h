#pragma once

#include <QLoggingCategory>

// Logging category of the in-game store; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcStore)
