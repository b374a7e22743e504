#pragma once

#include "creatures/TCreatureFurtherIcon.h"

#include <QtGlobal>

#include <vector>

namespace zarno::worldmap {

// The icons shown beside a creature's name in the HUD and the battle list: five state flags (0 no icon, any other
// value v picture v - 1 of its strip) and the further player and creature icons in the server's order.
struct TCreatureIcons
{
    quint8 summon = 0;
    quint8 speech = 0;
    quint8 guild = 0;
    quint8 party = 0;
    quint8 playerKiller = 0;
    std::vector<zarno::creatures::TCreatureFurtherIcon> furtherIcons;
};

// The five flags, then the further icons element by element (kind, identifier, value).
bool creatureIconsEqual(const TCreatureIcons& First, const TCreatureIcons& Second);

} // namespace zarno::worldmap
