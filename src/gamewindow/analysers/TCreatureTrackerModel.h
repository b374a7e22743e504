#pragma once

#include "cyclopedia/analysers/TCreatureTrackerEntry.h"
#include "shared/TMilliseconds.h"
#include "shared/models/TPartialUpdateVectorAbstractListModel.h"
#include "shared/models/TPartialUpdateVectorAbstractListModelIdentifier.h"

#include <QHash>

namespace zarno::gamewindow {

using TCreatureTrackerModelBase
    = ::shared::TPartialUpdateVectorAbstractListModel<zarno::cyclopedia::TCreatureTrackerEntry,
        ::shared::TPartialUpdateVectorAbstractListModelIdentifierLess<zarno::cyclopedia::TCreatureTrackerEntry>,
        ::shared::TPartialUpdateVectorAbstractListModelIdentifierEqual<zarno::cyclopedia::TCreatureTrackerEntry>>;

// The rows of the bestiary or bosstiary tracker, updated in place by race, and the session clock's time against
// which the bosses' cooldowns count down; the time moves only through updateWithTimestamp, at most once a second.
class TCreatureTrackerModel : public TCreatureTrackerModelBase
{
public:
    enum ERole {
        RaceIDRole = Qt::UserRole + 1,
        NameRole,
        CurrentKillsRole,
        KillsForDetails1Role,
        KillsForDetails2Role,
        KillsForDetails3Role,
        CompletionPercentRole,
        RemainingKillsRole,
        IsFullyUnlockedRole,
        CreatureHasCooldownRole,
        CooldownIsExpiredRole,
        CooldownEndRole,
        CooldownEndTextRole,
    };

    explicit TCreatureTrackerModel(QObject* pParent = nullptr);
    ~TCreatureTrackerModel() override;

    QHash<int, QByteArray> roleNames() const override;
    QVariant itemData(const zarno::cyclopedia::TCreatureTrackerEntry& Entry, int Role) const override;

    // Race to cooldown end in seconds; rows of races the map lacks lose their cooldown.
    void applyBossCooldowns(const QHash<zarno::cyclopedia::TMonsterRaceID, quint32>& CooldownEnds);
    // Moves the countdown on when a new whole second began; a cooldown that ran out since the last step reads 0.
    void updateWithTimestamp(::shared::TMilliseconds Now);
    ::shared::TMilliseconds currentTime() const { return m_CurrentTime; }

private:
    ::shared::TMilliseconds m_CurrentTime = 0;
};

} // namespace zarno::gamewindow
