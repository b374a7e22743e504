#pragma once

#include "cyclopedia/TMonsterBonusEffect.h"
#include "cyclopedia/TRaceInfo.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// How much of a race the bestiary shows: 0 nothing known, 4 fully unlocked.
enum class EMonsterRaceUnlockState { Unknown = 0, Seen = 1, Details1 = 2, Details2 = 3, FullyUnlocked = 4 };

// One object a race can drop.
struct TMonsterLoot
{
    // 0 while the object is still secret to the player.
    quint16 appearanceTypeId = 0;
    QString name;
    // 1 drops one, 2 drops several; 0 (the server sent none) and anything else mean unknown.
    int dropCount = 0;
    // 0 common, 1 uncommon, 2 semi-rare, 3 rare, 4 very rare.
    int rarity = 0;
    bool specialEventOnly = false;
    // Empty for object type 0.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> appearance;
};

struct TMonsterRaceLootInfo
{
    // 0 to 5.
    int difficulty = 1;
    // 0 to 3; 3 shows the race as very rare.
    int rarity = 0;
    std::vector<TMonsterLoot> loot;
};

struct TMonsterRaceCombatInfo
{
    quint16 bonusPointsOnUnlock = 0;
    // 0 does not attack, 1 melee, 2 ranged.
    int attackType = 0;
    bool castsSpells = false;
    quint32 hitpoints = 0;
    quint32 experience = 0;
    quint16 speed = 0;
    quint16 armor = 0;
    // A percentage.
    double mitigation = 0.0;
};

// How much of a damage type the race takes, in percent: 100 neutral, 0 immune, below 0 healed.
struct TMonsterRaceSensitivity
{
    // The client's internal damage type.
    int damageType = 0;
    qint16 value = 100;
};

struct TMonsterRaceSensitivityInfo
{
    std::vector<TMonsterRaceSensitivity> sensitivities;
    std::vector<QString> locations;
};

struct TMonsterRaceBonusEffectInfo
{
    bool isAssigned = false;
    bool canAssign = false;
    // The assigned effect as the bonus effect storage holds it; the default effect while none is assigned.
    TMonsterBonusEffect bonusEffect;
};

// One race of the bestiary with what the player's kills unlocked of it. Copies are deep.
class TMonsterRace
{
public:
    TMonsterRace();
    TMonsterRace(const TMonsterRace& Other);
    TMonsterRace(TMonsterRace&& Other) noexcept;
    TMonsterRace& operator=(const TMonsterRace& Other);
    TMonsterRace& operator=(TMonsterRace&& Other) noexcept;
    ~TMonsterRace();

    TMonsterRaceID raceId = 0;
    // Set by race details only.
    QString classification;
    QString name;
    EMonsterRaceUnlockState unlockState = EMonsterRaceUnlockState::Unknown;
    quint32 totalKills = 0;
    quint16 details1Kills = 0;
    quint16 details2Kills = 0;
    quint16 details3Kills = 0;
    // Empty when the race tables do not know the race.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> appearance;
    // From unlock state 1.
    std::unique_ptr<TMonsterRaceLootInfo> lootInfo;
    // From unlock state 2.
    std::unique_ptr<TMonsterRaceCombatInfo> combatInfo;
    // From unlock state 3.
    std::unique_ptr<TMonsterRaceSensitivityInfo> sensitivityInfo;
    // At unlock state 4 and for fully unlocked races.
    std::unique_ptr<TMonsterRaceBonusEffectInfo> bonusEffectInfo;
};

} // namespace zarno::cyclopedia

Q_DECLARE_METATYPE(zarno::cyclopedia::TMonsterRace)
