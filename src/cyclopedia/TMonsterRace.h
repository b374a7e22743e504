#pragma once

#include "cyclopedia/TMonsterBonusEffect.h"
#include "cyclopedia/TRaceInfo.h"

#include <QMetaType>
#include <QString>
#include <QtGlobal>

#include <memory>
#include <utility>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::cyclopedia {

// How much of a race the bestiary shows: 0 nothing known, 4 fully unlocked.
enum class EMonsterRaceUnlockState { Unknown = 0, Seen = 1, Details1 = 2, Details2 = 3, FullyUnlocked = 4 };

struct TMonsterRaceLoot
{
    quint16 objectTypeId = 0;
    QString name;
    // 0 when the server sends none, else 1 or 2.
    int lootKind = 0;
    // 0 to 4.
    int rarityClass = 0;
    bool flag = false;
    // Empty for object type 0.
    std::shared_ptr<zarno::appearances::TAppearanceInstance> appearance;
};

struct TMonsterRaceLootDetails
{
    // 0 to 5.
    int difficulty = 1;
    // 0 to 3; 3 shows the race as very rare.
    int rarity = 0;
    std::vector<TMonsterRaceLoot> loot;
};

struct TMonsterRaceCombatDetails
{
    quint16 bonusPointsOnUnlock = 0;
    // 0 does not attack, 1 melee, 2 ranged.
    int attackMode = 0;
    bool spellcaster = false;
    quint32 hitpoints = 0;
    quint32 experience = 0;
    quint16 speed = 0;
    quint16 armor = 0;
    // A percentage.
    double mitigation = 0.0;
};

struct TMonsterRaceResistanceDetails
{
    // Internal damage type and value.
    std::vector<std::pair<int, qint16>> sensitivities;
    std::vector<QString> locations;
};

struct TMonsterRaceBonusEffectDetails
{
    bool bonusEffectAssigned = false;
    bool canAssignAnotherBonusEffect = false;
    // The assigned effect as the bonus effect storage holds it; the default effect while none is assigned.
    TMonsterBonusEffect assignedBonusEffect;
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
    std::unique_ptr<TMonsterRaceLootDetails> lootDetails;
    // From unlock state 2.
    std::unique_ptr<TMonsterRaceCombatDetails> combatDetails;
    // From unlock state 3.
    std::unique_ptr<TMonsterRaceResistanceDetails> resistanceDetails;
    // At unlock state 4 and for fully unlocked races.
    std::unique_ptr<TMonsterRaceBonusEffectDetails> bonusEffectDetails;
};

} // namespace zarno::cyclopedia

Q_DECLARE_METATYPE(zarno::cyclopedia::TMonsterRace)
