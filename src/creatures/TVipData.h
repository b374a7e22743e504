#pragma once

#include "protocol/types/EVipState.h"

#include <QMetaType>
#include <QString>

#include <cstdint>
#include <vector>

namespace zarno::creatures {

using TCharacterID = quint32;

// One entry of the VIP list. A default-constructed entry is the empty record a failed lookup returns.
struct TVipData
{
    TCharacterID CharacterID = 0;
    QString Name;
    // The player's own note on the entry.
    QString Description;
    // 0 to 10.
    quint8 IconID = 0;
    // Announce the character's login.
    bool NotifyLogin = false;
    EVipState State = EVipState::Offline;
    // In the order the server gave them.
    std::vector<uint8_t> GroupIDs;
};

} // namespace zarno::creatures

Q_DECLARE_METATYPE(zarno::creatures::TVipData)
