/*
 * Splits at single spaces and keeps the empty parts, so "great  gem" becomes "Great  Gem" with
 * both spaces intact.
 */
#include "shared/text/WordCapitalization.h"

#include <QStringList>

namespace zarno::shared {

QString capitalizeWords(const QString& Text)
{
    QStringList Parts = Text.split(QLatin1Char(' '), Qt::KeepEmptyParts);
    for (QString& Part : Parts) {
        if (!Part.isEmpty()) {
            Part[0] = Part[0].toUpper();
        }
    }
    return Parts.join(QLatin1Char(' '));
}

} // namespace zarno::shared
