/*
 * Prepares one bonus effect for display: the constructor compares both prices with the balances
 * once, and the getters later choose the side that fits the effect's unlocked state. The creature
 * getters hand the shared appearance to the conversion helpers.
 */
#include "gamewindow/bestiary/TQmlMonsterBonusEffect.h"

#include "shared/text/NumberSearchTexts.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"
#include "shared/net/ImageUrls.h"

namespace zarno::gamewindow {

// The prices are read from m_Effect because Effect has already been moved from; this relies on
// m_Effect being declared before the two flags. A balance equal to the price is enough: 100 points
// against a price of 100 leaves the flag false.
TQmlMonsterBonusEffect::TQmlMonsterBonusEffect(zarno::cyclopedia::TMonsterBonusEffect Effect,
    std::shared_ptr<zarno::appearances::TAppearanceInstance> pAssignedRaceAppearance, qint64 BonusPoints,
    qint64 GoldBalance)
    : m_Effect(std::move(Effect))
    , m_pAppearance(std::move(pAssignedRaceAppearance))
    , m_NotEnoughBonusPoints(BonusPoints < static_cast<qint64>(m_Effect.unlockPrice))
    , m_NotEnoughGold(GoldBalance < static_cast<qint64>(m_Effect.clearPrice))
{
}

TQmlMonsterBonusEffect::~TQmlMonsterBonusEffect() = default;

QString TQmlMonsterBonusEffect::imageSource() const
{
    return zarno::shared::monsterBonusEffectIconUrl(m_Effect.bonusEffectId);
}

QString TQmlMonsterBonusEffect::resourceCostString() const
{
    // Has to branch on unlocked just as notEnoughResource does, or the price shown and the warning
    // would speak of different currencies.
    return makeNumberSearchTextU32(m_Effect.unlocked ? m_Effect.clearPrice : m_Effect.unlockPrice);
}

uint TQmlMonsterBonusEffect::creatureOutfitId() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_pAppearance);
}

QColor TQmlMonsterBonusEffect::creatureHeadColor() const
{
    return zarno::qmlcomponents::getQmlHeadColor(m_pAppearance);
}

QColor TQmlMonsterBonusEffect::creatureTorsoColor() const
{
    return zarno::qmlcomponents::getQmlTorsoColor(m_pAppearance);
}

QColor TQmlMonsterBonusEffect::creatureLegsColor() const
{
    return zarno::qmlcomponents::getQmlLegsColor(m_pAppearance);
}

QColor TQmlMonsterBonusEffect::creatureDetailColor() const
{
    return zarno::qmlcomponents::getQmlDetailColor(m_pAppearance);
}

bool TQmlMonsterBonusEffect::creatureFirstAddOn() const
{
    return zarno::qmlcomponents::getQmlFirstAddOn(m_pAppearance);
}

bool TQmlMonsterBonusEffect::creatureSecondAddOn() const
{
    return zarno::qmlcomponents::getQmlSecondAddOn(m_pAppearance);
}

} // namespace zarno::gamewindow
