#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

// One summon skin the character information lists.
class TCharacterInfoSummonSkinData
{
public:
    quint16 id = 0;
    QString name;
    quint32 storeOfferId = 0;
    // 0 standard, 1 quest, 2 store.
    int source = 0;
};

} // namespace zarno::cyclopedia
