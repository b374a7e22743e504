#pragma once

namespace zarno::dailyreward {

// Whether the due reward can be collected; the server explains the last two.
enum EDailyRewardCollectability {
    DAILY_REWARD_FULLY_COLLECTABLE = 0,
    DAILY_REWARD_PARTIAL_COLLECTABLE = 1,
    DAILY_REWARD_NOT_COLLECTABLE = 2,
};

// How the player's reward streak stands.
enum class EDailyRewardStreakState {
    AlreadyCollected = 0,
    Expired = 1,
    Running = 2,
    Frozen = 3,
    NeverCollected = 4,
};

// What a history entry records.
enum EDailyRewardHistoryKind {
    DAILY_REWARD_HISTORY_COLLECTION = 0,
    DAILY_REWARD_HISTORY_SUPPORTTOOL = 1,
    DAILY_REWARD_HISTORY_GAINJOKER = 2,
};

// The two kinds of reward.
constexpr int DAILY_REWARD_PICK_ITEMS = 1;
constexpr int DAILY_REWARD_FIXED_ITEMS = 2;

} // namespace zarno::dailyreward
