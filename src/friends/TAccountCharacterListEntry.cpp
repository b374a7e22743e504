/*
 * Fills a complete character record in one call, with the arguments stored unchanged. Several
 * neighbouring parameters share a type, such as the two IDs, the four strings and the four
 * colours, so the compiler does not notice swapped arguments; keep call sites in the declared
 * order.
 */
#include "friends/TAccountCharacterListEntry.h"

namespace zarno::friends {

TAccountCharacterListEntry::TAccountCharacterListEntry(bool IsMainCharacter, quint32 AccountID, quint32 CharacterID,
    const QString& CharacterName, const QString& CharacterTitle, const QString& World, const QString& Vocation,
    quint16 Level, quint16 OutfitID, quint8 HeadColor, quint8 TorsoColor, quint8 LegsColor, quint8 DetailColor,
    bool Addon1, bool Addon2, bool IsOnline)
    : isMainCharacter(IsMainCharacter)
    , accountID(AccountID)
    , characterID(CharacterID)
    , characterName(CharacterName)
    , characterTitle(CharacterTitle)
    , world(World)
    , vocation(Vocation)
    , level(Level)
    , outfitID(OutfitID)
    , headColor(HeadColor)
    , torsoColor(TorsoColor)
    , legsColor(LegsColor)
    , detailColor(DetailColor)
    , addon1(Addon1)
    , addon2(Addon2)
    , isOnline(IsOnline)
{
}

} // namespace zarno::friends
