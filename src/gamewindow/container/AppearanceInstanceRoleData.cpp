/*
 * Computes what a single object shows for one model role, and converts between Qt role numbers and
 * the role enumeration. A model first tests a number with the range check, converts it, and then
 * asks for the role's value. That value comes from the object itself, its appearance type, or the
 * optional options, count and price stores. Nothing is cached here, so a changed store shows up
 * only when a view asks again.
 */
#include "gamewindow/container/AppearanceInstanceRoleData.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TContainerObjectAppearanceInstance.h"
#include "appearances/instances/TCumulativeObjectAppearanceInstance.h"
#include "appearances/instances/TDecoItemKitAppearanceInstance.h"
#include "appearances/instances/TExpireObjectAppearanceInstance.h"
#include "appearances/instances/THangableObjectAppearanceInstance.h"
#include "appearances/instances/TLiquidObjectAppearanceInstance.h"
#include "appearances/instances/TObjectAppearanceInstance.h"
#include "appearances/instances/TUpgradeableObjectAppearanceInstance.h"
#include "appearances/instances/TWearoutObjectAppearanceInstance.h"
#include "config/EClientOption.h"
#include "config/TClientOptions.h"
#include "container/ManagedContainerTooltip.h"
#include "container/TObjectCountStorage.h"
#include "cyclopedia/analysers/TItemPriceStorage.h"
#include "shared/text/NumberSearchTexts.h"
#include "qmlcomponents/appearance/TObjectAppearanceInstanceInfoQmlType.h"
#include "shared/net/ImageUrls.h"
#include "shared/text/NumberFormatting.h"

#include <algorithm>
#include <stdexcept>

namespace zarno::gamewindow {

namespace {

// Qt::UserRole is 256, so the roles cover 257 (TypeID) to 268 (DecoItemObjectID).
constexpr int FirstInstanceListRole = Qt::UserRole + 1;
// Tied to the last enumerator: a role appended after DecoItemObjectID is rejected by the range
// check until this names the new one.
constexpr int LastInstanceListRole = FirstInstanceListRole + int(EAppearanceInstanceListModelRole::DecoItemObjectID);
// These two values are compared with the client's colorize-loot option, which holds one value at a
// time, so at most one of the two loot-value roles yields an image.
constexpr int GlowingBorderLootStyle = 1;
constexpr int ColorEdgeLootStyle = 2;

using TQmlObjectInfo = zarno::qmlcomponents::TObjectAppearanceInstanceInfoQmlType;

// Gives the image URL for one style, or an empty string when that style is not the chosen one.
// With the option at 2, the under-item role asks with style 1 and gets nothing, while the
// over-item role asks with 2 and gets the colour edge for the object's level.
QString instanceLootValueImage(const zarno::appearances::TAppearanceType& Type,
    const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions,
    const std::shared_ptr<zarno::cyclopedia::TItemPriceStorage>& pItemPriceStorage, int Style)
{
    if (!pItemPriceStorage || !pClientOptions) {
        return QString();
    }
    // A type without a cyclopedia type is looked up as 0. Level 0 means there is no mark to draw,
    // whatever the style.
    const int Level = pItemPriceStorage->getLootValueTier(Type.hasCyclopediaType ? Type.cyclopediaType : 0);
    if (Level == 0 || pClientOptions->getColorizeLootStyle() != Style) {
        return QString();
    }
    return Style == GlowingBorderLootStyle ? ::zarno::shared::containerSlotGlowingBorderUrl(Level)
                                          : ::zarno::shared::containerSlotColorEdgeUrl(Level);
}

} // namespace

// Also false for Qt's built-in roles such as Qt::DisplayRole, which lie below the first number;
// callers use it to avoid the exception of the conversion below.
bool isAppearanceInstanceListModelRole(int Role)
{
    return Role >= FirstInstanceListRole && Role <= LastInstanceListRole;
}

EAppearanceInstanceListModelRole appearanceInstanceListModelRoleOf(int Role)
{
    // Checked before the cast, so that no number outside the enumeration can reach a switch over
    // the roles. Role 260 passes and becomes 260 - 257 = 3, CountString.
    if (!isAppearanceInstanceListModelRole(Role)) {
        throw std::runtime_error("unhandled enum value");
    }
    return static_cast<EAppearanceInstanceListModelRole>(Role - FirstInstanceListRole);
}

// The inverse of the conversion above, without a range check: UpgradeTier (10) gives 267.
int roleNumberOf(EAppearanceInstanceListModelRole Role)
{
    return FirstInstanceListRole + static_cast<int>(Role);
}

QVariant appearanceInstanceRoleData(EAppearanceInstanceListModelRole Role,
    const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject,
    const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions, bool AbbreviatedCountText,
    const std::shared_ptr<zarno::container::TObjectCountStorage>& pObjectCountStorage,
    const std::shared_ptr<zarno::cyclopedia::TItemPriceStorage>& pItemPriceStorage)
{
    using namespace zarno::appearances;
    if (!pObject) {
        return QVariant();
    }
    const TAppearanceType& Type = pObject->appearanceType();
    // The casts give null when the object is of another class; each role then falls back to a
    // neutral value instead of failing.
    const auto* pCumulative = dynamic_cast<const TCumulativeObjectAppearanceInstance*>(pObject.get());
    const auto* pUpgradeable = dynamic_cast<const TUpgradeableObjectAppearanceInstance*>(pObject.get());
    // Anything that is not a stack counts as one piece.
    const quint8 StackCount = pCumulative != nullptr ? pCumulative->count() : 1;

    switch (Role) {
    case EAppearanceInstanceListModelRole::TypeID:
        return int(Type.id);
    case EAppearanceInstanceListModelRole::CumulativeCount:
        return int(StackCount);
    // Both roles share the same number and differ only in the form returned, so the figure and its
    // text cannot disagree.
    case EAppearanceInstanceListModelRole::TypeCount:
    case EAppearanceInstanceListModelRole::CountString: {
        quint32 TypeCount = StackCount;
        // A count storage replaces the stack count even when it answers 0. A stack of 5 whose type
        // and tier are counted 40 times gives 40; without a storage it gives 5.
        if (pObjectCountStorage) {
            const quint8 Tier = pUpgradeable != nullptr ? pUpgradeable->upgradeTier() : 0;
            // Clamped while still signed: a count of -1 converted directly to quint32 would become
            // 4294967295.
            TypeCount = quint32(std::max(0, pObjectCountStorage->objectCount(Type.id, Tier)));
        }
        if (Role == EAppearanceInstanceListModelRole::TypeCount) {
            return uint(TypeCount);
        }
        return AbbreviatedCountText ? ::zarno::shared::formatAbbreviatedCount(TypeCount)
                                    : makeCountSearchText(TypeCount);
    }
    case EAppearanceInstanceListModelRole::AlternativeSlotString: {
        // Without options there is neither text nor gate.
        if (!pClientOptions || !pClientOptions->getBoolOption(zarno::config::showExpireInContainers)) {
            return QString();
        }
        // Passed on to the text functions below; it matters only once the option for showing these
        // texts in containers is on.
        const bool Force = pClientOptions->getBoolOption(zarno::config::showExpireWhenUnused);
        if (const auto* pWearout = dynamic_cast<const TWearoutObjectAppearanceInstance*>(pObject.get())) {
            // An empty amount text does not end the search: the object is still tried as an
            // expiring one below.
            const QString Text = pWearout->amountText(Force);
            if (!Text.isEmpty()) {
                return Text;
            }
        }
        if (const auto* pExpire = dynamic_cast<const TExpireObjectAppearanceInstance*>(pObject.get())) {
            return pExpire->remainingTimeText(Force);
        }
        return QString();
    }
    case EAppearanceInstanceListModelRole::LiquideType: {
        const auto* pLiquid = dynamic_cast<const TLiquidObjectAppearanceInstance*>(pObject.get());
        // Wrapped as the QML type's enumeration rather than a plain number; an object that holds
        // no liquid type gives the enumeration's value 0.
        return QVariant::fromValue(
            static_cast<TQmlObjectInfo::ELiquidType>(pLiquid != nullptr ? quint8(pLiquid->liquidType()) : 0));
    }
    case EAppearanceInstanceListModelRole::HookDirection: {
        const auto* pHangable = dynamic_cast<const THangableObjectAppearanceInstance*>(pObject.get());
        return QVariant::fromValue(
            static_cast<TQmlObjectInfo::EHookDirection>(pHangable != nullptr ? int(pHangable->hookDirection()) : 0));
    }
    case EAppearanceInstanceListModelRole::LootvalueImageSourceUnderItem:
        return instanceLootValueImage(Type, pClientOptions, pItemPriceStorage, GlowingBorderLootStyle);
    case EAppearanceInstanceListModelRole::LootvalueImageSourceOverItem:
        return instanceLootValueImage(Type, pClientOptions, pItemPriceStorage, ColorEdgeLootStyle);
    case EAppearanceInstanceListModelRole::ManagedContainerTooltip: {
        const auto* pContainer = dynamic_cast<const TContainerObjectAppearanceInstance*>(pObject.get());
        // A container gets a tooltip as soon as one of its two category lists has an entry; only
        // with both empty is the text empty.
        if (pContainer == nullptr
            || (pContainer->lootCategories().empty() && pContainer->obtainCategories().empty())) {
            return QString();
        }
        return zarno::container::makeManagedContainerTooltip(
            pContainer->lootCategories(), pContainer->obtainCategories());
    }
    case EAppearanceInstanceListModelRole::UpgradeTier:
        return int(pUpgradeable != nullptr ? pUpgradeable->upgradeTier() : 0);
    case EAppearanceInstanceListModelRole::DecoItemObjectID: {
        const auto* pKit = dynamic_cast<const TDecoItemKitAppearanceInstance*>(pObject.get());
        // The explicit ushort fixes the type stored in the QVariant, since the conditional
        // expression itself is promoted to int.
        return QVariant::fromValue<ushort>(pKit != nullptr ? pKit->decorationObjectTypeId() : 0);
    }
    }
    // Each enumerator returns inside the switch, so this is reached only by a value cast from
    // outside the enumeration.
    return QVariant();
}

} // namespace zarno::gamewindow
