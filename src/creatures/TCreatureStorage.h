#pragma once

#include "creatures/TCreature.h"
#include "shared/geometry/TWorldMapCuboid.h"

#include <QObject>

#include <map>
#include <memory>

namespace zarno::creatures {

// The creatures of one game session by identifier, which of them is the player, and the three selections drawn
// as square marks: the highlighted creature (white), the follow target (green) and the attack target (red).
// Unknown identifiers are no errors: lookups give an empty pointer, selections store 0.
class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    TCreatureStorage();
    ~TCreatureStorage() override;

    virtual std::shared_ptr<TCreature> findCreature(TCreatureID ID) const;
    virtual std::shared_ptr<TCreature> createCreature(TCreatureID ID);
    // Stores the creature under its identifier, replacing one stored there before; a replaced target keeps its mark.
    virtual void addCreature(const std::shared_ptr<TCreature>& pCreature);
    virtual void setPlayerID(TCreatureID ID);
    virtual TCreatureID getPlayerID() const;
    virtual std::shared_ptr<TCreature> getPlayer() const;
    // The living creatures other than the player that stand on the map inside the (sheared) volume, and the party
    // members sharing experience wherever they are.
    virtual std::map<TCreatureID, std::shared_ptr<TCreature>> getCreaturesInVolume(
        const zarno::worldmap::TWorldMapCuboid& Volume) const;
    virtual void setHighlightedCreatureID(TCreatureID ID);
    virtual TCreatureID getHighlightedCreatureID() const;
    virtual void setFollowTargetID(TCreatureID ID);
    virtual TCreatureID getFollowTargetID() const;
    virtual void setAttackTargetID(TCreatureID ID);
    virtual TCreatureID getAttackTargetID() const;
    // The number of creatures removed, 0 or 1; the selections are left as they are.
    virtual std::size_t removeCreature(TCreatureID ID);
    virtual void setCreatureOnMap(TCreatureID ID);
    virtual void clearCreatureOnMap(TCreatureID ID);
    virtual void clearAllOnMap();
    virtual void emitPlayerAdded(const std::shared_ptr<TCreature>& pCreature);

Q_SIGNALS:
    void playerAdded(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

private:
    // Follow and attack target are one selection with two colours; Selected is the one being set.
    void setTarget(TCreatureID ID, TCreatureID& Selected, TCreatureID& Other, const QColor& Color,
        const QColor& HighlightedColor);

    std::map<TCreatureID, std::shared_ptr<TCreature>> m_Creatures;
    TCreatureID m_PlayerID = 0;
    TCreatureID m_HighlightedID = 0;
    TCreatureID m_FollowTargetID = 0;
    TCreatureID m_AttackTargetID = 0;
};

} // namespace zarno::creatures
