#pragma once

#include "appearances/instances/TObjectAppearanceInstance.h"

#include <memory>

namespace zarno::appearances {

class TOutfitAppearanceInstance;

// A podium that shows a character's outfit, possibly on a mount.
class TShowOffSocketAppearanceInstance : public TObjectAppearanceInstance
{
public:
    TShowOffSocketAppearanceInstance(const TAppearanceType& Type, const quint8& ShowSocketObject,
        std::shared_ptr<TAppearanceInstance> pOutfit, std::shared_ptr<TAppearanceInstance> pMount,
        const TAnimationInfo& AnimationInfo);
    ~TShowOffSocketAppearanceInstance() override;

    // The socket first; the outfit only when the socket did not change, the mount only when neither did.
    bool update(const qint64& Timestamp) override;
    void appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const override;
    virtual zarno::worldmap::TWorldMapSubfieldExtent occupantDisplacement() const;

    const std::shared_ptr<TAppearanceInstance>& outfit() const { return m_pOutfit; }
    const std::shared_ptr<TAppearanceInstance>& mount() const { return m_pMount; }

private:
    quint8 m_ShowSocketObject = 0;
    std::shared_ptr<TAppearanceInstance> m_pOutfit;
    std::shared_ptr<TAppearanceInstance> m_pMount;
};

} // namespace zarno::appearances
