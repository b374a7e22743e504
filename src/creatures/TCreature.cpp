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

bool TCreature::isMoving() const
{
    return false;
}

zarno::worldmap::TWorldMapExtent TCreature::getMovementFieldExtent() const
{
    return zarno::worldmap::TWorldMapExtent();
}

zarno::worldmap::TWorldMapSubfieldExtent TCreature::getMovementSubfieldOffset() const
{
    return zarno::worldmap::TWorldMapSubfieldExtent(0, 0, 0);
}

quint8 TCreature::getMovementStackElevation() const
{
    return 0;
}

bool TCreature::isMounted() const
{
    return m_pMountInstance != nullptr;
}

std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> TCreature::getOutfitInstance() const
{
    return m_pOutfitInstance;
}

void TCreature::setOutfitInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pOutfit)
{
    m_pOutfitInstance = std::move(pOutfit);
}

std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> TCreature::getMountInstance() const
{
    return m_pMountInstance;
}

void TCreature::setMountInstance(std::shared_ptr<zarno::appearances::TOutfitAppearanceInstance> pMount)
{
    m_pMountInstance = std::move(pMount);
}

bool TCreature::hasMarksToShow() const
{
    return false;
}

std::vector<QColor> TCreature::getMarkColors() const
{
    return {};
}

bool TCreature::hasWalkingGrace() const
{
    return false;
}

} // namespace zarno::creatures
