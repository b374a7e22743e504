#pragma once

#include <QtGlobal>

#include <ostream>

namespace shared {

class TExtent;

// A plain three-axis integer position of the utility library; the world map derives its coordinate types
// from it. Kept header-only so that the world-map area can use it without linking the whole utility library.
class TCoordinate
{
public:
    TCoordinate() = default;
    TCoordinate(qint32 X, qint32 Y, qint32 Z)
        : x(X)
        , y(Y)
        , z(Z)
    {
    }
    TCoordinate(const TCoordinate&) = default;
    TCoordinate& operator=(const TCoordinate&) = default;
    virtual ~TCoordinate() = default;

    virtual TCoordinate translated(const TExtent& Extent) const;

    qint32 x = 0;
    qint32 y = 0;
    qint32 z = 0;
};

// All three components equal; a coordinate may be compared with an extent the same way.
inline bool operator==(const TCoordinate& A, const TCoordinate& B)
{
    return A.x == B.x && A.y == B.y && A.z == B.z;
}

inline bool operator!=(const TCoordinate& A, const TCoordinate& B)
{
    return !(A == B);
}

// Strict order by x, then y, then z on the signed values: the key order of every coordinate map and set.
inline bool operator<(const TCoordinate& A, const TCoordinate& B)
{
    if (A.x != B.x)
        return A.x < B.x;
    if (A.y != B.y)
        return A.y < B.y;
    return A.z < B.z;
}

// Written as x,y,z: no spaces, no brackets.
inline std::ostream& operator<<(std::ostream& Stream, const TCoordinate& Coordinate)
{
    return Stream << Coordinate.x << ',' << Coordinate.y << ',' << Coordinate.z;
}

} // namespace shared

// The extent is a coordinate too; it completes translated() below its own definition.
#include "shared/geometry/TExtent.h"
