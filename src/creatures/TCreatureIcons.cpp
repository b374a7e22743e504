/*
 * Compares the icon sets shown beside creatures, picks the picture URL of a further icon and
 * detects the fiendish-monster icon, using free functions that keep no state.
 */
#include "creatures/TCreatureIcons.h"

#include "shared/net/ImageUrls.h"

#include <algorithm>

namespace zarno::worldmap {

namespace {

constexpr quint8 FiendishMonsterCreatureIcon = 5;

} // namespace

bool creatureIconsEqual(const TCreatureIcons& First, const TCreatureIcons& Second)
{
    // The further icons must match in length and order too, so the same icons listed in another
    // order count as different.
    return First.summon == Second.summon && First.speech == Second.speech && First.guild == Second.guild
        && First.party == Second.party && First.playerKiller == Second.playerKiller
        && First.furtherIcons == Second.furtherIcons;
}

QString furtherIconImageUrl(const zarno::creatures::TCreatureFurtherIcon& Icon)
{
    // Kinds other than PlayerIcon all fall to the creature strip.
    const QString Strip = Icon.kind == zarno::creatures::TCreatureFurtherIcon::PlayerIcon
        ? QStringLiteral("creaturestateflags-otherplayericons")
        : QStringLiteral("creaturestateflags-othercreatureicons");
    return zarno::shared::imageStripUrl(Strip, Icon.icon);
}

bool isFiendishMonsterIcon(const zarno::creatures::TCreatureFurtherIcon& Icon)
{
    // The kind is checked as well, since a player icon can also have the value 5.
    return Icon.kind == zarno::creatures::TCreatureFurtherIcon::CreatureIcon && Icon.icon == FiendishMonsterCreatureIcon;
}

bool hasFiendishMonsterIcon(const TCreatureIcons& Icons)
{
    return std::any_of(Icons.furtherIcons.begin(), Icons.furtherIcons.end(), isFiendishMonsterIcon);
}

} // namespace zarno::worldmap
