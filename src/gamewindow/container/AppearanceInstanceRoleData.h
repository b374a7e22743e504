#pragma once

#include <QVariant>

#include <memory>

namespace zarno::appearances {
class TObjectAppearanceInstance;
}

namespace zarno::config {
class TClientOptions;
}

namespace zarno::container {
class TObjectCountStorage;
}

namespace zarno::cyclopedia {
class TItemPriceStorage;
}

namespace zarno::gamewindow {

// The roles of a grid of object slots; enumerator n is role Qt::UserRole + 1 + n.
enum class EAppearanceInstanceListModelRole : int {
    TypeID = 0,
    CumulativeCount = 1,
    TypeCount = 2,
    CountString = 3,
    AlternativeSlotString = 4,
    LiquideType = 5,
    HookDirection = 6,
    LootvalueImageSourceUnderItem = 7,
    LootvalueImageSourceOverItem = 8,
    ManagedContainerTooltip = 9,
    UpgradeTier = 10,
    DecoItemObjectID = 11,
};

// Raises std::runtime_error "unhandled enum value" for a role number outside the table.
EAppearanceInstanceListModelRole appearanceInstanceListModelRoleOf(int Role);
bool isAppearanceInstanceListModelRole(int Role);
int roleNumberOf(EAppearanceInstanceListModelRole Role);

// What one object shows in a slot grid for one role. Every argument but the role may be empty: without options the
// remaining-time texts are empty and not gated, without a count storage the stack count stands for the type count,
// without a price storage there are no loot-value marks. An empty object gives an invalid QVariant.
QVariant appearanceInstanceRoleData(EAppearanceInstanceListModelRole Role,
    const std::shared_ptr<zarno::appearances::TObjectAppearanceInstance>& pObject,
    const std::shared_ptr<zarno::config::TClientOptions>& pClientOptions, bool AbbreviatedCountText,
    const std::shared_ptr<zarno::container::TObjectCountStorage>& pObjectCountStorage,
    const std::shared_ptr<zarno::cyclopedia::TItemPriceStorage>& pItemPriceStorage);

} // namespace zarno::gamewindow
