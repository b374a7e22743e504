/*
 * Mirrors one offered object into plain values for the trade widget. setItem reads each value from
 * the instance, stores those that differ and emits one signal for the whole set.
 */
#include "trade/TPlayerTradeObject.h"

#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

namespace zarno::trade {

namespace {

// Changed is only ever raised, never lowered, so one flag can collect the outcome of several
// calls. Value and member must have exactly the same type for T to be deduced.
template <typename T> void storePlayerTradeObjectValue(T& Member, const T& Value, bool& Changed)
{
    if (Member != Value) {
        Member = Value;
        Changed = true;
    }
}

} // namespace

TPlayerTradeObject::TPlayerTradeObject(QObject* pParent)
    : QObject(pParent)
{
}

TPlayerTradeObject::~TPlayerTradeObject() = default;

void TPlayerTradeObject::setSlotID(quint32 SlotId)
{
    // Announced on every call, even with the same slot id.
    m_SlotId = SlotId;
    Q_EMIT itemChanged();
}

void TPlayerTradeObject::setItem(const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pInstance)
{
    bool Changed = false;
    storePlayerTradeObjectValue(m_AppearanceId, zarno::qmlcomponents::getQmlTypeID(pInstance), Changed);
    storePlayerTradeObjectValue(m_ObjectCount, zarno::qmlcomponents::getQmlCumulativeCount(pInstance), Changed);
    storePlayerTradeObjectValue(m_LiquidType, zarno::qmlcomponents::getQmlLiquidType(pInstance), Changed);
    storePlayerTradeObjectValue(m_HookDirection, zarno::qmlcomponents::getQmlHookDirection(pInstance), Changed);
    storePlayerTradeObjectValue(m_ObjectUpgradeTier, zarno::qmlcomponents::getQmlUpgradeTier(pInstance), Changed);
    if (Changed) {
        Q_EMIT itemChanged();
    }
}

} // namespace zarno::trade
