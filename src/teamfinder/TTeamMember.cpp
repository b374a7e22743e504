/*
 * Compares two members field by field, so a changed status alone makes two member lists differ.
 */
#include "teamfinder/TTeamMember.h"

namespace zarno::teamfinder {

bool TTeamMember::operator==(const TTeamMember& Other) const
{
    return characterId == Other.characterId && name == Other.name && level == Other.level
        && vocation == Other.vocation && status == Other.status;
}

} // namespace zarno::teamfinder
