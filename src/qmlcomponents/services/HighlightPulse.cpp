#include "qmlcomponents/services/HighlightPulse.h"

#include <atomic>

namespace zarno::qmlcomponents {

namespace {

// Atomic: the writer and the reader run on different threads with the threaded render loop.
std::atomic<float> g_highlightPulse { 0.0F };

} // namespace

float highlightPulse()
{
    return g_highlightPulse.load(std::memory_order_relaxed);
}

void setHighlightPulse(float Pulse)
{
    g_highlightPulse.store(Pulse, std::memory_order_relaxed);
}

} // namespace zarno::qmlcomponents
