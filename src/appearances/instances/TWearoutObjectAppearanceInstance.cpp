/*
 * Builds one text from a use count, holding the full number and a short form.
 */
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"

#include "shared/text/NumberFormatting.h"

#include <QLocale>

namespace zarno::appearances {

QString TWearoutObjectAppearanceInstance::amountText(bool ForceShow) const
{
    if (m_Hidden && !ForceShow) {
        return QString();
    }
    const QString Full = QLocale(QLocale::English).toString(m_Count);
    // A count of 1000 gives 1,000 and >999; 999 reads the same in both forms.
    const QString Short = m_Count < 1000 ? QString::number(m_Count) : QStringLiteral(">999");
    return zarno::shared::joinWithUnitSeparator({Full, Short});
}

} // namespace zarno::appearances
