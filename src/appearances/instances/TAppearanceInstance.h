#pragma once

#include "appearances/instances/TAppearanceInstanceUniqueID.h"
#include "appearances/sprites/TAnimationInfo.h"
#include "appearances/sprites/TSpritePattern.h"
#include "shared/geometry/TWorldMapSubfieldCoordinate.h"
#include "shared/geometry/TWorldMapSubfieldExtent.h"

#include <memory>

namespace zarno::appearances {

class IAppearanceInstanceSpriteInfo;
class TAppearanceInstanceSpriteSequence;
class TAppearanceType;
class TContainerObjectAppearanceInstance;
class TWorldMapAppearanceInstance;

// One drawable thing: a static type with the state of this one thing. Held by std::shared_ptr; a copy keeps
// the source's identifier and shares its sprite sequence.
class TAppearanceInstance
{
public:
    using TSpriteInfoPointer = std::shared_ptr<IAppearanceInstanceSpriteInfo>;

    // Throws std::invalid_argument "invalid frame group requested" for a type with nothing to draw.
    TAppearanceInstance(const TAppearanceType& Type, const TAnimationInfo& AnimationInfo);
    TAppearanceInstance(const TAppearanceInstance&) = default;
    TAppearanceInstance& operator=(const TAppearanceInstance&) = delete;
    virtual ~TAppearanceInstance();

    virtual const TAppearanceType& appearanceType() const;
    virtual const TSpriteInfoPointer& currentSpriteInfo() const;
    virtual const TSpriteInfoPointer& firstSpriteInfo() const;
    // True when the shown phase changed.
    virtual bool update(const qint64& Timestamp);
    virtual quint8 stackElevation() const;
    virtual void setStackElevation(quint8 Elevation);
    virtual zarno::worldmap::TWorldMapSubfieldExtent displacement() const;
    virtual zarno::worldmap::TWorldMapSubfieldExtent movementOffset() const;
    virtual bool isOutfit() const;
    // Only the placeholder that stands for a creature in a field's stack is one.
    virtual bool isCreature() const { return false; }
    // This instance as a map object, or null (effects, outfits), and as a container, or null. The map asks for
    // both for every object in view, every frame, where a cast through the class chain would cost more than the
    // rest of the object's drawing.
    virtual const TWorldMapAppearanceInstance* asWorldMapInstance() const { return nullptr; }
    virtual const TContainerObjectAppearanceInstance* asContainerObject() const { return nullptr; }
    virtual void setPattern(const TSpritePattern& Pattern);

    TAppearanceInstanceUniqueID uniqueId() const { return m_UniqueID; }
    const TAnimationInfo& animationInfo() const { return m_AnimationInfo; }
    const std::shared_ptr<TAppearanceInstanceSpriteSequence>& spriteSequence() const { return m_pSpriteSequence; }

protected:
    const TAppearanceType* m_pAppearanceType = nullptr;
    zarno::worldmap::TWorldMapSubfieldCoordinate m_SubfieldCoordinate;
    std::shared_ptr<TAppearanceInstanceSpriteSequence> m_pSpriteSequence;
    quint8 m_StackElevation = 0;
    TAppearanceInstanceUniqueID m_UniqueID = 0;
    TAnimationInfo m_AnimationInfo;
};

} // namespace zarno::appearances
