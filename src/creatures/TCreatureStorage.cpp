#include "creatures/TCreatureStorage.h"

namespace zarno::creatures {

TCreatureStorage::TCreatureStorage() = default;

TCreatureStorage::~TCreatureStorage() = default;

std::shared_ptr<TCreature> TCreatureStorage::findCreature(TCreatureID ID) const
{
    const auto Found = m_Creatures.find(ID);
    return Found == m_Creatures.end() ? nullptr : Found->second;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(TCreatureID ID)
{
    auto pCreature = std::make_shared<TCreature>();
    pCreature->setID(ID);
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature>& pCreature)
{
    if (!pCreature)
        return;
    const TCreatureID ID = pCreature->getID();
    m_Creatures[ID] = pCreature;
    if (ID == m_PlayerID)
        pCreature->markAsPlayer();
}

void TCreatureStorage::setPlayerID(TCreatureID ID)
{
    m_PlayerID = ID;
}

TCreatureID TCreatureStorage::getPlayerID() const
{
    return m_PlayerID;
}

std::shared_ptr<TCreature> TCreatureStorage::getPlayer() const
{
    return findCreature(m_PlayerID);
}

std::size_t TCreatureStorage::removeCreature(TCreatureID ID)
{
    return m_Creatures.erase(ID);
}

void TCreatureStorage::emitPlayerAdded(const std::shared_ptr<TCreature>& pCreature)
{
    Q_EMIT playerAdded(pCreature);
}

} // namespace zarno::creatures
