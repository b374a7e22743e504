/*
 * Holds the state of one drawable thing and forwards drawing queries to its sprite sequence. The
 * constructor takes a fresh identifier, copies the type's initial frame group into a new sequence
 * and gives it a default pattern; setPattern() and update() later change that sequence, and the
 * sprite accessors read from it. The type is kept by pointer only, so it must outlive the
 * instance. Without a sequence the accessors return a shared empty pointer and update() reports no
 * change.
 */
#include "appearances/instances/TAppearanceInstance.h"

#include "appearances/sprites/TAppearanceInstanceSpriteSequence.h"
#include "appearances/TAppearanceType.h"

namespace zarno::appearances {

namespace {

// Creation is confined to the GUI thread.
TAppearanceInstanceUniqueID nextAppearanceInstanceUniqueID()
{
    // Incremented before it is returned, so the first identifier is 1 and differs from the field's
    // default of 0.
    static TAppearanceInstanceUniqueID Counter = 0;
    return ++Counter;
}

const TAppearanceInstance::TSpriteInfoPointer& noInstanceSpriteInfo()
{
    // Static because the accessors return a reference, which would dangle if it were bound to a
    // local pointer.
    static const TAppearanceInstance::TSpriteInfoPointer Empty;
    return Empty;
}

} // namespace

TAppearanceInstance::TAppearanceInstance(const TAppearanceType& Type, const TAnimationInfo& AnimationInfo)
    : m_pAppearanceType(&Type)
    , m_UniqueID(nextAppearanceInstanceUniqueID())
    , m_AnimationInfo(AnimationInfo)
{
    auto pSpritesInfo =
        std::make_shared<TAppearanceTypeSpritesInfo>(Type.frameGroupReference(EFrameGroup::OBJECT_INITIAL));
    m_pSpriteSequence = std::make_shared<TAppearanceInstanceSpriteSequence>(std::move(pSpritesInfo));
    m_pSpriteSequence->setPattern(TSpritePattern{}, m_AnimationInfo, TReverseAddonFlags::of(Type), false);
}

TAppearanceInstance::~TAppearanceInstance() = default;

const TAppearanceType& TAppearanceInstance::appearanceType() const
{
    return *m_pAppearanceType;
}

const TAppearanceInstance::TSpriteInfoPointer& TAppearanceInstance::currentSpriteInfo() const
{
    return m_pSpriteSequence ? m_pSpriteSequence->currentSpriteInfo() : noInstanceSpriteInfo();
}

const TAppearanceInstance::TSpriteInfoPointer& TAppearanceInstance::firstSpriteInfo() const
{
    return m_pSpriteSequence ? m_pSpriteSequence->firstSpriteInfo() : noInstanceSpriteInfo();
}

bool TAppearanceInstance::update(const qint64& Timestamp)
{
    return m_pSpriteSequence ? m_pSpriteSequence->update(Timestamp) : false;
}

quint8 TAppearanceInstance::stackElevation() const
{
    return m_StackElevation;
}

void TAppearanceInstance::setStackElevation(quint8 Elevation)
{
    m_StackElevation = Elevation;
}

zarno::worldmap::TWorldMapSubfieldExtent TAppearanceInstance::displacement() const
{
    // The horizontal shift comes from the type and is common to its instances, while the elevation
    // belongs to this one.
    return zarno::worldmap::TWorldMapSubfieldExtent(
        m_pAppearanceType->shiftX, m_pAppearanceType->shiftY, m_StackElevation);
}

zarno::worldmap::TWorldMapSubfieldExtent TAppearanceInstance::movementOffset() const
{
    return zarno::worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

bool TAppearanceInstance::isOutfit() const
{
    return false;
}

void TAppearanceInstance::setPattern(const TSpritePattern& Pattern)
{
    if (m_pSpriteSequence) {
        m_pSpriteSequence->setPattern(Pattern, m_AnimationInfo, TReverseAddonFlags::of(*m_pAppearanceType), true);
    }
}

} // namespace zarno::appearances
