#pragma once

#include <cstdint>

// The kinds of perks the wheel's tiles and quarters carry, and the numbering of the stats gems raise.
namespace skillwheel {

// The tile's small perk, the same for every vocation.
enum class ESmallPerkType : int32_t { HitPoints = 0, Mana = 1, HealthAndMana = 2, Capacity = 3, Mitigation = 4 };

// The tile's medium perk, which depends on tile and vocation. The spell augmentations are 10-14, 18-22, 24-27,
// 29-33 and 36; 37-40 are the vessel resonances of the quarters 0-3.
enum class EMediumPerkType : int32_t {
    ResistanceFire = 0,
    ResistanceEnergy = 1,
    ResistanceIce = 2,
    ResistanceEarth = 3,
    ResistanceHolyDeath = 4,
    ManaLeech = 5,
    LifeLeech = 6,
    SkillBonusAxeClubSword = 7,
    BattleInstinct = 8,
    BattleHealing = 9,
    AugExoriGran = 10,
    AugExuraGranIco = 11,
    AugExoriMin = 12,
    AugExoriMas = 13,
    AugExetaAmpRes = 14,
    SkillBonusDistance = 15,
    BallisticMastery = 16,
    PositionalTactics = 17,
    AugExevoMasSan = 18,
    AugSwiftFoot = 19,
    AugExanaAmpRes = 20,
    AugExoriGranCon = 21,
    AugSharpshooter = 22,
    FocusMastery = 23,
    AugExevoGranFlamHur = 24,
    AugExevoVisHur = 25,
    AugExoriKor = 26,
    AugFocusSpells = 27,
    HealingLink = 28,
    AugExuraSio = 29,
    AugExevoTeraHur = 30,
    AugExevoGranFrigoHur = 31,
    AugExuraGranMasRes = 32,
    AugExuraGranSio = 33,
    SkillBonusMagic = 34,
    RunicMastery = 35,
    AugUtamoVita = 36,
    VesselResonanceTopLeft = 37,
    VesselResonanceTopRight = 38,
    VesselResonanceBottomLeft = 39,
    VesselResonanceBottomRight = 40,
};

// The quarter's large perk, which depends on quarter and vocation.
enum class ELargePerkType : int32_t {
    GiftOfLife = 0,
    ExecutionersThrow = 1,
    CombatMastery = 2,
    AvatarOfSteel = 3,
    DivineGrenade = 4,
    DivineEmpowerment = 5,
    AvatarOfLight = 6,
    BeamMastery = 7,
    DrainBody = 8,
    AvatarOfStorm = 9,
    TwinBursts = 10,
    BlessingOfTheGrove = 11,
    AvatarOfNature = 12,
};

// The stats basic gem modifiers raise, numbered as the modifier keys: 0-8 resistances, then mitigation, hit points,
// mana and capacity.
enum class EBonusStatType : int32_t {
    ResistancePhysical = 0,
    ResistanceHoly = 1,
    ResistanceDeath = 2,
    ResistanceFire = 3,
    ResistanceEarth = 4,
    ResistanceIce = 5,
    ResistanceEnergy = 6,
    ResistanceManaDrain = 7,
    ResistanceLifeDrain = 8,
    Mitigation = 9,
    HitPoints = 10,
    Mana = 11,
    Capacity = 12,
};

// How an integer effect value is written.
enum class EPerkEffectFormat : int32_t {
    None = 0,
    SignedCount = 1,
    PercentFromInteger = 2,
    PercentFromTenThousandths = 3,
    SignedPercentFromTenThousandths = 4,
    PercentFromTenThousandthsTwoDecimals = 5,
    RomanNumeral = 6,
};

} // namespace skillwheel
