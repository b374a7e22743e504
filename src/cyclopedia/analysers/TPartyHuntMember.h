#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

// One line of the party hunt analyser. Character id 0 stands for the members beyond the server's limit.
struct TPartyHuntMember
{
    quint32 characterId = 0;
    QString name;
    bool isInParty = false;
    quint64 gain = 0;
    quint64 waste = 0;
    // Gain minus waste, computed by the storage.
    qint64 balance = 0;
    quint64 damage = 0;
    quint64 healing = 0;

    // The server's figures of the line; the name comes from the storage's name table and the balance is derived,
    // so neither takes part.
    bool sameFiguresAs(const TPartyHuntMember& Other) const
    {
        return characterId == Other.characterId && isInParty == Other.isInParty && gain == Other.gain
            && waste == Other.waste && damage == Other.damage && healing == Other.healing;
    }
};

} // namespace zarno::cyclopedia
