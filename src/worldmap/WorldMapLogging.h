#pragma once

#include <QLoggingCategory>

// Logging category of the map window's items and overlays; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcWorldMap)
