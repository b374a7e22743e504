#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <QObject>

#include <deque>
#include <map>
#include <memory>
#include <vector>

namespace zarno::appearances {
class TEffectInstance;
}

namespace zarno::input {
class IGameAction;
}

namespace zarno::effects {

class TNumericalEffect;

// Everything short-lived drawn over the map fields of one session: effects, missiles and tutorial markers in
// one list, and numbers per field (newest first). Both together never exceed the maximum given at
// construction, except that a number merging into an existing one is always absorbed. Advanced once per frame.
class TEffectStorage : public QObject
{
    Q_OBJECT

public:
    using TEffectPointer = std::shared_ptr<zarno::appearances::TEffectInstance>;
    using TNumericalEffects = std::deque<std::shared_ptr<TNumericalEffect>>;

    explicit TEffectStorage(quint32 MaximumNumberOfEffects);
    ~TEffectStorage() override;

    virtual quint32 getEffectCount() const;
    // Dropped when the storage is full.
    virtual void addEffect(const TEffectPointer& pEffect);
    // Every effect of the type at exactly that pixel position.
    virtual void removeGraphicalEffect(quint16 TypeId, const zarno::worldmap::TWorldMapCoordinate& PixelPosition);
    virtual TEffectPointer getEffect(quint32 Index) const;
    virtual std::vector<TEffectPointer> getEffectsInCuboid(const zarno::worldmap::TWorldMapCuboid& Cuboid) const;
    virtual std::vector<TEffectPointer> getEffects() const;
    // Kept as a marker even when the effect list refuses it.
    virtual void addTutorialMarkerEffect(const TEffectPointer& pEffect);
    virtual void removeAllTutorialMarkerEffects();
    virtual void addNumericalEffect(const std::shared_ptr<TNumericalEffect>& pEffect);
    virtual quint32 getNumericalEffectCount() const;
    virtual TNumericalEffects::const_iterator getNumericalEffectsBegin(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual TNumericalEffects::const_iterator getNumericalEffectsEnd(
        const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    // Both bounds inclusive.
    virtual std::vector<zarno::worldmap::TWorldMapCoordinate> getNumericalEffectCoordinates(
        qint32 LowestFloor, qint32 HighestFloor) const;
    virtual bool hasNumericalEffects(const zarno::worldmap::TWorldMapCoordinate& Coordinate) const;
    virtual quint32 getTotalCount() const;
    virtual void update(qint64 Now);
    virtual void removeFinished();
    // Numbers stay.
    virtual void removeEffectsOutside(const zarno::worldmap::TWorldMapCuboid& Cuboid);
    virtual quint32 getMaximumNumberOfEffects() const;
    virtual void updateEffects(qint64 Now);
    virtual void updateNumericalEffects(qint64 Now);
    virtual void removeFinishedEffects();
    virtual void removeFinishedNumericalEffects();

    // Whether the field an effect's pixel position lies over, shifted to the cuboid's highest floor, is inside.
    static bool isProjectedInside(const zarno::appearances::TEffectInstance& Effect,
        const zarno::worldmap::TWorldMapCuboid& Cuboid);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<zarno::input::IGameAction> pGameAction);

private:
    std::vector<TEffectPointer> m_Effects;
    std::vector<TEffectPointer> m_TutorialMarkers;
    quint32 m_MaximumNumberOfEffects = 0;
    std::map<zarno::worldmap::TWorldMapCoordinate, TNumericalEffects> m_NumericalEffects;
    quint32 m_NumericalEffectCount = 0;
    // What the iterators of a coordinate without numbers point into.
    TNumericalEffects m_NoNumericalEffects;
};

} // namespace zarno::effects
