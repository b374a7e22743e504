#pragma once

#include <QString>

namespace zarno::shared {

// Every word's first character in upper case; the spaces between words stay exactly as they were.
QString capitalizeWords(const QString& Text);

} // namespace zarno::shared
