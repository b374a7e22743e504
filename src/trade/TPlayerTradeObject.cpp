#include "trade/TPlayerTradeObject.h"

#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

namespace zarno::trade {

TPlayerTradeObject::TPlayerTradeObject(int SlotId, QObject* pParent)
    : QObject(pParent)
    , m_SlotId(SlotId)
{
}

TPlayerTradeObject::~TPlayerTradeObject() = default;

void TPlayerTradeObject::setAppearanceInstance(
    const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance)
{
    const int AppearanceId = zarno::qmlcomponents::getQmlTypeID(pInstance);
    const int ObjectCount = zarno::qmlcomponents::getQmlCumulativeCount(pInstance);
    const int ObjectUpgradeTier = zarno::qmlcomponents::getQmlUpgradeTier(pInstance);
    const int LiquidType = static_cast<int>(zarno::qmlcomponents::getQmlLiquidType(pInstance));
    const int HookDirection = static_cast<int>(zarno::qmlcomponents::getQmlHookDirection(pInstance));
    if (AppearanceId == m_AppearanceId && ObjectCount == m_ObjectCount && ObjectUpgradeTier == m_ObjectUpgradeTier
        && LiquidType == m_LiquidType && HookDirection == m_HookDirection) {
        return;
    }
    m_AppearanceId = AppearanceId;
    m_ObjectCount = ObjectCount;
    m_ObjectUpgradeTier = ObjectUpgradeTier;
    m_LiquidType = LiquidType;
    m_HookDirection = HookDirection;
    Q_EMIT itemChanged();
}

} // namespace zarno::trade
