#pragma once

#include <functional>

namespace testsupport {

// The bound of a wait for something that is to happen: a wait ends as soon as its condition holds, so the bound costs
// nothing while the test passes and only has to lie beyond what a loaded two-core machine ever takes. A wait that
// shows that something does not happen names its own short bound.
constexpr int PatientWaitMs = 60000;

// Runs the event loop until Condition holds or TimeoutMs pass; returns whether it held.
bool waitUntil(const std::function<bool()>& Condition, int TimeoutMs = PatientWaitMs);

// Runs the event loop until every event and queued call posted before this one has been delivered (a zero-time
// single shot is such a call); returns whether that happened in time. What they were to do has then been done.
bool deliverPostedSoFar(int TimeoutMs = PatientWaitMs);

// Runs the event loop for a while, including deferred deletions; 0 handles what is pending once.
void processEventsFor(int Milliseconds);

} // namespace testsupport
