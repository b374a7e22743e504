#pragma once

#include <QtGlobal>

#include <variant>

namespace zarno::teamfinder {

struct TNoTeamActivity
{
    bool operator==(const TNoTeamActivity&) const { return true; }
    bool operator!=(const TNoTeamActivity&) const { return false; }
};

// Race 0 stands for no particular boss.
struct TBossTeamActivity
{
    quint16 bossRaceId = 0;
    bool operator==(const TBossTeamActivity& Other) const { return bossRaceId == Other.bossRaceId; }
    bool operator!=(const TBossTeamActivity& Other) const { return !(*this == Other); }
};

// Area 0 stands for no particular hunting ground; subarea 0 means the whole area.
struct THuntTeamActivity
{
    quint16 areaId = 0;
    quint16 subareaId = 0;
    bool operator==(const THuntTeamActivity& Other) const
    {
        return areaId == Other.areaId && subareaId == Other.subareaId;
    }
    bool operator!=(const THuntTeamActivity& Other) const { return !(*this == Other); }
};

// Quest 0 stands for no particular quest.
struct TQuestTeamActivity
{
    quint32 questId = 0;
    bool operator==(const TQuestTeamActivity& Other) const { return questId == Other.questId; }
    bool operator!=(const TQuestTeamActivity& Other) const { return !(*this == Other); }
};

struct TOtherTeamActivity
{
    bool operator==(const TOtherTeamActivity&) const { return true; }
    bool operator!=(const TOtherTeamActivity&) const { return false; }
};

// What a team is for. The index of the alternative is the activity type of the protocol: 0 none, 1 boss, 2 hunt,
// 3 quest, 4 other; a default activity is none.
using TTeamActivity
    = std::variant<TNoTeamActivity, TBossTeamActivity, THuntTeamActivity, TQuestTeamActivity, TOtherTeamActivity>;

enum ETeamActivityType : int {
    TeamActivityNone = 0,
    TeamActivityBoss = 1,
    TeamActivityHunt = 2,
    TeamActivityQuest = 3,
    TeamActivityOther = 4,
};

inline int activityType(const TTeamActivity& Activity)
{
    return static_cast<int>(Activity.index());
}

} // namespace zarno::teamfinder
