#pragma once

#include "creatures/TCreature.h"

#include <QObject>

#include <map>
#include <memory>

namespace zarno::creatures {

// The creatures of one game session by identifier, and which of them is the player.
class TCreatureStorage : public QObject
{
    Q_OBJECT

public:
    TCreatureStorage();
    ~TCreatureStorage() override;

    // An empty pointer for an unknown identifier.
    virtual std::shared_ptr<TCreature> findCreature(TCreatureID ID) const;
    virtual std::shared_ptr<TCreature> createCreature(TCreatureID ID);
    // Stores the creature under its identifier, replacing one stored there before.
    virtual void addCreature(const std::shared_ptr<TCreature>& pCreature);
    virtual void setPlayerID(TCreatureID ID);
    virtual TCreatureID getPlayerID() const;
    virtual std::shared_ptr<TCreature> getPlayer() const;
    // The number of creatures removed, 0 or 1.
    virtual std::size_t removeCreature(TCreatureID ID);
    virtual void emitPlayerAdded(const std::shared_ptr<TCreature>& pCreature);

Q_SIGNALS:
    void playerAdded(std::weak_ptr<zarno::creatures::TCreature> pPlayer);

private:
    std::map<TCreatureID, std::shared_ptr<TCreature>> m_Creatures;
    TCreatureID m_PlayerID = 0;
};

} // namespace zarno::creatures
