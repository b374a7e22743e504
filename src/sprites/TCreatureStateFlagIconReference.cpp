/*
 * Picks the image strip by icon set and leaves the step from icon number to picture to
 * imageStripUrl(), so the number is passed unreduced.
 */
#include "sprites/TCreatureStateFlagIconReference.h"

#include "shared/net/ImageUrls.h"

namespace zarno::sprites {

QString TCreatureStateFlagIconReference::iconUrl() const
{
    return zarno::shared::imageStripUrl(m_IconSet == EIconSet::OtherCreatureIcons
            ? QStringLiteral("creaturestateflags-othercreatureicons")
            : QStringLiteral("creaturestateflags-otherplayericons"),
        m_IconNumber);
}

} // namespace zarno::sprites
