/*
 * Wraps an effect and holds it back by shifting its clock. Until the delay has passed, type and
 * sprite queries are answered by placeholders and nothing is drawn; afterwards they go to the
 * wrapped effect. The switch depends on the timestamp of the last update, so without update calls
 * the effect never starts. Position and end are always asked of the wrapped effect.
 */
#include "appearances/instances/TDelayedEffectInstance.h"

#include "appearances/sprites/TDummyAppearanceInstanceSpriteInfo.h"

namespace zarno::appearances {

namespace {

zarno::worldmap::TWorldMapCoordinate fieldOfEffect(const TEffectInstance& Effect)
{
    // Positions count 32 pixels per field, so 3210 falls in field 100.
    const zarno::worldmap::TWorldMapSubfieldCoordinate Position = Effect.subfieldPosition();
    return zarno::worldmap::TWorldMapCoordinate(Position.x / 32, Position.y / 32, Position.z);
}

TAppearanceType makeDelayedEffectDummyType()
{
    TAppearanceType Type;
    Type.addFrameGroup(EFrameGroup::OBJECT_INITIAL, TAppearanceTypeSpritesInfo());
    return Type.completeFrameGroups();
}

} // namespace

// The effect must not be null. The base class is initialised before the members, so it can still
// read pEffect before it is moved away.
TDelayedEffectInstance::TDelayedEffectInstance(
    std::shared_ptr<TEffectInstance> pEffect, qint64 CreationTimestamp, qint64 Delay)
    : TEffectInstance(pEffect->appearanceType(), fieldOfEffect(*pEffect), TAnimationInfo{Delay})
    , m_pEffect(std::move(pEffect))
    , m_pDummyType(std::make_unique<TAppearanceType>(makeDelayedEffectDummyType()))
    , m_pDummyInstance(std::make_shared<TAppearanceInstance>(*m_pDummyType, TAnimationInfo{}))
    , m_Delay(Delay)
    , m_CreationTimestamp(CreationTimestamp)
    , m_LastUpdateTimestamp(CreationTimestamp)
    , m_pDummySpriteInfo(std::make_shared<TDummyAppearanceInstanceSpriteInfo>())
{
}

TDelayedEffectInstance::~TDelayedEffectInstance()
{
    // The dummy instance points at the dummy type; it goes first.
    m_pDummyInstance.reset();
}

bool TDelayedEffectInstance::update(const qint64& Timestamp)
{
    // Stored before the early return because hasStarted compares against it.
    m_LastUpdateTimestamp = Timestamp;
    if (Timestamp <= m_CreationTimestamp + m_Delay) {
        return false;
    }
    // The wrapped effect sees time without the delay. Created at 1000 with a delay of 500, it gets
    // nothing at 1500 and 1001 at 1501, so its animation does not skip the wait.
    return m_pEffect->update(Timestamp - m_Delay);
}

const TAppearanceType& TDelayedEffectInstance::appearanceType() const
{
    return hasStarted() ? m_pEffect->appearanceType() : m_pDummyInstance->appearanceType();
}

const TAppearanceInstance::TSpriteInfoPointer& TDelayedEffectInstance::currentSpriteInfo() const
{
    // The result is a reference, so the placeholder has to be a member rather than a temporary.
    return hasStarted() ? m_pEffect->currentSpriteInfo() : m_pDummySpriteInfo;
}

void TDelayedEffectInstance::appendSpriteDrawInfos(const zarno::worldmap::TWorldMapCoordinate& Position,
    std::vector<zarno::renderer::TAppearanceInstanceSpriteDrawCommandInfo>& DrawInfos) const
{
    if (hasStarted()) {
        m_pEffect->appendSpriteDrawInfos(Position, DrawInfos);
    }
}

zarno::worldmap::TWorldMapSubfieldCoordinate TDelayedEffectInstance::subfieldPosition() const
{
    return m_pEffect->subfieldPosition();
}

bool TDelayedEffectInstance::isFinished() const
{
    return m_pEffect->isFinished();
}

} // namespace zarno::appearances
