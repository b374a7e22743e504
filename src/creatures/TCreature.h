#pragma once

#include "shared/TMilliseconds.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"
#include "worldmap/TWorldMapSubfieldExtent.h"

#include <QObject>
#include <QString>

#include <QColor>

#include <cstdint>
#include <memory>
#include <vector>

namespace zarno::appearances {
class TOutfitAppearanceInstance;
}

namespace zarno::creatures {

using TCreatureID = uint32_t;

// A creature known to the client. For the player's own creature the identifier is the character identifier,
// which also names the character's configuration directory. Owned by the creature storage; others hold weak
// references.
class TCreature : public QObject, public std::enable_shared_from_this<TCreature>
{
    Q_OBJECT

public:
    explicit TCreature(TCreatureID ID = 0);
    ~TCreature() override;

    virtual TCreatureID getID() const;
    virtual void setID(TCreatureID ID);
    virtual bool isPlayer() const;
    virtual void markAsPlayer();
    virtual QString getName() const;
    virtual void setName(const QString& Name);
    virtual zarno::worldmap::TWorldMapCoordinate getPosition() const;
    // Stores the field and announces it, also when it did not change.
    virtual void setPosition(const zarno::worldmap::TWorldMapCoordinate& Position);
    // Where the creature is drawn: the field's top-left corner in subfield units plus the offset of a running
    // step (none until the creature walks).
    virtual zarno::worldmap::TWorldMapSubfieldCoordinate getSubfieldPosition() const;
    // Brings the creature's movement and animation to the frame shown at Now. A creature that cannot walk yet
    // has nothing to bring forward.
    virtual void animate(::shared::TMilliseconds Now);

    // What the creature's placeholder on its map field draws. A creature that cannot walk yet stands still.
    virtual bool isMoving() const;
    // The field the running step is drawn from, relative to the creature's position.
    virtual zarno::worldmap::TWorldMapExtent getMovementFieldExtent() const;
    // The walking offset of the running step.
    virtual zarno::worldmap::TWorldMapSubfieldExtent getMovementSubfieldOffset() const;
    virtual quint8 getMovementStackElevation() const;
    virtual bool isMounted() const;
    virtual std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> getOutfitInstance() const;
    virtual void setOutfitInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pOutfit);
    virtual std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> getMountInstance() const;
    virtual void setMountInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pMount);
    virtual bool hasMarksToShow() const;
    // Outermost first.
    virtual std::vector<QColor> getMarkColors() const;
    // Lets the walking sprites stay a moment after a step.
    virtual bool hasWalkingGrace() const;

Q_SIGNALS:
    void positionWasUpdated(zarno::worldmap::TWorldMapCoordinate Coordinate);

private:
    TCreatureID m_ID = 0;
    bool m_IsPlayer = false;
    QString m_Name;
    zarno::worldmap::TWorldMapCoordinate m_Position;
    std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> m_pOutfitInstance;
    std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> m_pMountInstance;
};

} // namespace zarno::creatures
