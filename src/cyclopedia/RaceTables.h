#pragma once

#include "cyclopedia/TRaceInfo.h"
#include "cyclopedia/TStaticMonster.h"

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::cyclopedia {

// The process-wide monster and boss race tables, sorted by race identifier. Empty until the static data is
// loaded; every lookup of an unknown race takes the empty path. GUI thread only.

// Each list replaces its table as a whole.
void setRaceTables(std::vector<TRaceInfo> MonsterRaces, std::vector<TRaceInfo> BossRaces);
// The whole tables, ascending by race identifier.
const std::vector<TRaceInfo>& monsterRaceTable();
const std::vector<TRaceInfo>& bossRaceTable();
// A static data record as a table record; a non-zero unlisted flag marks the race unlisted.
TRaceInfo raceInfoFromStaticMonster(const TStaticMonster& Monster);
// Both tables from the static data's monster and boss lists.
void setRaceTablesFromStaticData(const std::vector<TStaticMonster>& Monsters, const std::vector<TStaticMonster>& Bosses);
// Null when the table has no record of the identifier.
const TRaceInfo* findRaceInfo(TMonsterRaceID RaceID, const std::vector<TRaceInfo>& Table);
// Copies; the empty record for an unknown race. Neither falls back to the other table.
TRaceInfo getMonsterRaceInfo(TMonsterRaceID RaceID);
TRaceInfo getBossRaceInfo(TMonsterRaceID RaceID);
// The monster table first, then the bosses; the stored name with every word capitalised, or the text of
// "monsters_unknown_name".
QString getRaceName(TMonsterRaceID RaceID);
// How the race is drawn: an object-like outfit for a race shown as an object, else its outfit facing south.
// Empty for an unknown race.
std::shared_ptr<zarno::appearances::TAppearanceInstance> createRaceAppearanceInstance(
    TMonsterRaceID RaceID, zarno::appearances::TAppearanceInstanceFactory& Factory);
// The bosses that are not flagged unlisted, ascending.
std::vector<TMonsterRaceID> getListedBossRaceIds();

} // namespace zarno::cyclopedia
