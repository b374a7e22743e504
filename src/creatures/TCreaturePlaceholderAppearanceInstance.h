#pragma once

#include "appearances/instances/TWorldMapAppearanceInstance.h"

#include <memory>

namespace zarno::creatures {
class TCreature;
}

namespace zarno::appearances {

// Stands for a creature in its map field's stack, so that the creature is drawn in order with the things around
// it: it draws the creature's marks, mount and outfit, shifted by the walking offset. Not counted by the tracker.
class TCreaturePlaceholderAppearanceInstance : public TWorldMapAppearanceInstance
{
public:
    explicit TCreaturePlaceholderAppearanceInstance(std::weak_ptr<zarno::creatures::TCreature> pCreature);

    bool update(const qint64& Timestamp) override;
    zarno::worldmap::TWorldMapSubfieldExtent movementOffset() const override;
    bool isOutfit() const override { return true; }
    bool isCreature() const override { return true; }
    void appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
        std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const override;
    virtual std::shared_ptr<zarno::creatures::TCreature> creature() const;
    virtual quint8 effectiveStackElevation() const;
    virtual zarno::worldmap::TWorldMapSubfieldExtent creatureDisplacement() const;
    virtual void setKeepWalking(bool KeepWalking);
    virtual void setForceStanding(bool ForceStanding);

    // The one type of every placeholder: an outfit, id 99, without sprites.
    static const TAppearanceType& placeholderType();

private:
    bool showsWalking(const zarno::creatures::TCreature& Creature) const;

    std::weak_ptr<zarno::creatures::TCreature> m_pCreature;
    bool m_KeepWalking = false;
    bool m_ForceStanding = false;
    qint64 m_LastUpdateTimestamp = 0;
    qint64 m_LastMovingTimestamp = 0;
};

} // namespace zarno::appearances
