#pragma once

#include <QColor>

namespace zarno::shared {

// The game's one-byte colours: indices below 216 address the 6x6x6 web-safe colour cube (steps of 51 per
// channel), the indices above it are opaque black.
QColor colorFromWebSafeIndex(quint8 Index);

} // namespace zarno::shared
