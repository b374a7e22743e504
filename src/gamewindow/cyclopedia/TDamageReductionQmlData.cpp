/*
 * Turns one damage type and its reduction into the name, percent text and icon address a view can
 * show, computing each on request from the two stored values.
 */
#include "gamewindow/cyclopedia/TDamageReductionQmlData.h"

#include "game/tables/DamageTypeNames.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/NumberFormatting.h"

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
    // A value above 0 gets a plus sign in front; 0 and negative values show just the formatter's
    // text and the percent sign.
    return m_ReductionPercent > 0.0 ? QStringLiteral("+%1%").arg(Number) : QStringLiteral("%1%").arg(Number);
}

QUrl TDamageReductionQmlData::iconSource() const
{
    return QUrl(zarno::shared::damageTypeResistIconPath(damageTypeName()), QUrl::TolerantMode);
}

} // namespace zarno::gamewindow
