#pragma once

#include "news/TEventInformation.h"

#include <vector>

class QJsonDocument;

namespace zarno::news {

// The events of an event schedule reply (or of its copy on disk), in the reply's order. Event objects with a
// missing key or a key of the wrong kind are left out one by one; a document without an "eventlist" array is an
// empty schedule.
std::vector<TEventInformation> eventListFromJson(const QJsonDocument& Document);

} // namespace zarno::news
