#pragma once

#include <QString>
#include <QtGlobal>

namespace zarno::cyclopedia {

// One outfit the character information lists.
class TCharacterInfoPlayerOutfitData
{
public:
    quint16 id = 0;
    QString name;
    quint32 storeOfferId = 0;
    // Bit 0 the first add-on, bit 1 the second.
    quint8 addons = 0;
    // 0 standard, 1 quest, 2 store.
    int source = 0;
};

} // namespace zarno::cyclopedia
