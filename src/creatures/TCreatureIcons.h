#pragma once

#include "creatures/TCreatureFurtherIcon.h"

#include <QString>
#include <QtGlobal>

#include <vector>

namespace zarno::worldmap {

// The icons shown beside a creature. Each state flag selects picture flag - 1 of its strip; 0 shows none.
struct TCreatureIcons
{
    quint8 summon = 0;
    quint8 speech = 0;
    quint8 guild = 0;
    quint8 party = 0;
    quint8 playerKiller = 0;
    std::vector<zarno::creatures::TCreatureFurtherIcon> furtherIcons;
};

// The five flags, then the further icons element by element (kind, icon, amount).
bool creatureIconsEqual(const TCreatureIcons& First, const TCreatureIcons& Second);

// A further icon's picture in the strip of player or creature icons; empty for icon 0.
QString furtherIconImageUrl(const zarno::creatures::TCreatureFurtherIcon& Icon);
bool isFiendishMonsterIcon(const zarno::creatures::TCreatureFurtherIcon& Icon);
bool hasFiendishMonsterIcon(const TCreatureIcons& Icons);

} // namespace zarno::worldmap
