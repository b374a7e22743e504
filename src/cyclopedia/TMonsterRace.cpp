/*
 * Gives a race value semantics although it owns its optional parts through unique pointers.
 * Copying clones each part that is present, while moving hands the parts over.
 */
#include "cyclopedia/TMonsterRace.h"

namespace zarno::cyclopedia {

namespace {

// A null part stays null, so a copy shows the same parts as locked.
template <typename TPart> std::unique_ptr<TPart> copyMonsterRacePart(const std::unique_ptr<TPart>& pPart)
{
    return pPart ? std::make_unique<TPart>(*pPart) : nullptr;
}

} // namespace

TMonsterRace::TMonsterRace() = default;

// A new member must be added to this list too, or copies lose it. The appearance is shared, not
// cloned.
TMonsterRace::TMonsterRace(const TMonsterRace& Other)
    : raceId(Other.raceId)
    , classification(Other.classification)
    , name(Other.name)
    , unlockState(Other.unlockState)
    , totalKills(Other.totalKills)
    , details1Kills(Other.details1Kills)
    , details2Kills(Other.details2Kills)
    , details3Kills(Other.details3Kills)
    , appearance(Other.appearance)
    , lootInfo(copyMonsterRacePart(Other.lootInfo))
    , combatInfo(copyMonsterRacePart(Other.combatInfo))
    , sensitivityInfo(copyMonsterRacePart(Other.sensitivityInfo))
    , bonusEffectInfo(copyMonsterRacePart(Other.bonusEffectInfo))
{
}

TMonsterRace::TMonsterRace(TMonsterRace&& Other) noexcept = default;

TMonsterRace& TMonsterRace::operator=(const TMonsterRace& Other)
{
    // Copying first and moving afterwards leaves the target untouched if an allocation throws.
    if (this != &Other) {
        TMonsterRace Copy(Other);
        *this = std::move(Copy);
    }
    return *this;
}

TMonsterRace& TMonsterRace::operator=(TMonsterRace&& Other) noexcept = default;

TMonsterRace::~TMonsterRace() = default;

} // namespace zarno::cyclopedia
