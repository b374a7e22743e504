#pragma once

#include <QString>

class QKeySequence;

namespace zarno::shared {

// The short key text of narrow views: the upper-cased first letters of the modifiers followed by the key of the
// sequence's first chord, such as "CSF1" for Ctrl+Shift+F1; empty for an empty sequence.
QString formatShortKeySequence(const QKeySequence& KeySequence);

} // namespace zarno::shared
