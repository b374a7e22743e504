/*
 * Splits the filter at spaces and looks for each word on its own, so their order is free and no
 * words means a match.
 */
#include "gamewindow/teamfinder/TeamFinderTextFilter.h"

#include <QStringList>

namespace zarno::gamewindow {

bool teamFinderTextMatches(const QString& Filter, const QString& SearchText)
{
    const QStringList Words = Filter.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts);
    for (const QString& Word : Words) {
        if (!SearchText.contains(Word, Qt::CaseInsensitive)) {
            return false;
        }
    }
    return true;
}

} // namespace zarno::gamewindow
