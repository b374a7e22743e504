#pragma once

#include <QString>

namespace zarno::gamewindow {

// Whether every space-separated word of the filter occurs in the text, ignoring letter case. An empty filter
// matches everything.
bool teamFinderTextMatches(const QString& Filter, const QString& SearchText);

} // namespace zarno::gamewindow
