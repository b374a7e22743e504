/*
 * Provides one constant empty record and a test against it by value, so a copy of the empty record
 * is recognised as well as the shared one.
 */
#include "creatures/EmptyVipEntry.h"

#include "creatures/TVipData.h"

namespace zarno::creatures {

const TVipData& emptyVipEntry()
{
    static const TVipData Empty;
    return Empty;
}

bool isEmptyVipEntry(const TVipData& Entry)
{
    const TVipData& Empty = emptyVipEntry();
    return Entry.CharacterID == Empty.CharacterID && Entry.Name.isEmpty() && Entry.Description.isEmpty()
        && Entry.IconID == Empty.IconID && Entry.NotifyLogin == Empty.NotifyLogin && Entry.State == Empty.State
        && Entry.GroupIDs == Empty.GroupIDs;
}

} // namespace zarno::creatures
