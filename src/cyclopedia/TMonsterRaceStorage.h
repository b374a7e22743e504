#pragma once

#include "cyclopedia/TMonsterRace.h"

#include <QObject>
#include <QString>

#include <map>
#include <memory>
#include <vector>

namespace zarno::cyclopedia {

using TMonsterClassificationID = QString;

// One bestiary classification: how many races it has and how many of them the player knows.
struct TMonsterClassificationSummary
{
    // The classification's name as the server sends it; also what its races are asked for by.
    TMonsterClassificationID classificationId;
    quint32 totalMonsters = 0;
    quint32 knownMonsters = 0;

    bool operator==(const TMonsterClassificationSummary& Other) const
    {
        return classificationId == Other.classificationId && totalMonsters == Other.totalMonsters && knownMonsters == Other.knownMonsters;
    }
};

// The bestiary of one game session as the server reported it: the classification summary, the races of the current
// classification (and races whose details arrived) and the fully unlocked races of the bonus effects. GUI thread only.
class TMonsterRaceStorage : public QObject
{
    Q_OBJECT

public:
    TMonsterRaceStorage();
    ~TMonsterRaceStorage() override;

    const std::vector<TMonsterClassificationSummary>& monsterClassificationSummary() const { return m_Summary; }
    const TMonsterClassificationID& currentClassification() const { return m_CurrentClassification; }
    const std::vector<TMonsterRace>& monsterRaces() const { return m_Races; }
    const std::map<TMonsterRaceID, TMonsterRace>& fullyUnlockedMonsterRaces() const { return m_FullyUnlockedRaces; }

    // Signals only when the list differs from the stored one.
    void setMonsterClassificationSummary(std::vector<TMonsterClassificationSummary> Summary);
    // Replaces the races and always signals.
    void setMonsterClassificationMonsters(
        const TMonsterClassificationID& Classification, std::vector<TMonsterRace> Races);
    // Overwrites the listed race of that id in place, or appends it.
    void setMonsterRaceDetails(TMonsterRace Race);
    // A later race of one id wins; races not in the vector stay.
    void setFullyUnlockedMonsterRaces(std::vector<TMonsterRace> Races);
    std::shared_ptr<zarno::appearances::TAppearanceInstance> fullyUnlockedRaceAppearance(TMonsterRaceID RaceID) const;
    // The summary and the current classification stay; no signal.
    void clearRaces();

Q_SIGNALS:
    void monsterClassificationSummaryChanged();
    void monsterClassificationMonstersChanged(zarno::cyclopedia::TMonsterClassificationID MonsterClassificationID);
    void monsterRaceDetailsChanged(zarno::cyclopedia::TMonsterRace ChangedRace);
    void fullyUnlockedMonsterRaceInformationChanged();

private:
    std::vector<TMonsterClassificationSummary> m_Summary;
    TMonsterClassificationID m_CurrentClassification;
    std::vector<TMonsterRace> m_Races;
    std::map<TMonsterRaceID, TMonsterRace> m_FullyUnlockedRaces;
};

} // namespace zarno::cyclopedia
