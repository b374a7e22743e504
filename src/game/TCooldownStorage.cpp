/*
 * Hands out the two tables it was built with. Both are borrowed pointers that are never deleted or
 * replaced here, so a null given to the constructor comes back as null.
 */
#include "game/TCooldownStorage.h"

namespace zarno::game {

TCooldownStorage::TCooldownStorage(
    TSpellInfoStorage* pSpellInfoStorage, TPassiveAbilityInfoStorage* pPassiveAbilityInfoStorage)
    : m_pSpellInfoStorage(pSpellInfoStorage)
    , m_pPassiveAbilityInfoStorage(pPassiveAbilityInfoStorage)
{
}

TCooldownStorage::~TCooldownStorage() = default;

TSpellInfoStorage* TCooldownStorage::getSpellInfoStorage() const
{
    return m_pSpellInfoStorage;
}

TPassiveAbilityInfoStorage* TCooldownStorage::getPassiveAbilityInfoStorage() const
{
    return m_pPassiveAbilityInfoStorage;
}

} // namespace zarno::game
