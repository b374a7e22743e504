#pragma once

#include "tutorial/TSessiondumpOutfit.h"

#include <memory>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
class TAppearanceInstanceFactory;
} // namespace zarno::appearances

namespace zarno::tutorial {

class TSessiondumpHintBase;

// The tutorial's hints of one recording, ordered by time stamp, and the outfits of its male and female character.
class TSessiondumpHints
{
public:
    TSessiondumpHints(const TSessiondumpOutfit& MaleOutfit, const TSessiondumpOutfit& FemaleOutfit);
    virtual ~TSessiondumpHints();

    // The chosen outfit facing north, passed on unchanged: the factory decides which kind of instance it makes.
    virtual std::shared_ptr<zarno::appearances::TAppearanceInstance> createOutfit(
        bool Male, const std::shared_ptr<zarno::appearances::TAppearanceInstanceFactory>& pFactory) const;
    // A copy of the list; the hints themselves are shared.
    virtual std::vector<std::shared_ptr<TSessiondumpHintBase>> hints() const;
    // Keeps the list ordered by time stamp; hints of equal time stay in the order they were added.
    virtual void addHint(const std::shared_ptr<TSessiondumpHintBase>& pHint);

private:
    TSessiondumpOutfit m_MaleOutfit;
    TSessiondumpOutfit m_FemaleOutfit;
    std::vector<std::shared_ptr<TSessiondumpHintBase>> m_Hints;
};

} // namespace zarno::tutorial
