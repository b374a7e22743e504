#pragma once

#include <QLoggingCategory>

// Logging category of creatures and the VIP list; routed into client.log like every Qt message.
Q_DECLARE_LOGGING_CATEGORY(lcCreatures)
