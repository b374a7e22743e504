#include "tutorial/TSessiondumpHints.h"

#include "appearances/sprites/TAnimationInfo.h"
#include "appearances/instances/TAppearanceInstanceFactory.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "tutorial/TSessiondumpHintBase.h"

#include <algorithm>

namespace zarno::tutorial {

TSessiondumpHints::TSessiondumpHints(const TSessiondumpOutfit& MaleOutfit, const TSessiondumpOutfit& FemaleOutfit)
    : m_MaleOutfit(MaleOutfit)
    , m_FemaleOutfit(FemaleOutfit)
{
}

TSessiondumpHints::~TSessiondumpHints() = default;

std::shared_ptr<zarno::appearances::TAppearanceInstance> TSessiondumpHints::createOutfit(
    bool Male, const std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory>& pFactory) const
{
    const TSessiondumpOutfit& Outfit = Male ? m_MaleOutfit : m_FemaleOutfit;
    return pFactory->createOutfit(Outfit.outfitTypeId, zarno::creatures::ECreatureLookDirection::NORTH,
        Outfit.configuration, zarno::appearances::TAnimationInfo {});
}

std::vector<std::shared_ptr<TSessiondumpHintBase>> TSessiondumpHints::hints() const
{
    return m_Hints;
}

void TSessiondumpHints::addHint(const std::shared_ptr<TSessiondumpHintBase>& pHint)
{
    m_Hints.push_back(pHint);
    std::stable_sort(m_Hints.begin(), m_Hints.end(),
        [](const std::shared_ptr<TSessiondumpHintBase>& pFirst, const std::shared_ptr<TSessiondumpHintBase>& pSecond) {
            return pFirst->getTimestamp() < pSecond->getTimestamp();
        });
}

} // namespace zarno::tutorial
