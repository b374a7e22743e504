/*
 * Turns a weakly held creature into draw commands for its marks, mount and outfit. update()
 * advances the creature's animation and records when it last moved; drawing reads those times
 * through showsWalking() to choose walking or idle sprites, so the choice is only as current as
 * the last update(). Offset, elevation and displacement are asked from the creature on each call.
 * Once the creature is gone, nothing is drawn and the movement offset and displacement are zero.
 */
#include "creatures/TCreaturePlaceholderAppearanceInstance.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"
#include "appearances/sprites/TCreatureMarkAppearanceInstanceSpriteInfo.h"
#include "creatures/TCreature.h"

namespace zarno::appearances {

namespace {

// A step's walking sprites stay this long after the step when keep walking is on.
constexpr qint64 KeepWalkingGraceMilliseconds = 75;

} // namespace

const TAppearanceType& TCreaturePlaceholderAppearanceInstance::placeholderType()
{
    // Built once on first use and kept until the program ends, so the reference given to the base
    // class stays valid for every placeholder.
    static const TAppearanceType Type = [] {
        TAppearanceType Placeholder;
        Placeholder.id = 99;
        Placeholder.kind = EAppearanceKind::OUTFIT;
        Placeholder.addFrameGroup(EFrameGroup::OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
        return Placeholder.completeFrameGroups();
    }();
    return Type;
}

TCreaturePlaceholderAppearanceInstance::TCreaturePlaceholderAppearanceInstance(
    std::weak_ptr<zarno::creatures::TCreature> pCreature)
    : TWorldMapAppearanceInstance(placeholderType(), TAnimationInfo{})
    , m_pCreature(std::move(pCreature))
{
}

std::shared_ptr<zarno::creatures::TCreature> TCreaturePlaceholderAppearanceInstance::creature() const
{
    // Empty once the creature has been destroyed, as the placeholder does not keep it alive;
    // callers hold the returned pointer while they use it.
    return m_pCreature.lock();
}

bool TCreaturePlaceholderAppearanceInstance::update(const qint64& Timestamp)
{
    if (const auto pCreature = creature()) {
        pCreature->animate(Timestamp);
        m_LastUpdateTimestamp = Timestamp;
        if (pCreature->isMoving()) {
            // Equal to the update time while the creature moves and left behind afterwards;
            // showsWalking() measures that gap. Movement also cancels forced standing, which thus
            // lasts only until the next update that finds the creature moving.
            m_LastMovingTimestamp = Timestamp;
            m_ForceStanding = false;
        }
    }
    return true;
}

zarno::worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::movementOffset() const
{
    const auto pCreature = creature();
    return pCreature ? pCreature->getMovementSubfieldOffset() : zarno::worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

quint8 TCreaturePlaceholderAppearanceInstance::effectiveStackElevation() const
{
    const auto pCreature = creature();
    // The step's elevation replaces the stack's only while the creature moves.
    return (pCreature && pCreature->isMoving()) ? pCreature->getMovementStackElevation() : stackElevation();
}

zarno::worldmap::TWorldMapSubfieldExtent TCreaturePlaceholderAppearanceInstance::creatureDisplacement() const
{
    const auto pCreature = creature();
    if (!pCreature) {
        return zarno::worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    }
    zarno::worldmap::TWorldMapSubfieldExtent Carrier(0, 0, 0);
    const auto pMount = pCreature->getMountInstance();
    const auto pOutfit = pCreature->getOutfitInstance();
    // A mounted creature without a mount instance falls back to the outfit's displacement; with
    // neither, x and y stay 0 and only the elevation remains.
    if (pCreature->isMounted() && pMount) {
        Carrier = pMount->displacement();
    } else if (pOutfit) {
        Carrier = pOutfit->displacement();
    }
    return zarno::worldmap::TWorldMapSubfieldExtent(Carrier.x, Carrier.y, effectiveStackElevation());
}

void TCreaturePlaceholderAppearanceInstance::setKeepWalking(bool KeepWalking)
{
    m_KeepWalking = KeepWalking;
}

void TCreaturePlaceholderAppearanceInstance::setForceStanding(bool ForceStanding)
{
    m_ForceStanding = ForceStanding;
}

bool TCreaturePlaceholderAppearanceInstance::showsWalking(const zarno::creatures::TCreature& Creature) const
{
    // Without the grace, neither the keep-walking nor the force-standing flag has any effect.
    if (!Creature.hasWalkingGrace()) {
        return Creature.isMoving();
    }
    // The limit is inclusive: last moving at 1000, an update at 1075 still shows walking, one at
    // 1076 does not. Forced standing wins over both reasons to walk.
    const bool Walking = Creature.isMoving()
                         || (m_KeepWalking && m_LastMovingTimestamp + KeepWalkingGraceMilliseconds >= m_LastUpdateTimestamp);
    return Walking && !m_ForceStanding;
}

void TCreaturePlaceholderAppearanceInstance::appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const
{
    const auto pCreature = creature();
    if (!pCreature) {
        return;
    }
    zarno::worldmap::TWorldMapCoordinate DrawPosition = Position.translated(pCreature->getMovementFieldExtent());
    zarno::worldmap::TWorldMapSubfieldExtent Offset = pCreature->getMovementSubfieldOffset();
    // Drawn from the field the creature enters, with an offset of at most 0 on each axis.
    if (Offset.x > 0) {
        // One field further and 32 pixels back is the same place: an offset of 8 becomes -24 on
        // the next field, and 32 - 24 is 8 again.
        Offset.x -= 32;
        DrawPosition.x += 1;
    }
    if (Offset.y > 0) {
        Offset.y -= 32;
        DrawPosition.y += 1;
    }
    const zarno::worldmap::TWorldMapSubfieldExtent Displacement = creatureDisplacement();
    const auto append = [&](TSpriteInfoPointer pSpriteInfo, quint8 DrawOrder) {
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Info;
        Info.appearanceType = &appearanceType();
        Info.spriteInfo = std::move(pSpriteInfo);
        Info.position = DrawPosition;
        Info.displacement = Displacement;
        Info.movementOffset = Offset;
        Info.drawOrder = DrawOrder;
        Info.isOutfit = true;
        DrawInfos.push_back(std::move(Info));
    };
    // Marks, mount and outfit get draw orders 0, 1 and 2 but share position, displacement and
    // offset, so they shift as one.
    if (pCreature->hasMarksToShow()) {
        append(std::make_shared<TCreatureMarkAppearanceInstanceSpriteInfo>(pCreature->getMarkColors()), 0);
    }
    const bool Walking = showsWalking(*pCreature);
    if (pCreature->isMounted()) {
        if (const auto pMount = pCreature->getMountInstance()) {
            append(Walking ? pMount->movingSpriteInfo() : pMount->idleSpriteInfo(), 1);
        }
    }
    if (const auto pOutfit = pCreature->getOutfitInstance()) {
        append(Walking ? pOutfit->movingSpriteInfo() : pOutfit->idleSpriteInfo(), 2);
    }
}

} // namespace zarno::appearances
