/*
 * Reads single display values out of a shared appearance instance for QML. Each function except
 * the type ID one casts the instance to the kind that holds its value and falls back to a neutral
 * value when the cast fails. A null pointer fails the cast as well, so callers need no check of
 * their own. The colour and add-on functions share one helper that fetches the outfit
 * configuration.
 */
#include "qmlcomponents/appearance/AppearanceInstanceQmlConversions.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TCustomizableOutfitAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "shared/text/ColorCodes.h"

#include <optional>
#include <stdexcept>

namespace zarno::qmlcomponents {

namespace {

// Returns a copy of the configuration, or nothing for null and for instances that are no
// customizable outfit. The empty optional keeps "no outfit" apart from an outfit whose indices are
// all 0.
std::optional<zarno::appearances::TOutfitConfiguration> outfitConfigurationOfConversion(
    const TAppearanceInstancePointer& pInstance)
{
    const auto* pOutfit
        = dynamic_cast<const zarno::appearances::TCustomizableOutfitAppearanceInstance*>(pInstance.get());
    if (pOutfit == nullptr) {
        return std::nullopt;
    }
    return pOutfit->outfitConfiguration();
}

// The member pointer picks which of the four colour indices to read, so head, torso, legs and
// detail share one path. Without an outfit the answer is black and no index is converted.
QColor colorOfConversion(
    const TAppearanceInstancePointer& pInstance, quint8 zarno::appearances::TOutfitConfiguration::*pIndex)
{
    const auto Configuration = outfitConfigurationOfConversion(pInstance);
    return Configuration ? zarno::shared::createColorFromEightBitHSV((*Configuration).*pIndex) : QColor(Qt::black);
}

} // namespace

quint16 getQmlTypeID(const TAppearanceInstancePointer& pInstance)
{
    return pInstance ? pInstance->appearanceType().id : 0;
}

quint8 getQmlCumulativeCount(const TAppearanceInstancePointer& pInstance)
{
    const auto* pCumulative
        = dynamic_cast<const zarno::appearances::TCumulativeObjectAppearanceInstance*>(pInstance.get());
    // An instance that cannot be stacked counts as a single item, hence 1 and not 0.
    return pCumulative != nullptr ? pCumulative->count() : 1;
}

quint8 getQmlUpgradeTier(const TAppearanceInstancePointer& pInstance)
{
    const auto* pUpgradeable
        = dynamic_cast<const zarno::appearances::TUpgradeableObjectAppearanceInstance*>(pInstance.get());
    return pUpgradeable != nullptr ? pUpgradeable->upgradeTier() : 0;
}

TObjectAppearanceInstanceInfoQmlType::ELiquidType getQmlLiquidType(const TAppearanceInstancePointer& pInstance)
{
    const auto* pLiquid = dynamic_cast<const zarno::appearances::TLiquidObjectAppearanceInstance*>(pInstance.get());
    if (pLiquid == nullptr) {
        return TObjectAppearanceInstanceInfoQmlType::EMPTY;
    }
    const auto Value = static_cast<int>(pLiquid->liquidType());
    // The cast below checks nothing, so the range must be tested first: 19 is the last value let
    // through, and 20 throws. A new liquid type needs both the QML enumeration and this bound
    // extended.
    if (Value > 19) {
        throw std::invalid_argument(
            "ObjectAppearanceInstanceInfoQmlType::getQmlLiquidType called with unhandeld enum value");
    }
    return static_cast<TObjectAppearanceInstanceInfoQmlType::ELiquidType>(Value);
}

TObjectAppearanceInstanceInfoQmlType::EHookDirection getQmlHookDirection(const TAppearanceInstancePointer& pInstance)
{
    const auto* pHangable = dynamic_cast<const zarno::appearances::THangableObjectAppearanceInstance*>(pInstance.get());
    if (pHangable == nullptr) {
        return TObjectAppearanceInstanceInfoQmlType::NONE;
    }
    const quint32 Direction = pHangable->hookDirection();
    // The direction is held unsigned, so a negative value would wrap to a large one and be refused
    // here too. Values 0 to 3 pass; 4 throws.
    if (Direction > 3) {
        throw std::invalid_argument(
            "ObjectAppearanceInstanceInfoQmlType::getQmlHookDirection called with unhandeld enum value");
    }
    return static_cast<TObjectAppearanceInstanceInfoQmlType::EHookDirection>(Direction);
}

QColor getQmlHeadColor(const TAppearanceInstancePointer& pInstance)
{
    return colorOfConversion(pInstance, &zarno::appearances::TOutfitConfiguration::head);
}

QColor getQmlTorsoColor(const TAppearanceInstancePointer& pInstance)
{
    return colorOfConversion(pInstance, &zarno::appearances::TOutfitConfiguration::torso);
}

QColor getQmlLegsColor(const TAppearanceInstancePointer& pInstance)
{
    return colorOfConversion(pInstance, &zarno::appearances::TOutfitConfiguration::legs);
}

QColor getQmlDetailColor(const TAppearanceInstancePointer& pInstance)
{
    return colorOfConversion(pInstance, &zarno::appearances::TOutfitConfiguration::detail);
}

bool getQmlFirstAddOn(const TAppearanceInstancePointer& pInstance)
{
    const auto Configuration = outfitConfigurationOfConversion(pInstance);
    // The optional is tested first; the short circuit keeps it from being read when there is no
    // outfit, and the answer is then false.
    return Configuration && Configuration->firstAddon;
}

bool getQmlSecondAddOn(const TAppearanceInstancePointer& pInstance)
{
    const auto Configuration = outfitConfigurationOfConversion(pInstance);
    return Configuration && Configuration->secondAddon;
}

} // namespace zarno::qmlcomponents
