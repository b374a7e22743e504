/*
 * Formats one damage type's reduction for display, working out each text from the stored type and
 * percentage whenever it is read.
 */
#include "gamewindow/characterinfo/TDamageReductionQmlData.h"

#include "player/tables/DamageTypeNames.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/NumberFormatting.h"

#include <QtGlobal>

namespace zarno::gamewindow {

TDamageReductionQmlData::TDamageReductionQmlData(int DamageType, double ReductionPercent)
    : m_DamageType(DamageType)
    , m_ReductionPercent(ReductionPercent)
{
}

TDamageReductionQmlData::~TDamageReductionQmlData() = default;

QString TDamageReductionQmlData::damageTypeName() const
{
    return zarno::game::damageTypeName(m_DamageType);
}

QString TDamageReductionQmlData::reductionPercentString() const
{
    const QString Number = zarno::shared::formatDecimalTrimmed(m_ReductionPercent);
    // Only values above zero get the plus sign added here; zero and negative values are the
    // formatted number and a percent sign.
    return m_ReductionPercent > 0.0 ? QStringLiteral("+%1%").arg(Number) : QStringLiteral("%1%").arg(Number);
}

QString TDamageReductionQmlData::tooltipText() const
{
    const char* TextId
        = m_ReductionPercent < 0.0 ? "charinfo_damage_increase_tooltip" : "charinfo_damage_reduction_tooltip";
    // The chosen text already says whether damage rises or falls, so the sign is dropped: -5 takes
    // the increase text with the amount 5. Zero takes the reduction text.
    const QString Amount = zarno::shared::formatDecimalTrimmed(qAbs(m_ReductionPercent)) + QLatin1Char('%');
    // Both placeholders are filled in one pass, so the percent sign in the amount cannot be taken
    // for another placeholder.
    return qtTrId(TextId).arg(damageTypeName(), Amount);
}

QUrl TDamageReductionQmlData::iconSource() const
{
    return QUrl(zarno::shared::damageTypeResistIconPath(damageTypeName()), QUrl::TolerantMode);
}

} // namespace zarno::gamewindow
