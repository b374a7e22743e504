#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::friends {

// One character as the friend system shows it: who it is, where it plays and how it looks.
struct TAccountCharacterListEntry
{
    TAccountCharacterListEntry() = default;
    TAccountCharacterListEntry(bool IsMainCharacter, quint32 AccountID, quint32 CharacterID,
        const QString& CharacterName, const QString& CharacterTitle, const QString& World, const QString& Vocation,
        quint16 Level, quint16 OutfitID, quint8 HeadColor, quint8 TorsoColor, quint8 LegsColor, quint8 DetailColor,
        bool Addon1, bool Addon2, bool IsOnline);

    bool isMainCharacter = false;
    // 0 where the source does not name the account or the character.
    quint32 accountID = 0;
    quint32 characterID = 0;
    QString characterName;
    QString characterTitle;
    QString world;
    QString vocation;
    quint16 level = 0;
    quint16 outfitID = 0;
    // Indices into the outfit colour palette.
    quint8 headColor = 0;
    quint8 torsoColor = 0;
    quint8 legsColor = 0;
    quint8 detailColor = 0;
    bool addon1 = false;
    bool addon2 = false;
    bool isOnline = false;
};

} // namespace zarno::friends
