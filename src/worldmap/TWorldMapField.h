#pragma once

#include "shared/geometry/TWorldMapCoordinate.h"

#include <QColor>
#include <QObject>

#include <memory>
#include <utility>
#include <vector>

namespace zarno::appearances {
class TAppearanceInstance;
}

namespace zarno::creatures {
class TCreature;
}

namespace zarno::worldmap {

// One map field the client knows: the stack of things on it in the server's order (index = the server's stack
// position, at most 10 entries), the same things in draw order, the height objects are raised by and the two
// view flags, with the answers walking, picking, using and looking need.
class TWorldMapField : public QObject
{
    Q_OBJECT

public:
    using TInstancePointer = std::shared_ptr<zarno::appearances::TAppearanceInstance>;
    // A stack position with its entry; the empty result is position 0 with no entry.
    using TPositionedInstance = std::pair<quint8, TInstancePointer>;

    static constexpr quint8 MaximumStackSize = 10;
    static constexpr quint8 MaximumElevation = 24;
    static constexpr quint8 NotOnField = 255;

    explicit TWorldMapField(const TWorldMapCoordinate& Coordinate);
    ~TWorldMapField() override;

    virtual bool isEmpty() const;
    virtual TWorldMapCoordinate coordinate() const;
    virtual const std::vector<TInstancePointer>& appearanceInstances() const;
    virtual const std::vector<TInstancePointer>& appearanceInstancesInDrawOrder() const;
    virtual std::vector<std::shared_ptr<zarno::creatures::TCreature>> creatures() const;
    // Only the first ten are kept.
    virtual void setAppearanceInstances(const std::vector<TInstancePointer>& Instances);
    // Appends for a position at or past the end; returns the entry pushed out of a full stack, or null.
    virtual TInstancePointer insertAppearanceInstance(const TInstancePointer& pInstance, quint8 StackPosition);
    // Inserts at the place the instance's kind gives; returns the entry pushed out or the refused instance itself.
    virtual TInstancePointer addAppearanceInstance(const TInstancePointer& pInstance);
    virtual TInstancePointer removeAppearanceInstance(quint8 StackPosition);
    virtual TInstancePointer appearanceInstanceAt(quint8 StackPosition) const;
    virtual TPositionedInstance topMovableAppearanceInstance() const;
    virtual TPositionedInstance topUseAppearanceInstance() const;
    virtual TPositionedInstance topCorpseContainer() const;
    virtual TPositionedInstance topLookAppearanceInstance() const;
    virtual TPositionedInstance topMultiUseAppearanceInstance() const;
    virtual TInstancePointer topCreatureInstance() const;
    // 255 when the instance is not on the field.
    virtual quint8 stackPositionOf(const TInstancePointer& pInstance) const;
    // Null, and nothing changes, when the entry there is no creature.
    virtual TInstancePointer removeCreatureInstanceAt(quint8 StackPosition);
    virtual TInstancePointer replaceAppearanceInstance(const TInstancePointer& pInstance, quint8 StackPosition);
    virtual bool hasLookableGroundOrBottom() const;
    virtual bool hasGround() const;
    virtual bool hasBottom() const;
    virtual bool hasUnsight() const;
    virtual bool hasDontHide() const;
    virtual bool hasTranslucent() const;
    virtual bool isAvoided() const;
    virtual bool isUnpassable() const;
    virtual bool hasUnpassableObject() const;
    virtual bool coversLowerFloors() const;
    virtual bool limitsFloorView() const;
    virtual quint8 elevation() const;
    // The first ground's waypoints; 255 without ground.
    virtual quint16 groundSpeed() const;
    // 0 walkable, 1 blocked, 2 blocked by a player or no ground at all.
    virtual quint8 walkability() const;
    virtual void updateAnimations(qint64 Timestamp);
    // Invalid when nothing on the field has an automap colour.
    virtual QColor automapColor() const;
    virtual void updateElevation();
    virtual void updateDrawOrder();
    virtual void updateViewFlags();

Q_SIGNALS:
    void appearanceInstancesChanged(const zarno::worldmap::TWorldMapField* pWorldMapField);

private:
    void insertAt(const TInstancePointer& pInstance, std::size_t Index);
    TInstancePointer trimToMaximum();
    void changed();

    std::vector<TInstancePointer> m_Stack;
    std::vector<TInstancePointer> m_DrawOrder;
    TWorldMapCoordinate m_Coordinate;
    quint8 m_Elevation = 0;
    bool m_CoversLowerFloors = false;
    bool m_LimitsFloorView = false;
};

} // namespace zarno::worldmap

Q_DECLARE_METATYPE(const zarno::worldmap::TWorldMapField*)
