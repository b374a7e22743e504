/*
 * Holds the monster and boss race tables for the whole process and answers lookups by race
 * identifier. setRaceTables must run before the lookups can find anything, and it sorts both
 * tables because findRaceInfo searches by bisection. Name and appearance lookups try the monsters
 * first and then the bosses.
 */
#include "cyclopedia/RaceTables.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "shared/text/WordCapitalization.h"

#include <algorithm>

namespace zarno::cyclopedia {

namespace {

// A function-local static is created on first use, so the table can be reached during static
// initialisation too. It is empty until setRaceTables fills it.
std::vector<TRaceInfo>& writableMonsterRaceTable()
{
    static std::vector<TRaceInfo> Table;
    return Table;
}

std::vector<TRaceInfo>& writableBossRaceTable()
{
    static std::vector<TRaceInfo> Table;
    return Table;
}

// Must order by the same key and direction that findRaceInfo's search expects.
void sortRaceTable(std::vector<TRaceInfo>& Table)
{
    std::sort(Table.begin(), Table.end(), [](const TRaceInfo& A, const TRaceInfo& B) { return A.raceId < B.raceId; });
}

// The monster record, else the boss record, else null.
const TRaceInfo* findAnyRaceInfo(TMonsterRaceID RaceID)
{
    const TRaceInfo* pInfo = findRaceInfo(RaceID, monsterRaceTable());
    return pInfo ? pInfo : findRaceInfo(RaceID, bossRaceTable());
}

} // namespace

// Replaces both tables. Pointers to records of the old tables become invalid, while references to
// the tables themselves stay usable and show the new contents. The unlisted flag is cleared for
// monsters, so it only has an effect for bosses.
void setRaceTables(std::vector<TRaceInfo> MonsterRaces, std::vector<TRaceInfo> BossRaces)
{
    for (TRaceInfo& Monster : MonsterRaces)
        Monster.isUnlisted = false;
    sortRaceTable(MonsterRaces);
    sortRaceTable(BossRaces);
    writableMonsterRaceTable() = std::move(MonsterRaces);
    writableBossRaceTable() = std::move(BossRaces);
}

const std::vector<TRaceInfo>& monsterRaceTable()
{
    return writableMonsterRaceTable();
}

const std::vector<TRaceInfo>& bossRaceTable()
{
    return writableBossRaceTable();
}

TRaceInfo raceInfoFromStaticMonster(const TStaticMonster& Monster)
{
    TRaceInfo Info;
    Info.raceId = Monster.raceId;
    Info.name = Monster.name;
    Info.outfitId = Monster.lookType;
    Info.objectTypeId = Monster.objectLookType;
    // The colour positions are fixed: 0 head, 1 torso, 2 legs, 3 detail.
    Info.headColor = Monster.colours[0];
    Info.torsoColor = Monster.colours[1];
    Info.legsColor = Monster.colours[2];
    Info.detailColor = Monster.colours[3];
    Info.firstAddOn = Monster.addon1;
    Info.secondAddOn = Monster.addon2;
    Info.isUnlisted = Monster.unlisted != 0;
    return Info;
}

// Converts both lists and leaves sorting and the monsters' unlisted flag to setRaceTables, so the
// input may come in any order.
void setRaceTablesFromStaticData(const std::vector<TStaticMonster>& Monsters, const std::vector<TStaticMonster>& Bosses)
{
    std::vector<TRaceInfo> MonsterRaces;
    MonsterRaces.reserve(Monsters.size());
    for (const TStaticMonster& Monster : Monsters)
        MonsterRaces.push_back(raceInfoFromStaticMonster(Monster));
    std::vector<TRaceInfo> BossRaces;
    BossRaces.reserve(Bosses.size());
    for (const TStaticMonster& Boss : Bosses)
        BossRaces.push_back(raceInfoFromStaticMonster(Boss));
    setRaceTables(std::move(MonsterRaces), std::move(BossRaces));
}

// The table must be sorted by raceId. With identifiers 3, 7 and 9, a search for 5 stops at 7,
// which does not match, so the result is null; a search for 10 reaches the end, also null. The
// pointer refers into the given table and lasts only as long as its records stay in place.
const TRaceInfo* findRaceInfo(TMonsterRaceID RaceID, const std::vector<TRaceInfo>& Table)
{
    const auto It = std::lower_bound(
        Table.begin(), Table.end(), RaceID, [](const TRaceInfo& Info, TMonsterRaceID ID) { return Info.raceId < ID; });
    return (It != Table.end() && It->raceId == RaceID) ? &*It : nullptr;
}

// Returns a copy that outlasts a table change; an unknown identifier gives a default-constructed
// record.
TRaceInfo getMonsterRaceInfo(TMonsterRaceID RaceID)
{
    const TRaceInfo* pInfo = findRaceInfo(RaceID, monsterRaceTable());
    return pInfo ? *pInfo : TRaceInfo();
}

TRaceInfo getBossRaceInfo(TMonsterRaceID RaceID)
{
    const TRaceInfo* pInfo = findRaceInfo(RaceID, bossRaceTable());
    return pInfo ? *pInfo : TRaceInfo();
}

// An identifier in both tables gets the monster's name; one in neither gets the translated text
// for an unknown monster.
QString getRaceName(TMonsterRaceID RaceID)
{
    const TRaceInfo* pInfo = findAnyRaceInfo(RaceID);
    return pInfo ? zarno::shared::capitalizeWords(pInfo->name) : qtTrId("monsters_unknown_name");
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> createRaceAppearanceInstance(
    TMonsterRaceID RaceID, zarno::appearances::TAppearanceInstanceFactory& Factory)
{
    const TRaceInfo* pInfo = findAnyRaceInfo(RaceID);
    // The caller must expect null for an identifier in neither table.
    if (!pInfo)
        return nullptr;
    // A non-zero object type takes precedence: the race then looks like that object, and its
    // outfit, colours and add-ons are not used.
    if (pInfo->objectTypeId != 0)
        return Factory.createObjectOutfit(pInfo->objectTypeId, zarno::appearances::TAnimationInfo {});
    zarno::appearances::TOutfitConfiguration Configuration;
    Configuration.head = pInfo->headColor;
    Configuration.torso = pInfo->torsoColor;
    Configuration.legs = pInfo->legsColor;
    Configuration.detail = pInfo->detailColor;
    Configuration.firstAddon = pInfo->firstAddOn;
    Configuration.secondAddon = pInfo->secondAddOn;
    return Factory.createOutfit(pInfo->outfitId, zarno::creatures::ECreatureLookDirection::SOUTH, Configuration,
        zarno::appearances::TAnimationInfo {});
}

// The identifiers come in ascending order because the table is sorted. If bosses 4, 8 and 12 exist
// and 8 is unlisted, the result is 4 and 12.
std::vector<TMonsterRaceID> getListedBossRaceIds()
{
    std::vector<TMonsterRaceID> IDs;
    for (const TRaceInfo& Boss : bossRaceTable())
        if (!Boss.isUnlisted)
            IDs.push_back(Boss.raceId);
    return IDs;
}

} // namespace zarno::cyclopedia
