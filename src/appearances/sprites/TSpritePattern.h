#pragma once

#include <QtGlobal>

namespace zarno::appearances {

// Column, row and depth of a frame group's sprite grid.
class TSpritePattern
{
public:
    quint32 x = 0;
    quint32 y = 0;
    quint32 z = 0;
};

inline bool operator==(const TSpritePattern& A, const TSpritePattern& B)
{
    return A.x == B.x && A.y == B.y && A.z == B.z;
}

} // namespace zarno::appearances
