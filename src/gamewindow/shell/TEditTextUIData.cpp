/*
 * Derives the object-related values from m_pObject on every read through the shared QML conversion
 * helpers; nothing is cached, so a result follows the latest setObject.
 */
#include "gamewindow/shell/TEditTextUIData.h"

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

namespace zarno::gamewindow {

TEditTextUIData::TEditTextUIData(QObject* pParent)
    : QObject(pParent)
{
}

TEditTextUIData::~TEditTextUIData() = default;

// Dialogs without an object pass a null pointer on to the helper; hasDisplaySprite takes a result
// of 0 as nothing to draw.
uint TEditTextUIData::objectID() const
{
    return zarno::qmlcomponents::getQmlTypeID(m_pObject);
}

uint TEditTextUIData::objectCount() const
{
    return zarno::qmlcomponents::getQmlCumulativeCount(m_pObject);
}

zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::ELiquidType TEditTextUIData::liquidType() const
{
    return zarno::qmlcomponents::getQmlLiquidType(m_pObject);
}

zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType::EHookDirection TEditTextUIData::hookDirection() const
{
    return zarno::qmlcomponents::getQmlHookDirection(m_pObject);
}

} // namespace zarno::gamewindow
