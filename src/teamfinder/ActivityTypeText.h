#pragma once

#include <QString>

namespace zarno::teamfinder {

// The translated name of an activity type (1 boss, 2 hunt, 3 quest, 4 other); any other type reads as unknown.
QString activityTypeText(int ActivityType);

} // namespace zarno::teamfinder
