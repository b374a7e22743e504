#pragma once

#include "cyclopedia/TRaceInfo.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace zarno::bossbestiary {

// The three boss rarities, numbered as the server numbers them. Plain on purpose: an entry may carry a value outside
// the three, which the views must still show.
enum EBossRarity : int
{
    Bane = 0,
    Archfoe = 1,
    Nemesis = 2,
};

// One rarity's figures for the three unlock grades.
struct TBosstiaryGradeValues
{
    quint32 prowess = 0;
    quint32 expertise = 0;
    quint32 mastery = 0;

    bool operator==(const TBosstiaryGradeValues& Other) const
    {
        return prowess == Other.prowess && expertise == Other.expertise && mastery == Other.mastery;
    }
    bool operator!=(const TBosstiaryGradeValues& Other) const { return !(*this == Other); }
};

// Grade figures indexed by rarity (bane, archfoe, nemesis).
using TBosstiaryTable = std::array<TBosstiaryGradeValues, 3>;

// The row of a rarity; any value outside the three reads the bane row.
const TBosstiaryGradeValues& gradeValuesOf(const TBosstiaryTable& Table, EBossRarity Rarity);

// One boss of the bosstiary list with the player's kills of it.
struct TBosstiaryEntry
{
    zarno::cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    EBossRarity rarity = Bane;
    qint32 kills = 0;
    // The boss is on the player's tracking list.
    bool tracked = false;
};

// What the bosstiary dialog shows of the list; every switch on at first.
struct TBosstiaryFilter
{
    QString searchString;
    bool showBaneBosses = true;
    bool showArchfoeBosses = true;
    bool showNemesisBosses = true;
    bool showNoKillBosses = true;
    bool showFewKillsBosses = true;
    bool showProwessBosses = true;
    bool showExpertiseBosses = true;
    bool showMasteryBosses = true;

    bool operator==(const TBosstiaryFilter& Other) const
    {
        return searchString == Other.searchString && showBaneBosses == Other.showBaneBosses
            && showArchfoeBosses == Other.showArchfoeBosses && showNemesisBosses == Other.showNemesisBosses
            && showNoKillBosses == Other.showNoKillBosses && showFewKillsBosses == Other.showFewKillsBosses
            && showProwessBosses == Other.showProwessBosses && showExpertiseBosses == Other.showExpertiseBosses
            && showMasteryBosses == Other.showMasteryBosses;
    }
    bool operator!=(const TBosstiaryFilter& Other) const { return !(*this == Other); }
};

// A boss that may be placed in a boss slot.
struct TAssignableBoss
{
    zarno::cyclopedia::TMonsterRaceID raceId = 0;
    EBossRarity rarity = Bane;
    QString name;

    bool operator==(const TAssignableBoss& Other) const
    {
        return raceId == Other.raceId && rarity == Other.rarity && name == Other.name;
    }
};

// The figures of a boss placed in a slot.
struct TBossSlotDetails
{
    EBossRarity rarity = Bane;
    qint32 numberOfKills = 0;
    qint32 currentLootBonus = 0;
    qint32 killBonus = 0;
    // 0 to 3, kept as the server sent it; nothing shows it.
    qint32 slotCode = 0;
    qint32 resetPrice = 0;
    bool isInBoostedSlot = false;

    bool operator==(const TBossSlotDetails& Other) const
    {
        return rarity == Other.rarity && numberOfKills == Other.numberOfKills
            && currentLootBonus == Other.currentLootBonus && killBonus == Other.killBonus && slotCode == Other.slotCode
            && resetPrice == Other.resetPrice && isInBoostedSlot == Other.isInBoostedSlot;
    }
};

struct TBossSlot
{
    bool unlocked = false;
    // 0 while no boss is placed.
    zarno::cyclopedia::TMonsterRaceID raceId = 0;
    QString name;
    // Only while a boss is placed.
    std::optional<TBossSlotDetails> details;
    // The boss points that open a locked slot.
    qint32 unlockBosspoints = 0;

    bool operator==(const TBossSlot& Other) const
    {
        return unlocked == Other.unlocked && raceId == Other.raceId && name == Other.name && details == Other.details
            && unlockBosspoints == Other.unlockBosspoints;
    }
};

struct TBossSlotsData
{
    qint32 currentBosspoints = 0;
    qint32 maximumBosspoints = 0;
    qint32 currentLootBonus = 0;
    qint32 nextLootBonus = 0;
    // The answer listed at least one boss to assign.
    bool hasAssignableBosses = false;
    std::vector<TAssignableBoss> assignableBosses;
    TBossSlot firstSlot;
    TBossSlot secondSlot;
    TBossSlot boostedSlot;

    bool operator==(const TBossSlotsData& Other) const
    {
        return currentBosspoints == Other.currentBosspoints && maximumBosspoints == Other.maximumBosspoints
            && currentLootBonus == Other.currentLootBonus && nextLootBonus == Other.nextLootBonus
            && hasAssignableBosses == Other.hasAssignableBosses && assignableBosses == Other.assignableBosses
            && firstSlot == Other.firstSlot && secondSlot == Other.secondSlot && boostedSlot == Other.boostedSlot;
    }
    bool operator!=(const TBossSlotsData& Other) const { return !(*this == Other); }
};

// Killed bosses first, then by name with QString's case-sensitive order.
void sortBosstiaryEntries(std::vector<TBosstiaryEntry>& Entries);

// Whether the filter lets the entry through, judged with the rarity's kill requirements.
bool bosstiaryFilterAccepts(
    const TBosstiaryFilter& Filter, const TBosstiaryEntry& Entry, const TBosstiaryTable& UnlockKillRequirements);

// The rarity's icon; empty for a value outside the three.
QString bossRarityIconPath(EBossRarity Rarity);

// The rarity's name and the boss points its three grades grant.
QString bossRarityTooltip(EBossRarity Rarity, const TBosstiaryTable& BossPointsGranted);

} // namespace zarno::bossbestiary
