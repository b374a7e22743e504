/*
 * Declares a view object that keeps its own effect record, a shared hold on the assigned race's
 * appearance and two affordability flags. The unlocked state decides which flag and which price
 * count, so the getters for cost and shortage have to be read together. The balances themselves
 * are not kept, so a changed balance needs a new object.
 */
#pragma once

#include "cyclopedia/TMonsterBonusEffect.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace zarno::appearances {
// A forward declaration is enough here, since a shared_ptr member can be declared and destroyed
// with an incomplete type.
class TAppearanceInstance;
}

namespace zarno::gamewindow {

// One cell of the monster bonus effects tab: the effect, its price in bonus points or, once unlocked, the gold its
// assignment costs to clear, and the figure of the race it is assigned to.
class TQmlMonsterBonusEffect : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int id READ id CONSTANT)
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(QString resourceCostString READ resourceCostString CONSTANT)
    Q_PROPERTY(bool notEnoughResource READ notEnoughResource NOTIFY qmlNotEnoughResourceChanged)
    Q_PROPERTY(bool unlocked READ unlocked CONSTANT)
    Q_PROPERTY(bool assigned READ assigned CONSTANT)
    Q_PROPERTY(int assignedMonsterRaceID READ assignedMonsterRaceID CONSTANT)
    Q_PROPERTY(bool hasAppearanceInstance READ hasAppearanceInstance CONSTANT)
    Q_PROPERTY(uint creatureOutfitId READ creatureOutfitId CONSTANT)
    Q_PROPERTY(QColor creatureHeadColor READ creatureHeadColor CONSTANT)
    Q_PROPERTY(QColor creatureTorsoColor READ creatureTorsoColor CONSTANT)
    Q_PROPERTY(QColor creatureLegsColor READ creatureLegsColor CONSTANT)
    Q_PROPERTY(QColor creatureDetailColor READ creatureDetailColor CONSTANT)
    Q_PROPERTY(bool creatureFirstAddOn READ creatureFirstAddOn CONSTANT)
    Q_PROPERTY(bool creatureSecondAddOn READ creatureSecondAddOn CONSTANT)

public:
    // Gold is 64-bit: the clear price is widened to it.
    TQmlMonsterBonusEffect(zarno::cyclopedia::TMonsterBonusEffect Effect,
        std::shared_ptr<zarno::appearances::TAppearanceInstance> pAssignedRaceAppearance, qint64 BonusPoints,
        qint64 GoldBalance);
    ~TQmlMonsterBonusEffect() override;

    // The reference points into this object and is valid only as long as it lives.
    const zarno::cyclopedia::TMonsterBonusEffect& effect() const { return m_Effect; }

    int id() const { return m_Effect.bonusEffectId; }
    QString name() const { return m_Effect.name; }
    QString description() const { return m_Effect.description; }
    QString imageSource() const;
    QString resourceCostString() const;
    // An unlocked effect is measured against gold, a locked one against bonus points. With 50
    // points, a price of 80 and plenty of gold, a locked effect reports true and an unlocked one
    // false.
    bool notEnoughResource() const { return m_Effect.unlocked ? m_NotEnoughGold : m_NotEnoughBonusPoints; }
    bool unlocked() const { return m_Effect.unlocked; }
    // Race id 0 stands for no assignment, so assignedMonsterRaceID then returns 0 as well.
    bool assigned() const { return m_Effect.assignedRaceId != 0; }
    int assignedMonsterRaceID() const { return m_Effect.assignedRaceId; }
    // Tests only the pointer, independently of assigned(), so a view that draws the figure should
    // ask this one.
    bool hasAppearanceInstance() const { return m_pAppearance != nullptr; }
    uint creatureOutfitId() const;
    QColor creatureHeadColor() const;
    QColor creatureTorsoColor() const;
    QColor creatureLegsColor() const;
    QColor creatureDetailColor() const;
    bool creatureFirstAddOn() const;
    bool creatureSecondAddOn() const;

Q_SIGNALS:
    void qmlNotEnoughResourceChanged();

private:
    zarno::cyclopedia::TMonsterBonusEffect m_Effect;
    std::shared_ptr<zarno::appearances::TAppearanceInstance> m_pAppearance;
    // Both flags are worked out whatever the unlocked state is; notEnoughResource picks the one
    // that applies.
    bool m_NotEnoughBonusPoints = false;
    bool m_NotEnoughGold = false;
};

} // namespace zarno::gamewindow
