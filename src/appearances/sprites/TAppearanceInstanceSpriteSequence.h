#pragma once

#include "appearances/sprites/TAnimationInfo.h"
#include "appearances/TReverseAddonFlags.h"
#include "appearances/sprites/TSpritePattern.h"

#include <memory>
#include <vector>

namespace zarno::animation {
class TAnimator;
}

namespace zarno::appearances {

class IAppearanceInstanceSpriteInfo;
class TAppearanceTypeSpritesInfo;

// Turns one frame group and one pattern position into one sprite info per animation phase, and an animator
// that says which phase is shown.
class TAppearanceInstanceSpriteSequence
{
public:
    using TSpriteInfoPointer = std::shared_ptr<IAppearanceInstanceSpriteInfo>;

    explicit TAppearanceInstanceSpriteSequence(
        std::shared_ptr<TAppearanceTypeSpritesInfo> pSpritesInfo, bool MovementDriven = false);
    TAppearanceInstanceSpriteSequence(const TAppearanceInstanceSpriteSequence&) = default;
    virtual ~TAppearanceInstanceSpriteSequence();

    virtual void createAnimator(qint64 StartTimestamp);
    virtual void setPattern(const TSpritePattern& Pattern, const TAnimationInfo& AnimationInfo,
        const TReverseAddonFlags& ReverseAddons, bool HonourReverseAddons);
    virtual std::vector<TSpriteInfoPointer> spriteInfos() const;
    // An animator phase past the infos shows the last one.
    virtual const TSpriteInfoPointer& currentSpriteInfo() const;
    virtual const TSpriteInfoPointer& firstSpriteInfo() const;
    virtual std::shared_ptr<zarno::animation::TAnimator> animator() const;
    // True when the shown phase changed.
    virtual bool update(const qint64& Timestamp);
    virtual void setMovementProgress(const qint64& MovementDuration, const qint64& MovementStart);

    const TAppearanceTypeSpritesInfo& spritesInfo() const { return *m_pSpritesInfo; }

protected:
    std::shared_ptr<TAppearanceTypeSpritesInfo> m_pSpritesInfo;
    std::shared_ptr<zarno::animation::TAnimator> m_pAnimator;
    std::vector<TSpriteInfoPointer> m_SpriteInfos;
    bool m_MovementDriven = false;
};

} // namespace zarno::appearances
