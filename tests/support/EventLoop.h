#pragma once

#include <functional>

namespace testsupport {

// Runs the event loop until Condition holds or TimeoutMs pass; returns whether it held. A passing wait returns as
// soon as the condition holds, so the default is generous: on a loaded build machine a web engine or a local
// server can take several seconds to answer.
bool waitUntil(const std::function<bool()>& Condition, int TimeoutMs = 20000);

// Runs the event loop for a while, including deferred deletions.
void processEventsFor(int Milliseconds);

} // namespace testsupport
