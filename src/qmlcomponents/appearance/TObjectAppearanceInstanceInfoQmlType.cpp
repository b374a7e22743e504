/*
 * Stores the values that refine an object's picture and, when one really changes, announces it
 * through a shared method after the field is written, so a directly connected slot already reads
 * the new value.
 */
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

namespace zarno::qmlcomponents {

TObjectAppearanceInstanceInfoQmlType::TObjectAppearanceInstanceInfoQmlType(QObject* pParent)
    : TAppearanceInstanceInfoQmlType(pParent)
{
}

TObjectAppearanceInstanceInfoQmlType::~TObjectAppearanceInstanceInfoQmlType() = default;

int TObjectAppearanceInstanceInfoQmlType::appearanceCategory() const
{
    // Tells objects from outfits, whose class returns 1.
    return 0;
}

void TObjectAppearanceInstanceInfoQmlType::setCumulativeCount(int Count)
{
    if (Count != m_CumulativeCount) {
        m_CumulativeCount = Count;
        announceObjectPropertyChange();
    }
}

void TObjectAppearanceInstanceInfoQmlType::setLiquidType(ELiquidType LiquidType)
{
    if (LiquidType != m_LiquidType) {
        m_LiquidType = LiquidType;
        announceObjectPropertyChange();
    }
}

void TObjectAppearanceInstanceInfoQmlType::setHookDirection(EHookDirection HookDirection)
{
    if (HookDirection != m_HookDirection) {
        m_HookDirection = HookDirection;
        announceObjectPropertyChange();
    }
}

void TObjectAppearanceInstanceInfoQmlType::setDecoItemObjectID(uint ObjectID)
{
    // Narrowed before the comparison: 65537 is stored as 1, and writing 65537 again then stays
    // silent.
    const auto Stored = static_cast<quint16>(ObjectID);
    if (Stored != m_DecoItemObjectID) {
        m_DecoItemObjectID = Stored;
        announceObjectPropertyChange();
    }
}

void TObjectAppearanceInstanceInfoQmlType::announceObjectPropertyChange()
{
    // The first signal refreshes QML bindings on the four properties; the second is inherited, so
    // a listener can use it knowing just the base class.
    Q_EMIT propertyChanged();
    Q_EMIT appearanceInstancePropertyChanged();
}

} // namespace zarno::qmlcomponents
