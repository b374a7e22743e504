#pragma once

#include <QLoggingCategory>

// Logging category of asset loading; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcAssets)
