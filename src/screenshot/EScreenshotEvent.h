#pragma once

namespace zarno::screenshot {

// What a screenshot is taken for. A plain int: the server's events 1 to 13 keep their numbers, the client's own
// events follow from 50, and a value nobody names is still saved, labelled "Screenshot".
using EScreenshotEvent = int;

namespace screenshotevents {
constexpr EScreenshotEvent None = 0;
constexpr EScreenshotEvent Achievement = 1;
constexpr EScreenshotEvent BestiaryFull = 2;
constexpr EScreenshotEvent BestiaryPartly = 3;
constexpr EScreenshotEvent BossKill = 4;
constexpr EScreenshotEvent DeathPvE = 5;
constexpr EScreenshotEvent DeathPvP = 6;
constexpr EScreenshotEvent LevelUp = 7;
constexpr EScreenshotEvent PlayerKillAssist = 8;
constexpr EScreenshotEvent PlayerKillFull = 9;
constexpr EScreenshotEvent PvPAttack = 10;
constexpr EScreenshotEvent RewardChest = 11;
constexpr EScreenshotEvent SkillUp = 12;
constexpr EScreenshotEvent GiftOfLife = 13;
constexpr EScreenshotEvent NewMaxDamage = 50;
constexpr EScreenshotEvent NewMaxHealing = 51;
constexpr EScreenshotEvent TrackedLoot = 52;
constexpr EScreenshotEvent LowHitPoints = 53;
// A backlog frame: kept in the ring, never saved on its own.
constexpr EScreenshotEvent BacklogTick = 100;
constexpr EScreenshotEvent Hotkey = 101;
} // namespace screenshotevents

} // namespace zarno::screenshot
