/*
 * Hashes the sheet id alone: equals() ignores the scale, and equal keys need equal hashes.
 */
#include "sprites/TAssetSpritesheetIdentifier.h"

#include "sprites/SpriteIdentifierHash.h"

#include <QHash>

namespace zarno::sprites {

quint32 TAssetSpritesheetIdentifier::hash() const
{
    return hashCombine(0, qHash(m_SpritesheetID));
}

} // namespace zarno::sprites
