#pragma once

#include "cyclopedia/TRaceInfo.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <optional>
#include <vector>

namespace zarno::bossbestiary {

// The three boss categories, numbered as the server numbers them.
enum class EBosstiaryCategory {
    Bane = 0,
    Archfoe = 1,
    Nemesis = 2,
};

// Kills of one boss by category and by level (prowess 0, expertise 1, mastery 2).
using TBosstiaryTable = std::array<std::array<quint32, 3>, 3>;

// One boss of the bosstiary list with the player's kills of it.
struct TBosstiaryEntry
{
    zarno::cyclopedia::TMonsterRaceID raceID = 0;
    QString name;
    EBosstiaryCategory category = EBosstiaryCategory::Bane;
    quint32 kills = 0;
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
};

// A boss that may be placed in a boss slot.
struct TAssignableBoss
{
    zarno::cyclopedia::TMonsterRaceID raceID = 0;
    EBosstiaryCategory category = EBosstiaryCategory::Bane;
    QString name;

    bool operator==(const TAssignableBoss& Other) const
    {
        return raceID == Other.raceID && category == Other.category && name == Other.name;
    }
};

// The figures of a boss placed in a slot.
struct TBossSlotDetails
{
    EBosstiaryCategory category = EBosstiaryCategory::Bane;
    quint32 numberOfKills = 0;
    quint32 currentLootBonus = 0;
    quint32 killBonus = 0;
    // 0 to 3, kept as the server sent it.
    qint32 slotCode = 0;
    quint32 resetPrice = 0;
    bool isInBoostedSlot = false;

    bool operator==(const TBossSlotDetails& Other) const
    {
        return category == Other.category && numberOfKills == Other.numberOfKills
            && currentLootBonus == Other.currentLootBonus && killBonus == Other.killBonus && slotCode == Other.slotCode
            && resetPrice == Other.resetPrice && isInBoostedSlot == Other.isInBoostedSlot;
    }
};

struct TBossSlot
{
    bool unlocked = false;
    // 0 while no boss is placed.
    zarno::cyclopedia::TMonsterRaceID raceID = 0;
    QString name;
    // Only while a boss is placed.
    std::optional<TBossSlotDetails> details;
    // The boss points that open a locked slot.
    quint32 unlockBosspoints = 0;

    bool operator==(const TBossSlot& Other) const
    {
        return unlocked == Other.unlocked && raceID == Other.raceID && name == Other.name && details == Other.details
            && unlockBosspoints == Other.unlockBosspoints;
    }
};

struct TBossSlotsData
{
    quint32 currentBosspoints = 0;
    quint32 maximumBosspoints = 0;
    quint32 currentLootBonus = 0;
    quint32 nextLootBonus = 0;
    bool hasUnlockedBosses = false;
    std::vector<TAssignableBoss> assignableBosses;
    TBossSlot firstSlot;
    TBossSlot secondSlot;
    TBossSlot boostedSlot;

    bool operator==(const TBossSlotsData& Other) const
    {
        return currentBosspoints == Other.currentBosspoints && maximumBosspoints == Other.maximumBosspoints
            && currentLootBonus == Other.currentLootBonus && nextLootBonus == Other.nextLootBonus
            && hasUnlockedBosses == Other.hasUnlockedBosses && assignableBosses == Other.assignableBosses
            && firstSlot == Other.firstSlot && secondSlot == Other.secondSlot && boostedSlot == Other.boostedSlot;
    }
    bool operator!=(const TBossSlotsData& Other) const { return !(*this == Other); }
};

} // namespace zarno::bossbestiary
