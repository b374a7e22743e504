/*
 * Copies the creature record, so the constant properties do not depend on the caller's object.
 */
#include "gamewindow/map/TCyclopediaCreatureInfo.h"

namespace zarno::gamewindow {

TCyclopediaCreatureInfo::TCyclopediaCreatureInfo(const TCyclopediaCreature& Creature, QObject* pParent)
    : QObject(pParent)
    , m_Creature(Creature)
{
}

} // namespace zarno::gamewindow
