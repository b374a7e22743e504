/*
 * Describes a container object as fixed data plus an optional effect that is animated along with
 * it. The categories, the count and the effect pointer are set at construction and have no
 * setters, so a change of content needs a new instance. Only update alters what is shown.
 */
#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"
#include "protocol/types/EObjectCategory.h"

#include <memory>
#include <set>

namespace zarno::appearances {

// A declaration is enough here because the header only holds and passes pointers to it.
class TFieldEffectInstance;

// A container with its loot and obtain categories, an optional content count and an optional highlight.
class TContainerObjectAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TContainerObjectAppearanceInstance(const TAppearanceType& Type, const std::set<EObjectCategory>& LootCategories,
        const std::set<EObjectCategory>& ObtainCategories, const bool& HasCount, const quint32& Count,
        std::shared_ptr<TFieldEffectInstance> pFieldEffect, const TAnimationInfo& AnimationInfo);
    ~TContainerObjectAppearanceInstance() override;

    // Advances the container and its field effect, both every time.
    bool update(const qint64& Timestamp) override;
    // Lets code that holds a base pointer reach the container members without a cast.
    const TContainerObjectAppearanceInstance* asContainerObject() const override { return this; }

    const std::set<EObjectCategory>& lootCategories() const { return m_LootCategories; }
    const std::set<EObjectCategory>& obtainCategories() const { return m_ObtainCategories; }
    bool hasCount() const { return m_HasCount; }
    quint32 count() const { return m_Count; }
    const std::shared_ptr<TFieldEffectInstance>& fieldEffect() const { return m_pFieldEffect; }

private:
    std::set<EObjectCategory> m_LootCategories;
    std::set<EObjectCategory> m_ObtainCategories;
    // Tells a count of 0 from no count at all; check it before using m_Count, which is stored
    // either way.
    bool m_HasCount = false;
    quint32 m_Count = 0;
    std::shared_ptr<TFieldEffectInstance> m_pFieldEffect;
};

} // namespace zarno::appearances
