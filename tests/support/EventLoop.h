#pragma once

#include <functional>

namespace testsupport {

// Runs the event loop until Condition holds or TimeoutMs pass; returns whether it held. A passing wait returns as
// soon as the condition holds; a wait for something slower than a local server (a web page loading in the web
// engine) names its own, longer timeout.
bool waitUntil(const std::function<bool()>& Condition, int TimeoutMs = 5000);

// Runs the event loop until every event and queued call posted before this one has been delivered (a zero-time
// single shot is such a call); returns whether that happened in time. What they were to do has then been done.
bool deliverPostedSoFar(int TimeoutMs = 5000);

// Runs the event loop for a while, including deferred deletions; 0 handles what is pending once.
void processEventsFor(int Milliseconds);

} // namespace testsupport
