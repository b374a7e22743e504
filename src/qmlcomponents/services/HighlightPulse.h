#pragma once

namespace zarno::qmlcomponents {

// The process-wide highlight pulse (0.375 to 0.6): written once per frame on the GUI thread, read by the
// highlighted-sprite node on the render thread.
float highlightPulse();
void setHighlightPulse(float Pulse);

} // namespace zarno::qmlcomponents
