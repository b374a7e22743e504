#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <QObject>

#include <map>
#include <memory>
#include <vector>

namespace shared {
class IClockService;
}

namespace zarno::appearances {
class TAppearanceInstance;
class TCreaturePlaceholderAppearanceInstance;
} // namespace zarno::appearances

namespace zarno::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
} // namespace zarno::creatures

namespace zarno::minimap {
class TMinimapDataOfOneField;
class TWaypointCostMap;
} // namespace zarno::minimap

namespace zarno::worldmap {

class TWorldMapField;

// The part of the world the server has described: a sheared box of fields around the player (the stored
// volume) and a field for every known, non-empty coordinate inside it. Announces every change of a field and
// of the volume, answers the lookups of renderer, picker, game actions and path finder, and moves creature
// placeholders between fields.
class TWorldMapStorage : public QObject
{
    Q_OBJECT

public:
    using TFieldPointer = std::shared_ptr<TWorldMapField>;

    TWorldMapStorage(std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator,
        std::shared_ptr<::shared::IClockService> pClock);
    ~TWorldMapStorage() override;

    // Widened by the margins; fields outside the new volume are dropped.
    virtual void setStoredVolume(const TWorldMapCuboid& Volume);
    virtual TWorldMapCuboid storedVolume() const;
    virtual bool isInStoredVolume(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasField(const TWorldMapCoordinate& Coordinate) const;
    virtual TFieldPointer field(const TWorldMapCoordinate& Coordinate) const;
    virtual std::vector<std::pair<TWorldMapCoordinate, TFieldPointer>> fieldsInCuboid(const TWorldMapCuboid& Cuboid) const;
    virtual std::vector<std::shared_ptr<zarno::creatures::TCreature>> creaturesInCuboid(
        const TWorldMapCuboid& Cuboid) const;
    // Null outside the stored volume.
    virtual TFieldPointer getOrCreateField(const TWorldMapCoordinate& Coordinate);
    // A null field erases the coordinate's field.
    virtual void setField(const TWorldMapCoordinate& Coordinate, const TFieldPointer& pField);
    // Throws std::runtime_error when nothing at the source is a creature or the destination has no field.
    virtual void moveCreature(
        const TWorldMapCoordinate& From, quint8 StackPosition, const TWorldMapCoordinate& To);
    virtual void placeCreatureInstance(
        const std::shared_ptr<zarno::appearances::TAppearanceInstance>& pCreatureInstance,
        const TWorldMapCoordinate& Coordinate);
    virtual std::shared_ptr<zarno::appearances::TAppearanceInstance> appearanceInstanceAt(
        const TWorldMapCoordinate& Coordinate, quint8 StackPosition) const;
    // Throws std::runtime_error when the entry is no creature.
    virtual std::shared_ptr<zarno::appearances::TCreaturePlaceholderAppearanceInstance> creatureInstanceAt(
        const TWorldMapCoordinate& Coordinate, quint8 StackPosition) const;
    virtual quint8 elevation(const TWorldMapCoordinate& Coordinate) const;
    virtual quint16 groundSpeed(const TWorldMapCoordinate& Coordinate) const;
    virtual quint8 walkability(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasUnpassableObject(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasGround(const TWorldMapCoordinate& Coordinate) const;
    virtual bool hasTranslucent(const TWorldMapCoordinate& Coordinate) const;
    // Whether the open sky reaches the field: no floor above covers it.
    virtual bool isNotCoveredFromAbove(const TWorldMapCoordinate& Coordinate) const;
    // Null without a field; throws std::out_of_range for a position past the stack.
    virtual zarno::appearances::TAppearanceInstance* appearanceInstanceRefAt(
        const TWorldMapCoordinate& Coordinate, quint8 StackPosition) const;
    // A step to a neighbour field is timed and interpolated; any other move resets the creature's movement.
    virtual void startCreatureStep(const std::shared_ptr<zarno::creatures::TCreature>& pCreature,
        const TWorldMapCoordinate& From, const TWorldMapCoordinate& To, quint8 FromElevation, quint8 ToElevation);
    virtual void updateAnimations(qint64 Timestamp);
    virtual std::shared_ptr<zarno::minimap::TWaypointCostMap> waypointCostMap(
        const TWorldMapCoordinate& From, const TWorldMapCoordinate& To) const;
    // Take effect with the next setStoredVolume.
    virtual void setAdditionalColumns(qint32 Left, qint32 Right);
    virtual void setAdditionalRows(qint32 Top, qint32 Bottom);
    virtual std::shared_ptr<zarno::minimap::TMinimapDataOfOneField> minimapDataAt(
        const TWorldMapCoordinate& Coordinate) const;
    virtual std::map<TWorldMapCoordinate, zarno::minimap::TMinimapDataOfOneField> minimapDataOfFloor(qint32 Floor) const;
    // Returns whether the field is not walkable.
    virtual bool fillMinimapData(const TWorldMapField& Field, zarno::minimap::TMinimapDataOfOneField& Data) const;

Q_SIGNALS:
    void informationAtWorldMapCoordinateHasChanged(zarno::worldmap::TWorldMapCoordinate Coordinate);
    void storedVolumeHasChanged(zarno::worldmap::TWorldMapCuboid NewStoredVolume);

private:
    void connectField(const TFieldPointer& pField);
    void disconnectField(const TFieldPointer& pField);

    TWorldMapCuboid m_StoredVolume;
    std::map<TWorldMapCoordinate, TFieldPointer> m_Fields;
    std::shared_ptr<zarno::creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    std::shared_ptr<::shared::IClockService> m_pClock;
    qint32 m_AdditionalColumnsLeft = 0;
    qint32 m_AdditionalColumnsRight = 0;
    qint32 m_AdditionalRowsTop = 0;
    qint32 m_AdditionalRowsBottom = 0;
};

} // namespace zarno::worldmap
