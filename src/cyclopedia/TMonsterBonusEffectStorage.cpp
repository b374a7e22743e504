/*
 * Holds the bonus effects in a map keyed by effect id, next to the two numbers about points and
 * assignments. Each setter stores first and signals afterwards, so a slot already reads the new
 * state. Lookups hand out copies.
 */
#include "cyclopedia/TMonsterBonusEffectStorage.h"

namespace zarno::cyclopedia {

TMonsterBonusEffectStorage::TMonsterBonusEffectStorage() = default;

TMonsterBonusEffectStorage::~TMonsterBonusEffectStorage() = default;

void TMonsterBonusEffectStorage::setBonusEffects(const std::vector<TMonsterBonusEffect>& Effects)
{
    // Ids missing from the vector keep their stored effect; when an id occurs twice, the later
    // entry wins.
    for (const TMonsterBonusEffect& Effect : Effects) {
        m_BonusEffects[Effect.bonusEffectId] = Effect;
    }
    Q_EMIT bonusEffectsChanged();
}

TMonsterBonusEffect TMonsterBonusEffectStorage::getBonusEffect(quint8 BonusEffectId) const
{
    const auto Found = m_BonusEffects.find(BonusEffectId);
    return Found == m_BonusEffects.end() ? TMonsterBonusEffect() : Found->second;
}

std::vector<TMonsterBonusEffect> TMonsterBonusEffectStorage::getUnlockedUnassignedBonusEffects() const
{
    std::vector<TMonsterBonusEffect> Effects;
    for (const auto& Entry : m_BonusEffects) {
        // Race id 0 stands for unassigned, so an unlocked effect with race 5 is left out.
        if (Entry.second.unlocked && Entry.second.assignedRaceId == 0) {
            Effects.push_back(Entry.second);
        }
    }
    return Effects;
}

void TMonsterBonusEffectStorage::setBonusPoints(qint32 BonusPoints)
{
    // Setting the same number again stays silent, which spares listeners a needless refresh.
    if (BonusPoints != m_BonusPoints) {
        m_BonusPoints = BonusPoints;
        Q_EMIT bonusPointsChanged();
    }
}

void TMonsterBonusEffectStorage::setRemainingNumberOfAssignableBonusEffects(quint8 Remaining)
{
    if (Remaining != m_RemainingAssignable) {
        m_RemainingAssignable = Remaining;
        Q_EMIT remainingNumberOfAssignableBonusEffectsChanged();
    }
}

void TMonsterBonusEffectStorage::reset()
{
    m_BonusEffects.clear();
    m_BonusPoints = 0;
    m_RemainingAssignable = 0;
}

} // namespace zarno::cyclopedia
