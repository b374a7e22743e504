#pragma once

#include "protocol/types/EObjectCategory.h"

#include <QString>

#include <set>

namespace zarno::container {

// The tooltip of a managed container: its loot categories and its obtain categories, each block a caption and
// the category names sorted and one per line; empty when the container manages nothing.
QString makeManagedContainerTooltip(const std::set<zarno::appearances::EObjectCategory>& LootCategories,
    const std::set<zarno::appearances::EObjectCategory>& ObtainCategories);

} // namespace zarno::container
