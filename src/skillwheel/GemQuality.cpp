#include "skillwheel/GemQuality.h"

#include "shared/TZarnoEnumsQmlType.h"
#include "skillwheel/TInventoryGem.h"

namespace zarno::gamewindow {

int qualityOfGem(const ::skillwheel::gems::TInventoryGem& Gem)
{
    using EGemQuality = zarno::qmlcomponents::TZarnoEnumsQmlType::EGemQuality;
    // A supreme modifier without a second basic one is no valid gem; it counts as the lesser kind.
    if (Gem.hasSecondBasicModifier() && Gem.hasSupremeModifier()) {
        return static_cast<int>(EGemQuality::Greater);
    }
    if (Gem.hasSecondBasicModifier()) {
        return static_cast<int>(EGemQuality::Regular);
    }
    return static_cast<int>(EGemQuality::Lesser);
}

} // namespace zarno::gamewindow
