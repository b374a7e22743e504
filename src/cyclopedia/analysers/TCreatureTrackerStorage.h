#pragma once

#include "cyclopedia/analysers/TCreatureTrackerEntry.h"

#include <QObject>

#include <vector>

namespace zarno::cyclopedia {

// The monsters and bosses the player tracks, as the bestiary tracker handler last stored them. The handler writes
// the lists and emits the signals; readers work out whether more can be tracked. GUI thread only.
class TCreatureTrackerStorage : public QObject
{
    Q_OBJECT

public:
    TCreatureTrackerStorage();
    ~TCreatureTrackerStorage() override;

    std::vector<TCreatureTrackerEntry> trackedMonsters;
    std::vector<TCreatureTrackerEntry> trackedBosses;

Q_SIGNALS:
    void trackedMonstersChanged();
    void canTrackMoreMonstersChanged();
    void trackedBossesChanged();
    void canTrackMoreBossesChanged();
};

} // namespace zarno::cyclopedia
