/*
 * Fills the record of one dropped object, reading type and count out of the appearance instance at
 * once, so that the object itself is not kept while the creature's outfit is.
 */
#include "cyclopedia/analysers/TDroppedLoot.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"

namespace zarno::cyclopedia {

TDroppedLoot::TDroppedLoot(quint32 KillSeconds, QString CreatureName, QUuid KillId,
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pObject, ::shared::TMilliseconds KillTime,
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pCreatureOutfit)
    : killId(KillId)
    , creatureName(std::move(CreatureName))
    , creatureOutfit(std::move(pCreatureOutfit))
    , expiry(KillTime + LifetimeMilliseconds)
    , killSeconds(KillSeconds)
{
    // A null object leaves type 0 and amount 1, since the cast below then yields null too.
    if (pObject) {
        objectType = pObject->appearanceType().id;
    }
    if (const auto pCumulative
        = std::dynamic_pointer_cast<zarno::appearances::TCumulativeObjectAppearanceInstance>(pObject)) {
        amount = pCumulative->count();
    }
}

} // namespace zarno::cyclopedia
