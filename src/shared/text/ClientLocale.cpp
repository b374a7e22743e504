#include "shared/text/ClientLocale.h"

namespace zarno::shared {

QLocale clientLocale()
{
    return QLocale(QLocale::English, QLocale::UnitedKingdom);
}

void applyClientLocale()
{
    QLocale::setDefault(clientLocale());
}

} // namespace zarno::shared
