#include "cyclopedia/RaceTables.h"

#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TObjectOutfitAppearanceInstance.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "shared/text/WordCapitalization.h"

#include <algorithm>

namespace zarno::cyclopedia {

namespace {

std::vector<TRaceInfo>& monsterRaceTable()
{
    static std::vector<TRaceInfo> Table;
    return Table;
}

std::vector<TRaceInfo>& bossRaceTable()
{
    static std::vector<TRaceInfo> Table;
    return Table;
}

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

void setRaceTables(std::vector<TRaceInfo> MonsterRaces, std::vector<TRaceInfo> BossRaces)
{
    for (TRaceInfo& Monster : MonsterRaces)
        Monster.isUnlisted = false;
    sortRaceTable(MonsterRaces);
    sortRaceTable(BossRaces);
    monsterRaceTable() = std::move(MonsterRaces);
    bossRaceTable() = std::move(BossRaces);
}

const TRaceInfo* findRaceInfo(TMonsterRaceID RaceID, const std::vector<TRaceInfo>& Table)
{
    const auto It = std::lower_bound(
        Table.begin(), Table.end(), RaceID, [](const TRaceInfo& Info, TMonsterRaceID ID) { return Info.raceId < ID; });
    return (It != Table.end() && It->raceId == RaceID) ? &*It : nullptr;
}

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

QString getRaceName(TMonsterRaceID RaceID)
{
    const TRaceInfo* pInfo = findAnyRaceInfo(RaceID);
    return pInfo ? zarno::shared::capitalizeWords(pInfo->name) : qtTrId("monsters_unknown_name");
}

std::shared_ptr<zarno::appearances::TAppearanceInstance> createRaceAppearanceInstance(
    TMonsterRaceID RaceID, zarno::appearances::TAppearanceInstanceFactory& Factory)
{
    const TRaceInfo* pInfo = findAnyRaceInfo(RaceID);
    if (!pInfo)
        return nullptr;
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

std::vector<TMonsterRaceID> getListedBossRaceIds()
{
    std::vector<TMonsterRaceID> IDs;
    for (const TRaceInfo& Boss : bossRaceTable())
        if (!Boss.isUnlisted)
            IDs.push_back(Boss.raceId);
    return IDs;
}

} // namespace zarno::cyclopedia
