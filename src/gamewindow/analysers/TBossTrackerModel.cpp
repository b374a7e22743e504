/*
 * Serves boss rows to a view and works out each cooldown on reading, as the stored end in seconds
 * minus the model's own clock. Advancing the clock therefore alters no row; setCurrentTime only
 * reports the rows whose reading may have changed.
 */
#include "gamewindow/analysers/TBossTrackerModel.h"

#include "bossbestiary/TOutfitQmlModel.h"
#include "shared/text/DurationFormatting.h"

namespace zarno::gamewindow {

TBossTrackerModel::TBossTrackerModel(QObject* pParent)
    : TBossTrackerModelBase(pParent)
{
}

TBossTrackerModel::~TBossTrackerModel() = default;

QHash<int, QByteArray> TBossTrackerModel::roleNames() const
{
    return {
        { NameRole, "name" },
        { BossRaceIdRole, "bossRaceId" },
        { OutfitRole, "outfit" },
        { HasCooldownRole, "hasCooldown" },
        { CooldownEndStringRole, "cooldownEndString" },
        { CooldownEndRole, "cooldownEnd" },
    };
}

QVariant TBossTrackerModel::itemData(const zarno::bossbestiary::TBossTrackingEntry& Item, int Role) const
{
    const qint64 NowSeconds = m_CurrentTimeMs / 1000;
    switch (Role) {
    case NameRole:
        return Item.name;
    case BossRaceIdRole:
        return static_cast<int>(Item.raceId);
    case OutfitRole:
        return QVariant::fromValue<QObject*>(Item.outfit());
    case HasCooldownRole:
        // Strictly greater, so a boss is ready in the very second its cooldown ends: end 100 at
        // 100999 ms compares 100 > 100.
        return static_cast<qint64>(Item.cooldownEnd) > NowSeconds;
    case CooldownEndStringRole:
        return zarno::shared::formatDuration(static_cast<qint64>(Item.cooldownEnd) - NowSeconds);
    case CooldownEndRole:
        return static_cast<uint>(Item.cooldownEnd);
    default:
        return QVariant();
    }
}

void TBossTrackerModel::setCurrentTime(::shared::TMilliseconds Now)
{
    // Compared in whole seconds, so 5999 after 5000 is ignored, and so is an earlier time: the
    // clock never runs backwards.
    if (Now / 1000 <= m_CurrentTimeMs / 1000) {
        return;
    }
    const ::shared::TMilliseconds Old = m_CurrentTimeMs;
    m_CurrentTimeMs = Now;
    const auto& Rows = items();
    for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
        // Tested against the old time so that a cooldown ending in this step is still reported
        // once. With end 10 and a step from 9000 to 10000, 10000 > 9000 reports the row; the next
        // step skips it.
        if (static_cast<qint64>(Rows[Row].cooldownEnd) * 1000 > Old) {
            const auto Changed = index(static_cast<int>(Row));
            Q_EMIT dataChanged(Changed, Changed, { CooldownEndStringRole, HasCooldownRole });
        }
    }
}

} // namespace zarno::gamewindow
