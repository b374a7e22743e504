#pragma once

#include "bossbestiary/TBossTrackingEntry.h"
#include "shared/TMilliseconds.h"
#include "shared/models/TPartialUpdateVectorAbstractListModel.h"

#include <QString>

namespace zarno::gamewindow {

// A boss row's identifier is its race written in decimal, so rows are ordered by that text.
struct TBossTrackingEntryIdentifierLess
{
    bool operator()(const zarno::bossbestiary::TBossTrackingEntry& Left,
        const zarno::bossbestiary::TBossTrackingEntry& Right) const
    {
        return QString::number(Left.raceId) < QString::number(Right.raceId);
    }
};

struct TBossTrackingEntryIdentifierEqual
{
    bool operator()(const zarno::bossbestiary::TBossTrackingEntry& Left,
        const zarno::bossbestiary::TBossTrackingEntry& Right) const
    {
        return Left.raceId == Right.raceId;
    }
};

using TBossTrackerModelBase = ::shared::TPartialUpdateVectorAbstractListModel<zarno::bossbestiary::TBossTrackingEntry,
    TBossTrackingEntryIdentifierLess, TBossTrackingEntryIdentifierEqual>;

// The bosses of the boss cooldowns widget and the session clock's time against which their cooldowns count down;
// the time moves only through setCurrentTime. A new list changes only the rows that differ.
class TBossTrackerModel : public TBossTrackerModelBase
{
    Q_OBJECT

public:
    enum ERoles
    {
        NameRole = Qt::UserRole + 1,
        BossRaceIdRole,
        OutfitRole,
        HasCooldownRole,
        CooldownEndStringRole,
        CooldownEndRole,
    };

    explicit TBossTrackerModel(QObject* pParent = nullptr);
    ~TBossTrackerModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::bossbestiary::TBossTrackingEntry& Item, int Role) const override;

    // Moves the time once a new whole second is reached; only rows whose cooldown was still running then are
    // reported changed, so they count down and switch to the no-cooldown text when they end.
    void setCurrentTime(::shared::TMilliseconds Now);
    ::shared::TMilliseconds currentTimeMs() const { return m_CurrentTimeMs; }

private:
    ::shared::TMilliseconds m_CurrentTimeMs = 0;
};

} // namespace zarno::gamewindow
