#pragma once

#include <QLoggingCategory>

// Logging category of the cyclopedia's data; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcCyclopedia)
