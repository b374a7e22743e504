#pragma once

#include <QString>

namespace zarno::shared {

// A free name beside a damaged file to keep it under: "<file>.corrupt-<date>-<time>", with "-2", "-3"... when taken.
QString damagedFileKeepingPath(const QString& Path);

// Copies a file that could not be read to a free keeping name before a save replaces it, so that nothing of the
// player's is lost unseen; the file itself stays where it is. A copy with the same bytes kept earlier is not made
// again. Returns the copy's path, or an empty text when none was made.
QString keepCopyOfDamagedFile(const QString& Path);

} // namespace zarno::shared
