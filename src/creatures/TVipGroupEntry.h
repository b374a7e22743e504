#pragma once

#include <QString>

#include <cstdint>

namespace zarno::creatures {

// One group of the VIP list. A default-constructed group is the no-group value that lookups answer.
struct TVipGroupEntry
{
    uint8_t GroupID = 255;
    QString Name;
    // A group the player made and may rename or delete.
    bool Editable = false;
};

} // namespace zarno::creatures
