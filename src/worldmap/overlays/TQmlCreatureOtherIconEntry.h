#pragma once

#include <QString>

namespace zarno::worldmap {

// One row of a creature's further icons: the picture and the count beside it.
struct TQmlCreatureOtherIconEntry
{
    QString image;
    int value = 0;
    bool showValue = false;

    bool operator==(const TQmlCreatureOtherIconEntry& Other) const
    {
        return image == Other.image && value == Other.value && showValue == Other.showValue;
    }
};

// Rows are matched and ordered by their picture.
struct TQmlCreatureOtherIconEntryImageLess
{
    bool operator()(const TQmlCreatureOtherIconEntry& First, const TQmlCreatureOtherIconEntry& Second) const
    {
        return First.image < Second.image;
    }
};

struct TQmlCreatureOtherIconEntryImageEqual
{
    bool operator()(const TQmlCreatureOtherIconEntry& First, const TQmlCreatureOtherIconEntry& Second) const
    {
        return First.image == Second.image;
    }
};

} // namespace zarno::worldmap
