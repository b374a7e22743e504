/*
 * Stores what the server reported about races and tells listeners by signal. The listed races sit
 * in a vector in arrival order and are searched by id, the fully unlocked ones in a map keyed by
 * race. The setters take their data by value and move it in, then signal.
 */
#include "cyclopedia/TMonsterRaceStorage.h"

#include <algorithm>

namespace zarno::cyclopedia {

TMonsterRaceStorage::TMonsterRaceStorage()
{
    // Queued connections look argument types up by name, so the names match the full spelling in
    // the signals.
    qRegisterMetaType<TMonsterRace>("zarno::cyclopedia::TMonsterRace");
    qRegisterMetaType<TMonsterClassificationID>("zarno::cyclopedia::TMonsterClassificationID");
}

TMonsterRaceStorage::~TMonsterRaceStorage() = default;

void TMonsterRaceStorage::setMonsterClassificationSummary(std::vector<TMonsterClassificationSummary> Summary)
{
    if (Summary == m_Summary) {
        return;
    }
    m_Summary = std::move(Summary);
    Q_EMIT monsterClassificationSummaryChanged();
}

void TMonsterRaceStorage::setMonsterClassificationMonsters(
    const TMonsterClassificationID& Classification, std::vector<TMonsterRace> Races)
{
    m_CurrentClassification = Classification;
    m_Races = std::move(Races);
    Q_EMIT monsterClassificationMonstersChanged(Classification);
}

void TMonsterRaceStorage::setMonsterRaceDetails(TMonsterRace Race)
{
    const auto Found = std::find_if(
        m_Races.begin(), m_Races.end(), [&Race](const TMonsterRace& Stored) { return Stored.raceId == Race.raceId; });
    if (Found != m_Races.end()) {
        *Found = std::move(Race);
        // Race has been moved from here, so the signal passes the stored element.
        Q_EMIT monsterRaceDetailsChanged(*Found);
        return;
    }
    m_Races.push_back(std::move(Race));
    Q_EMIT monsterRaceDetailsChanged(m_Races.back());
}

void TMonsterRaceStorage::setFullyUnlockedMonsterRaces(std::vector<TMonsterRace> Races)
{
    for (TMonsterRace& Race : Races) {
        // The id is read before the race is moved away. The erase is needed because emplace keeps
        // an existing entry.
        const TMonsterRaceID RaceID = Race.raceId;
        m_FullyUnlockedRaces.erase(RaceID);
        m_FullyUnlockedRaces.emplace(RaceID, std::move(Race));
    }
    Q_EMIT fullyUnlockedMonsterRaceInformationChanged();
}

// Null for an unknown race and also for a known one without an appearance.
std::shared_ptr<zarno::appearances::TAppearanceInstance> TMonsterRaceStorage::fullyUnlockedRaceAppearance(
    TMonsterRaceID RaceID) const
{
    const auto Found = m_FullyUnlockedRaces.find(RaceID);
    return Found == m_FullyUnlockedRaces.end() ? nullptr : Found->second.appearance;
}

void TMonsterRaceStorage::clearRaces()
{
    m_Races.clear();
    m_FullyUnlockedRaces.clear();
}

} // namespace zarno::cyclopedia
