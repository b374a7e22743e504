/*
 * Draws a podium together with the outfit and mount placed on it. The base class supplies the
 * podium's own draw command; the occupants are added as further commands that use their standing
 * pictures and a common displacement. The podium can be left out while the occupants are still
 * drawn. Either occupant may be absent.
 */
#include "appearances/instances/TShowOffSocketAppearanceInstance.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TAppearanceInstanceSpriteDrawCommandInfo.h"
#include "appearances/instances/TOutfitAppearanceInstance.h"

namespace zarno::appearances {

namespace {

// The standing picture of an outfit kind; an instance of another kind shows its current picture.
TAppearanceInstance::TSpriteInfoPointer idlePictureOf(const TAppearanceInstance& Instance)
{
    if (const auto* pOutfit = dynamic_cast<const TOutfitAppearanceInstance*>(&Instance)) {
        // Taken from the standing sequence, so an occupant does not appear to walk.
        return pOutfit->idleSpriteInfo();
    }
    return Instance.currentSpriteInfo();
}

} // namespace

TShowOffSocketAppearanceInstance::TShowOffSocketAppearanceInstance(const TAppearanceType& Type,
    const quint8& ShowSocketObject, std::shared_ptr<TAppearanceInstance> pOutfit,
    std::shared_ptr<TAppearanceInstance> pMount, const TAnimationInfo& AnimationInfo)
    : TObjectAppearanceInstance(Type, AnimationInfo)
    , m_ShowSocketObject(ShowSocketObject)
    , m_pOutfit(std::move(pOutfit))
    , m_pMount(std::move(pMount))
{
}

TShowOffSocketAppearanceInstance::~TShowOffSocketAppearanceInstance() = default;

bool TShowOffSocketAppearanceInstance::update(const qint64& Timestamp)
{
    bool Changed = TObjectAppearanceInstance::update(Timestamp);
    // An occupant passed over in this call is advanced by a later one. One change is enough to
    // report true.
    if (!Changed && m_pOutfit) {
        Changed = m_pOutfit->update(Timestamp);
    }
    if (!Changed && m_pMount) {
        Changed = m_pMount->update(Timestamp);
    }
    return Changed;
}

zarno::worldmap::TWorldMapSubfieldExtent TShowOffSocketAppearanceInstance::occupantDisplacement() const
{
    // Without an outfit the displacement is zero even if a mount is present.
    if (!m_pOutfit) {
        return zarno::worldmap::TWorldMapSubfieldExtent(0, 0, 0);
    }
    // A mount decides the position for both, so that rider and mount stay aligned.
    const zarno::worldmap::TWorldMapSubfieldExtent Carrier = m_pMount ? m_pMount->displacement() : m_pOutfit->displacement();
    return zarno::worldmap::TWorldMapSubfieldExtent(Carrier.x, Carrier.y, stackElevation());
}

void TShowOffSocketAppearanceInstance::appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const
{
    qint32 Offset = 0;
    // With the podium hidden the offset stays 0 and the occupants are not lifted by its elevation.
    // With an elevation of 8 and a displacement of 4, a visible podium puts them at 12.
    if (m_ShowSocketObject != 0) {
        TObjectAppearanceInstance::appendSpriteDrawInfos(Position, DrawInfos);
        Offset = appearanceType().elevation;
    }
    const zarno::worldmap::TWorldMapSubfieldExtent Displacement = occupantDisplacement();
    // The offset applies to x and y; z already carries the stack elevation.
    const zarno::worldmap::TWorldMapSubfieldExtent Occupant(
        Offset + Displacement.x, Offset + Displacement.y, Displacement.z);
    const auto appendOccupant = [&](const TAppearanceInstance& Instance, quint8 DrawOrder) {
        zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo Info;
        // The command names the podium's type and is not marked as an outfit; the occupant
        // contributes its picture alone. The type is held by pointer, so it must outlive the
        // command.
        Info.appearanceType = &appearanceType();
        Info.spriteInfo = idlePictureOf(Instance);
        Info.position = Position;
        Info.displacement = Occupant;
        Info.movementOffset = zarno::worldmap::TWorldMapSubfieldExtent(0, 0, 0);
        Info.drawOrder = DrawOrder;
        Info.isOutfit = false;
        DrawInfos.push_back(std::move(Info));
    };
    // The mount goes in before the outfit and with a lower order, above the podium's 0, so the
    // rider comes last.
    if (m_pMount) {
        appendOccupant(*m_pMount, 1);
    }
    if (m_pOutfit) {
        appendOccupant(*m_pOutfit, 2);
    }
}

} // namespace zarno::appearances
