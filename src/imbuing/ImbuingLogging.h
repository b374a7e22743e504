#pragma once

#include <QLoggingCategory>

// Logging category of imbuing; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcImbuing)
