#pragma once

#include <QString>

namespace zarno::imbuing {

// An amount of one astral source: what an imbuement needs, or what the player owns (then without a name).
struct TAstralSourceAmount
{
    quint16 typeId = 0;
    quint32 count = 0;
    QString name;
};

} // namespace zarno::imbuing
