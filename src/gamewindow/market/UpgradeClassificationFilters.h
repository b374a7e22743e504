#pragma once

#include "appearances/TAppearanceType.h"
#include "gamewindow/container/TAppearanceTypeFilterOptions.h"

#include <QStringList>

#include <memory>
#include <vector>

namespace zarno::game {
class IGameSession;
}

// The upgrade classification and tier filters that the market, the depot search and the item information share:
// the texts of their two combo boxes, the selectors the object-type proxy understands, and the expansion of a type
// list into one entry per tier. The classifications and tiers come from the session's exaltation storage.
namespace zarno::market {

// Disabled: one empty text. Enabled: "all", "none", then one text per classification of the session.
QStringList classificationFilterTexts(bool Enabled, const std::shared_ptr<zarno::game::IGameSession>& pGameSession);
// Disabled: off. Index 0 "all", 1 "none", from 2 the classification at index - 2; a missing one is off.
zarno::gamewindow::TAppearanceTypeFilterSelection classificationFilterSelector(
    bool Enabled, const std::shared_ptr<zarno::game::IGameSession>& pGameSession, int SelectedIndex);
// One text per tier of the selected classification (all classifications for "all"); one empty text while disabled
// or without a session.
QStringList tierFilterTexts(bool Enabled, const std::shared_ptr<zarno::game::IGameSession>& pGameSession,
    const zarno::gamewindow::TAppearanceTypeFilterSelection& ClassificationSelector);
// The tier at the index of that list; off for an index outside it.
zarno::gamewindow::TAppearanceTypeFilterSelection tierFilterSelector(bool Enabled,
    const zarno::gamewindow::TAppearanceTypeFilterSelection& ClassificationSelector,
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession, int SelectedIndex);
// One entry per tier of its classification for a type with one (none when the classification has no tiers), one
// entry without tier for any other type.
std::vector<zarno::appearances::TUpgradeableAppearanceType> expandUpgradeTiers(
    const std::vector<zarno::appearances::TAppearanceType>& Types,
    const std::shared_ptr<zarno::game::IGameSession>& pGameSession);

} // namespace zarno::market
