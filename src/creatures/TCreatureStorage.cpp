/*
 * Keeps creatures by identifier and paints the highlight, follow and attack selections on them as
 * square marks. The selections are stored as identifiers while the colours sit on the creatures,
 * so each setter first clears or restores the old mark and then paints the new one. Follow and
 * attack both go through setTarget(), which empties one when the other is set, so at most one of
 * them is ever non-zero. The highlight is independent and may fall on the target, which then gets
 * the lighter colour.
 */
#include "creatures/TCreatureStorage.h"

namespace zarno::creatures {

namespace {

const QColor FollowColor(0, 255, 0);
const QColor HighlightedFollowColor(128, 255, 128);
const QColor AttackColor(255, 0, 0);
const QColor HighlightedAttackColor(255, 128, 128);
const QColor HighlightColor(255, 255, 255);

} // namespace

TCreatureStorage::TCreatureStorage() = default;

TCreatureStorage::~TCreatureStorage() = default;

std::shared_ptr<TCreature> TCreatureStorage::findCreature(TCreatureID ID) const
{
    const auto Found = m_Creatures.find(ID);
    return Found == m_Creatures.end() ? nullptr : Found->second;
}

std::shared_ptr<TCreature> TCreatureStorage::createCreature(TCreatureID ID)
{
    // The identifier is set before storing because addCreature() files the creature under getID().
    // A creature already stored under it is replaced, not returned.
    auto pCreature = TCreature::create();
    pCreature->setID(ID);
    addCreature(pCreature);
    return pCreature;
}

void TCreatureStorage::addCreature(const std::shared_ptr<TCreature>& pCreature)
{
    // Empty pointers never enter the map, which is why the loops over it use the entries
    // unchecked.
    if (!pCreature)
        return;
    const TCreatureID ID = pCreature->getID();
    m_Creatures[ID] = pCreature;
    // The player is marked here only, so setPlayerID() has to come before its creature is added;
    // setting the identifier later marks nothing.
    if (ID == m_PlayerID)
        pCreature->markAsPlayer();
    // A replaced target hands its square mark to its successor.
    if (ID != 0 && ID == m_FollowTargetID)
        setFollowTargetID(ID);
    else if (ID != 0 && ID == m_AttackTargetID)
        setAttackTargetID(ID);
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

std::map<TCreatureID, std::shared_ptr<TCreature>> TCreatureStorage::getCreaturesInVolume(
    const zarno::worldmap::TWorldMapCuboid& Volume) const
{
    const zarno::worldmap::TWorldMapCoordinate& Min = Volume.highestTopLeftCoordinate;
    const zarno::worldmap::TWorldMapCoordinate& Max = Volume.lowestBottomRightCoordinate;
    std::map<TCreatureID, std::shared_ptr<TCreature>> Result;
    for (const auto& [ID, pCreature] : m_Creatures) {
        // Tested before the party state, so a dead party member is left out too.
        if (pCreature->isDead() || pCreature->isPlayer())
            continue;
        bool Include = pCreature->hasPartySharedExperienceState();
        if (!Include && pCreature->isOnMap()) {
            const zarno::worldmap::TWorldMapCoordinate Position = pCreature->getPosition();
            // Each floor below the volume's top moves the compared position by one field on both
            // axes: with Min.z 5, a creature at x 100 on floor 7 is tested as x 102. The sums are
            // 64 bits wide so that they cannot overflow, and the upper bounds are exclusive.
            const qint64 Shear = qint64(Position.z) - Min.z;
            const qint64 X = Position.x + Shear;
            const qint64 Y = Position.y + Shear;
            Include = X >= Min.x && X < Max.x && Y >= Min.y && Y < Max.y && Position.z >= Min.z && Position.z < Max.z;
        }
        if (Include)
            Result.emplace(ID, pCreature);
    }
    return Result;
}

void TCreatureStorage::setHighlightedCreatureID(TCreatureID ID)
{
    // The previous creature gets back its plain target colour if it is a target, else it loses its
    // mark. Highlighting the same creature again just repaints it below.
    if (const auto pPrevious = findCreature(m_HighlightedID)) {
        pPrevious->clearSquareMark();
        if (m_HighlightedID == m_AttackTargetID)
            pPrevious->setSquareMark(AttackColor);
        else if (m_HighlightedID == m_FollowTargetID)
            pPrevious->setSquareMark(FollowColor);
    }
    const auto pCreature = findCreature(ID);
    if (!pCreature) {
        m_HighlightedID = 0;
        return;
    }
    m_HighlightedID = ID;
    if (ID == m_AttackTargetID)
        pCreature->setSquareMark(HighlightedAttackColor);
    else if (ID == m_FollowTargetID)
        pCreature->setSquareMark(HighlightedFollowColor);
    else
        pCreature->setSquareMark(HighlightColor);
}

TCreatureID TCreatureStorage::getHighlightedCreatureID() const
{
    return m_HighlightedID;
}

void TCreatureStorage::setFollowTargetID(TCreatureID ID)
{
    setTarget(ID, m_FollowTargetID, m_AttackTargetID, FollowColor, HighlightedFollowColor);
}

TCreatureID TCreatureStorage::getFollowTargetID() const
{
    return m_FollowTargetID;
}

void TCreatureStorage::setAttackTargetID(TCreatureID ID)
{
    setTarget(ID, m_AttackTargetID, m_FollowTargetID, AttackColor, HighlightedAttackColor);
}

TCreatureID TCreatureStorage::getAttackTargetID() const
{
    return m_AttackTargetID;
}

void TCreatureStorage::setTarget(
    TCreatureID ID, TCreatureID& Selected, TCreatureID& Other, const QColor& Color, const QColor& HighlightedColor)
{
    if (const auto pCurrent = findCreature(Selected)) {
        // Dropping the target of a highlighted creature leaves the highlight.
        if (ID == 0 && Selected == m_HighlightedID)
            pCurrent->setSquareMark(HighlightColor);
        else
            pCurrent->clearSquareMark();
    }
    // Both old marks go before the new one is painted, since all three may be one creature: with 7
    // as attack target, following 7 clears the red mark, empties the attack target and then paints
    // 7 green.
    if (const auto pOther = findCreature(Other))
        pOther->clearSquareMark();
    Other = 0;
    const auto pCreature = findCreature(ID);
    // An unknown identifier, such as 0 for no target, therefore ends following and attacking
    // alike.
    if (!pCreature) {
        Selected = 0;
        return;
    }
    Selected = ID;
    pCreature->setSquareMark(ID == m_HighlightedID ? HighlightedColor : Color);
}

std::size_t TCreatureStorage::removeCreature(TCreatureID ID)
{
    // As the selections stay, a target added again under its identifier gets its mark back through
    // addCreature().
    return m_Creatures.erase(ID);
}

void TCreatureStorage::setCreatureOnMap(TCreatureID ID)
{
    if (const auto pCreature = findCreature(ID))
        pCreature->setOnMap();
}

void TCreatureStorage::clearCreatureOnMap(TCreatureID ID)
{
    if (const auto pCreature = findCreature(ID))
        pCreature->clearOnMap();
}

void TCreatureStorage::clearAllOnMap()
{
    // The creatures stay stored; getCreaturesInVolume() then finds only those sharing party
    // experience.
    for (const auto& Entry : m_Creatures)
        Entry.second->clearOnMap();
}

void TCreatureStorage::emitPlayerAdded(const std::shared_ptr<TCreature>& pCreature)
{
    // Adding the player does not raise this signal; the caller does so separately. Receivers get a
    // weak pointer and must lock it.
    Q_EMIT playerAdded(pCreature);
}

} // namespace zarno::creatures
