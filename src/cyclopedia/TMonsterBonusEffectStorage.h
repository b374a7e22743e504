#pragma once

#include "cyclopedia/TMonsterBonusEffect.h"

#include <QObject>

#include <map>
#include <vector>

namespace zarno::cyclopedia {

// The monster bonus effects of one game session with the player's bonus points and how many more effects may be
// assigned. Effects are only ever added or overwritten by id. GUI thread only.
class TMonsterBonusEffectStorage : public QObject
{
    Q_OBJECT

public:
    // The server sent no limit.
    static constexpr quint8 NoAssignmentLimit = 255;

    TMonsterBonusEffectStorage();
    ~TMonsterBonusEffectStorage() override;

    // Inserts or overwrites each effect by id, then always signals.
    void setBonusEffects(const std::vector<TMonsterBonusEffect>& Effects);
    // The default effect for an id the storage lacks.
    TMonsterBonusEffect getBonusEffect(quint8 BonusEffectId) const;
    // In id order.
    std::vector<TMonsterBonusEffect> getUnlockedUnassignedBonusEffects() const;
    const std::map<quint8, TMonsterBonusEffect>& bonusEffects() const { return m_BonusEffects; }

    qint32 bonusPoints() const { return m_BonusPoints; }
    // Signals only a changed value.
    void setBonusPoints(qint32 BonusPoints);
    quint8 remainingNumberOfAssignableBonusEffects() const { return m_RemainingAssignable; }
    void setRemainingNumberOfAssignableBonusEffects(quint8 Remaining);
    // Forgets the effects and zeroes both numbers, without a signal: the cyclopedia asks anew when it opens again.
    void reset();

Q_SIGNALS:
    void bonusEffectsChanged();
    void bonusPointsChanged();
    void remainingNumberOfAssignableBonusEffectsChanged();

private:
    std::map<quint8, TMonsterBonusEffect> m_BonusEffects;
    qint32 m_BonusPoints = 0;
    quint8 m_RemainingAssignable = 0;
};

} // namespace zarno::cyclopedia
