#pragma once

#include <QString>

namespace zarno::chat {

// One name of the white or black list.
struct TWhiteBlacklistEntry
{
    QString name;
    // Kept in the client options; other names last until the program ends.
    bool permanently = false;

    bool operator==(const TWhiteBlacklistEntry& Other) const
    {
        return name == Other.name && permanently == Other.permanently;
    }
};

} // namespace zarno::chat
