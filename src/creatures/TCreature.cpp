#include "creatures/TCreature.h"

namespace zarno::creatures {

TCreature::TCreature(TCreatureID ID)
    : m_ID(ID)
{
}

TCreature::~TCreature() = default;

TCreatureID TCreature::getID() const
{
    return m_ID;
}

void TCreature::setID(TCreatureID ID)
{
    m_ID = ID;
}

bool TCreature::isPlayer() const
{
    return m_IsPlayer;
}

void TCreature::markAsPlayer()
{
    m_IsPlayer = true;
}

QString TCreature::getName() const
{
    return m_Name;
}

void TCreature::setName(const QString& Name)
{
    m_Name = Name;
}

zarno::worldmap::TWorldMapCoordinate TCreature::getPosition() const
{
    return m_Position;
}

void TCreature::setPosition(const zarno::worldmap::TWorldMapCoordinate& Position)
{
    m_Position = Position;
    Q_EMIT positionWasUpdated(m_Position);
}

zarno::worldmap::TWorldMapSubfieldCoordinate TCreature::getSubfieldPosition() const
{
    return zarno::worldmap::TWorldMapSubfieldCoordinate::topLeftOfField(m_Position);
}

void TCreature::animate(::shared::TMilliseconds) { }

} // namespace zarno::creatures
