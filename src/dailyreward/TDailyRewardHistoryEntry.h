#pragma once

#include "dailyreward/DailyRewardEnums.h"

#include <QString>

namespace zarno::dailyreward {

// One event of the daily reward history.
struct TDailyRewardHistoryEntry
{
    // Unix seconds.
    quint32 timestamp = 0;
    EDailyRewardHistoryKind kind = DAILY_REWARD_HISTORY_COLLECTION;
    QString description;
    quint16 newRewardStreakLength = 0;

    bool operator==(const TDailyRewardHistoryEntry& Other) const
    {
        return timestamp == Other.timestamp && kind == Other.kind && description == Other.description
            && newRewardStreakLength == Other.newRewardStreakLength;
    }
    bool operator!=(const TDailyRewardHistoryEntry& Other) const { return !(*this == Other); }
};

} // namespace zarno::dailyreward
