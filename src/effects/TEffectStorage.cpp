/*
 * Keeps effects in a vector and numbers in a map from field to deque, and advances and prunes
 * both. Adding checks the combined count against the maximum, while update first advances
 * everything and then drops what has finished. Numbers are counted in a running total that must
 * change with each insertion into and removal from the map. Tutorial markers are held in a second
 * list besides the effects, through which they are stopped together.
 */
#include "effects/TEffectStorage.h"

#include "appearances/TAppearanceType.h"
#include "appearances/instances/TEffectInstance.h"
#include "appearances/instances/TTutorialFieldEffectInstance.h"
#include "effects/TNumericalEffect.h"

#include <algorithm>

namespace zarno::effects {

TEffectStorage::TEffectStorage(quint32 MaximumNumberOfEffects)
    : m_MaximumNumberOfEffects(MaximumNumberOfEffects)
{
}

TEffectStorage::~TEffectStorage() = default;

quint32 TEffectStorage::getEffectCount() const
{
    return quint32(m_Effects.size());
}

void TEffectStorage::addEffect(const TEffectPointer& pEffect)
{
    // Numbers use up the same allowance: with a maximum of 3, one effect and two numbers on
    // display, a further effect is dropped.
    if (pEffect && getTotalCount() < m_MaximumNumberOfEffects)
        m_Effects.push_back(pEffect);
}

void TEffectStorage::removeGraphicalEffect(quint16 TypeId, const zarno::worldmap::TWorldMapCoordinate& PixelPosition)
{
    // Only the effect list is searched; a tutorial marker removed here stays in the marker list
    // until removeAllTutorialMarkerEffects.
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                        [&](const TEffectPointer& pEffect) {
                            const auto Position = pEffect->subfieldPosition();
                            return pEffect->appearanceType().id == TypeId && Position.x == PixelPosition.x
                                   && Position.y == PixelPosition.y && Position.z == PixelPosition.z;
                        }),
        m_Effects.end());
}

TEffectStorage::TEffectPointer TEffectStorage::getEffect(quint32 Index) const
{
    // An index at or past the effect count throws std::out_of_range. Indices shift when effects
    // are removed, so they should not be kept across an update.
    return m_Effects.at(Index);
}

bool TEffectStorage::isProjectedInside(
    const zarno::appearances::TEffectInstance& Effect, const zarno::worldmap::TWorldMapCuboid& Cuboid)
{
    const auto Position = Effect.subfieldPosition();
    const zarno::worldmap::TWorldMapCoordinate& Min = Cuboid.highestTopLeftCoordinate;
    const zarno::worldmap::TWorldMapCoordinate& Max = Cuboid.lowestBottomRightCoordinate;
    // Each floor below the cuboid's top one moves the field by one in x and y. With Min.z 5, an
    // effect at z 7 and pixel x 320 lies over field 10 and is tested as field 12.
    const qint64 Shear = qint64(Position.z) - Min.z;
    // The division truncates toward zero, as the pixel position may be a little left of or above field 0.
    const qint64 X = Position.x / 32 + Shear;
    const qint64 Y = Position.y / 32 + Shear;
    // The minimum belongs to the cuboid and the maximum does not, on all three axes.
    return Min.x <= X && X < Max.x && Min.y <= Y && Y < Max.y && Min.z <= Position.z && Position.z < Max.z;
}

std::vector<TEffectStorage::TEffectPointer> TEffectStorage::getEffectsInCuboid(
    const zarno::worldmap::TWorldMapCuboid& Cuboid) const
{
    std::vector<TEffectPointer> Inside;
    for (const TEffectPointer& pEffect : m_Effects) {
        if (isProjectedInside(*pEffect, Cuboid))
            Inside.push_back(pEffect);
    }
    return Inside;
}

std::vector<TEffectStorage::TEffectPointer> TEffectStorage::getEffects() const
{
    // The copied list lets a caller iterate while the storage changes; the effects themselves are
    // shared.
    return m_Effects;
}

void TEffectStorage::addTutorialMarkerEffect(const TEffectPointer& pEffect)
{
    if (!pEffect)
        return;
    m_TutorialMarkers.push_back(pEffect);
    addEffect(pEffect);
}

void TEffectStorage::removeAllTutorialMarkerEffects()
{
    // Stopping must come before the removal below, which takes out only effects that report being
    // finished. The same pass also drops other effects that have ended.
    for (const TEffectPointer& pMarker : m_TutorialMarkers) {
        if (auto* pTutorial = dynamic_cast<zarno::appearances::TTutorialFieldEffectInstance*>(pMarker.get()))
            pTutorial->stop();
    }
    m_TutorialMarkers.clear();
    removeFinishedEffects();
}

void TEffectStorage::addNumericalEffect(const std::shared_ptr<TNumericalEffect>& pEffect)
{
    if (!pEffect)
        return;
    const auto Found = m_NumericalEffects.find(pEffect->getCoordinate());
    // Merging is tried before the limit is checked, from the newest number to the oldest, and the
    // first that accepts takes the value. The number passed in is then not stored.
    if (Found != m_NumericalEffects.end()) {
        for (const auto& pExisting : Found->second) {
            if (pExisting->mergeWith(*pEffect))
                return; // absorbed, even when the storage is full
        }
    }
    if (getTotalCount() >= m_MaximumNumberOfEffects)
        return;
    // Reached only after the limit check, because operator[] creates the field's deque and an
    // empty one would make hasNumericalEffects report true.
    m_NumericalEffects[pEffect->getCoordinate()].push_front(pEffect);
    ++m_NumericalEffectCount;
}

quint32 TEffectStorage::getNumericalEffectCount() const
{
    return m_NumericalEffectCount;
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::getNumericalEffectsBegin(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_NumericalEffects.find(Coordinate);
    // Must fall back to the same empty deque as getNumericalEffectsEnd, so that a field without
    // numbers gives an empty range. Adding or removing numbers on the field invalidates the
    // iterators.
    return Found == m_NumericalEffects.end() ? m_NoNumericalEffects.cbegin() : Found->second.cbegin();
}

TEffectStorage::TNumericalEffects::const_iterator TEffectStorage::getNumericalEffectsEnd(
    const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    const auto Found = m_NumericalEffects.find(Coordinate);
    return Found == m_NumericalEffects.end() ? m_NoNumericalEffects.cend() : Found->second.cend();
}

std::vector<zarno::worldmap::TWorldMapCoordinate> TEffectStorage::getNumericalEffectCoordinates(
    qint32 LowestFloor, qint32 HighestFloor) const
{
    std::vector<zarno::worldmap::TWorldMapCoordinate> Coordinates;
    for (const auto& Entry : m_NumericalEffects) {
        if (Entry.first.z >= LowestFloor && Entry.first.z <= HighestFloor)
            Coordinates.push_back(Entry.first);
    }
    return Coordinates;
}

bool TEffectStorage::hasNumericalEffects(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const
{
    // The key alone is enough, since removeFinishedNumericalEffects erases a field with its last
    // number.
    return m_NumericalEffects.count(Coordinate) != 0;
}

quint32 TEffectStorage::getTotalCount() const
{
    return getNumericalEffectCount() + getEffectCount();
}

void TEffectStorage::update(qint64 Now)
{
    // Advancing comes before removal, so what ends at Now is gone within the same call.
    updateEffects(Now);
    updateNumericalEffects(Now);
    removeFinished();
}

void TEffectStorage::removeFinished()
{
    removeFinishedEffects();
    removeFinishedNumericalEffects();
}

void TEffectStorage::removeEffectsOutside(const zarno::worldmap::TWorldMapCuboid& Cuboid)
{
    // Effects go whether finished or not. Markers dropped here remain in the marker list.
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                        [&](const TEffectPointer& pEffect) { return !isProjectedInside(*pEffect, Cuboid); }),
        m_Effects.end());
}

quint32 TEffectStorage::getMaximumNumberOfEffects() const
{
    return m_MaximumNumberOfEffects;
}

void TEffectStorage::updateEffects(qint64 Now)
{
    for (const TEffectPointer& pEffect : m_Effects)
        pEffect->update(Now);
}

void TEffectStorage::updateNumericalEffects(qint64 Now)
{
    for (auto& Entry : m_NumericalEffects) {
        for (const auto& pEffect : Entry.second)
            pEffect->update(Now);
    }
}

void TEffectStorage::removeFinishedEffects()
{
    m_Effects.erase(std::remove_if(m_Effects.begin(), m_Effects.end(),
                        [](const TEffectPointer& pEffect) { return pEffect->isFinished(); }),
        m_Effects.end());
}

void TEffectStorage::removeFinishedNumericalEffects()
{
    // The loop header has no increment, because erasing a field already returns the next one.
    for (auto It = m_NumericalEffects.begin(); It != m_NumericalEffects.end();) {
        TNumericalEffects& Effects = It->second;
        const std::size_t Before = Effects.size();
        Effects.erase(std::remove_if(Effects.begin(), Effects.end(),
                          [](const std::shared_ptr<TNumericalEffect>& pEffect) { return pEffect->isFinished(); }),
            Effects.end());
        // The total falls by what was really removed: a field going from 3 numbers to 1 lowers it
        // by 2.
        m_NumericalEffectCount -= quint32(Before - Effects.size());
        It = Effects.empty() ? m_NumericalEffects.erase(It) : std::next(It);
    }
}

} // namespace zarno::effects
