#pragma once

#include "shared/TMilliseconds.h"
#include "worldmap/TWorldMapCoordinate.h"
#include "worldmap/TWorldMapSubfieldCoordinate.h"

#include <QObject>
#include <QString>

#include <cstdint>
#include <memory>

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

Q_SIGNALS:
    void positionWasUpdated(zarno::worldmap::TWorldMapCoordinate Coordinate);

private:
    TCreatureID m_ID = 0;
    bool m_IsPlayer = false;
    QString m_Name;
    zarno::worldmap::TWorldMapCoordinate m_Position;
};

} // namespace zarno::creatures
