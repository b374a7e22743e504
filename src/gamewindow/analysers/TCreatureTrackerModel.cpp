/*
 * Serves the tracker's creature rows and keeps their cooldowns current from two inputs, a map of
 * cooldown ends and the session's clock. applyBossCooldowns writes the ends into the rows, and
 * updateWithTimestamp advances the clock and replaces ends that have just passed with 0. An empty
 * end means no cooldown, whereas 0 means one that has ended, and itemData relies on that
 * difference. Both methods edit rows in place, so they must report each change themselves.
 */
#include "gamewindow/analysers/TCreatureTrackerModel.h"

#include "shared/text/DurationFormatting.h"

#include <QtGlobal>

#include <algorithm>

namespace zarno::gamewindow {

namespace {

using zarno::cyclopedia::TCreatureTrackerEntry;

qint64 wholeSeconds(::shared::TMilliseconds Time)
{
    return Time / 1000;
}

const QVector<int>& creatureCooldownRoles()
{
    // The end itself is listed because a clock step may set it to 0.
    static const QVector<int> Roles { TCreatureTrackerModel::CooldownEndRole,
        TCreatureTrackerModel::CooldownEndTextRole, TCreatureTrackerModel::CreatureHasCooldownRole,
        TCreatureTrackerModel::CooldownIsExpiredRole };
    return Roles;
}

} // namespace

TCreatureTrackerModel::TCreatureTrackerModel(QObject* pParent)
    : TCreatureTrackerModelBase(pParent)
{
}

TCreatureTrackerModel::~TCreatureTrackerModel() = default;

QHash<int, QByteArray> TCreatureTrackerModel::roleNames() const
{
    return {
        { RaceIDRole, "raceID" },
        { NameRole, "name" },
        { CurrentKillsRole, "currentKills" },
        { KillsForDetails1Role, "killsForDetails1" },
        { KillsForDetails2Role, "killsForDetails2" },
        { KillsForDetails3Role, "killsForDetails3" },
        { CompletionPercentRole, "completionPercent" },
        { RemainingKillsRole, "remainingKills" },
        { IsFullyUnlockedRole, "isFullyUnlocked" },
        { CreatureHasCooldownRole, "creatureHasCooldown" },
        { CooldownIsExpiredRole, "cooldownIsExpired" },
        { CooldownEndRole, "cooldownEnd" },
        { CooldownEndTextRole, "cooldownEndText" },
    };
}

QVariant TCreatureTrackerModel::itemData(const TCreatureTrackerEntry& Entry, int Role) const
{
    // A missing cooldown counts as 0 and so reads as expired too; CreatureHasCooldownRole is what
    // tells the two apart.
    const qint64 CooldownEnd = Entry.cooldownEnd.value_or(0);
    const bool Expired = wholeSeconds(m_CurrentTime) >= CooldownEnd;
    switch (Role) {
    case RaceIDRole:
        return static_cast<int>(Entry.raceID);
    case NameRole:
        return Entry.name;
    case CurrentKillsRole:
        return static_cast<uint>(Entry.currentKills);
    case KillsForDetails1Role:
        return static_cast<int>(Entry.killsForDetails1);
    case KillsForDetails2Role:
        return static_cast<int>(Entry.killsForDetails2);
    case KillsForDetails3Role:
        return static_cast<int>(Entry.killsForDetails3);
    // 250 kills of 1000 give 0.25. The value is not capped, so 1500 of 1000 give 1.5.
    case CompletionPercentRole:
        // A fraction: 1.0 is complete. A creature without a full-unlock threshold counts its kills as the fraction.
        return static_cast<float>(
            static_cast<double>(Entry.currentKills) / std::max(static_cast<double>(Entry.killsForDetails3), 1.0));
    case RemainingKillsRole:
        // Widened to signed 64 bits before subtracting, so surplus kills go negative and clamp to
        // 0: 1000 - 1200 gives 0 instead of a huge unsigned number.
        return static_cast<int>(std::max<qint64>(0, qint64 { Entry.killsForDetails3 } - qint64 { Entry.currentKills }));
    case IsFullyUnlockedRole:
        return Entry.isFullyUnlocked;
    case CreatureHasCooldownRole:
        return Entry.cooldownEnd.has_value();
    case CooldownIsExpiredRole:
        return Expired;
    case CooldownEndRole:
        return static_cast<uint>(CooldownEnd);
    case CooldownEndTextRole:
        // Must come before the expired check, which is also true without a cooldown and would show
        // the ended text for such a row.
        if (!Entry.cooldownEnd) {
            return QString();
        }
        if (Expired) {
            return qtTrId("bosstracker_no_cooldown");
        }
        return zarno::shared::formatDuration(CooldownEnd - wholeSeconds(m_CurrentTime));
    default:
        return QVariant();
    }
}

void TCreatureTrackerModel::applyBossCooldowns(const QHash<zarno::cyclopedia::TMonsterRaceID, quint32>& CooldownEnds)
{
    static const QVector<int> AppliedRoles { CreatureHasCooldownRole, CooldownEndRole, CooldownEndTextRole,
        CooldownIsExpiredRole };
    auto& Rows = mutableItems();
    for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
        const auto Found = CooldownEnds.constFind(Rows[Row].raceID);
        const std::optional<quint32> NewEnd
            = Found != CooldownEnds.constEnd() ? std::optional<quint32>(Found.value()) : std::nullopt;
        // An empty end and 0 are different values here. A row set to 0 after its cooldown ended
        // takes the map's past end back, say 100 at second 150, and still reads as expired because
        // 150 >= 100.
        if (NewEnd == Rows[Row].cooldownEnd) {
            continue;
        }
        Rows[Row].cooldownEnd = NewEnd;
        const QModelIndex Changed = index(static_cast<int>(Row));
        Q_EMIT dataChanged(Changed, Changed, AppliedRoles);
    }
}

void TCreatureTrackerModel::updateWithTimestamp(::shared::TMilliseconds Now)
{
    // Steps within the same second, and steps backwards, leave both clock and rows untouched.
    if (wholeSeconds(Now) <= wholeSeconds(m_CurrentTime)) {
        return;
    }
    const ::shared::TMilliseconds Previous = m_CurrentTime;
    m_CurrentTime = Now;
    auto& Rows = mutableItems();
    for (std::size_t Row = 0; Row < Rows.size(); ++Row) {
        auto& Entry = Rows[Row];
        // Widened before multiplying, since an end such as 1700000000 in milliseconds does not fit
        // in 32 bits.
        const qint64 End = static_cast<qint64>(Entry.cooldownEnd.value_or(0)) * 1000;
        if (End <= Now) {
            // Rows without a cooldown have End 0 and always leave here, because the clock starts
            // at 0 and only rises; their end stays empty. Example for the other case: end 10 with
            // a step from 9500 to 10200 gives 10000 <= 10200 but not <= 9500, so the row is set to
            // 0 and reported once.
            if (End <= Previous) {
                continue;
            }
            // Ran out since the last step: the row keeps a cooldown that reads as ended.
            Entry.cooldownEnd = 0U;
        }
        // Reached by rows that have just ended and by those still running, whose remaining time is
        // different in each new second.
        const QModelIndex Changed = index(static_cast<int>(Row));
        Q_EMIT dataChanged(Changed, Changed, creatureCooldownRoles());
    }
}

} // namespace zarno::gamewindow
