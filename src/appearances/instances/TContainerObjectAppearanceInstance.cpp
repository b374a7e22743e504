/*
 * Adds container data to an object and drives a second animation, the field effect, from the same
 * update call. The effect is optional.
 */
#include "appearances/instances/TContainerObjectAppearanceInstance.h"

#include "appearances/instances/TFieldEffectInstance.h"

namespace zarno::appearances {

TContainerObjectAppearanceInstance::TContainerObjectAppearanceInstance(const TAppearanceType& Type,
    const std::set<EObjectCategory>& LootCategories, const std::set<EObjectCategory>& ObtainCategories,
    const bool& HasCount, const quint32& Count, std::shared_ptr<TFieldEffectInstance> pFieldEffect,
    const TAnimationInfo& AnimationInfo)
    : TObjectAppearanceInstance(Type, AnimationInfo)
    , m_LootCategories(LootCategories)
    , m_ObtainCategories(ObtainCategories)
    , m_HasCount(HasCount)
    , m_Count(Count)
    , m_pFieldEffect(std::move(pFieldEffect))
{
}

TContainerObjectAppearanceInstance::~TContainerObjectAppearanceInstance() = default;

bool TContainerObjectAppearanceInstance::update(const qint64& Timestamp)
{
    // Both results are stored before they are combined. Calling the updates inside the || would
    // skip the effect whenever the container itself changed, and its animation would fall behind.
    const bool OwnChanged = TObjectAppearanceInstance::update(Timestamp);
    const bool EffectChanged = m_pFieldEffect && m_pFieldEffect->update(Timestamp);
    return OwnChanged || EffectChanged;
}

} // namespace zarno::appearances
