#pragma once

#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"

#include <QColor>

#include <memory>

namespace zarno::appearances {
class TAppearanceInstance;
}

// The QML values that views derive from an appearance instance; an instance of another kind gives the neutral
// value of each function.
namespace zarno::qmlcomponents {

using TAppearanceInstancePointer = std::shared_ptr<zarno::appearances::TAppearanceInstance>;

quint16 getQmlTypeID(const TAppearanceInstancePointer& pInstance);
quint8 getQmlCumulativeCount(const TAppearanceInstancePointer& pInstance);
quint8 getQmlUpgradeTier(const TAppearanceInstancePointer& pInstance);
// Throw std::invalid_argument for a value beyond the enumeration.
TObjectAppearanceInstanceInfoQmlType::ELiquidType getQmlLiquidType(const TAppearanceInstancePointer& pInstance);
TObjectAppearanceInstanceInfoQmlType::EHookDirection getQmlHookDirection(const TAppearanceInstancePointer& pInstance);
QColor getQmlHeadColor(const TAppearanceInstancePointer& pInstance);
QColor getQmlTorsoColor(const TAppearanceInstancePointer& pInstance);
QColor getQmlLegsColor(const TAppearanceInstancePointer& pInstance);
QColor getQmlDetailColor(const TAppearanceInstancePointer& pInstance);
bool getQmlFirstAddOn(const TAppearanceInstancePointer& pInstance);
bool getQmlSecondAddOn(const TAppearanceInstancePointer& pInstance);

} // namespace zarno::qmlcomponents
