/*
 * Compares and hashes an image identifier by its resource name and rectangle. Both methods use the
 * same fields, so equal identifiers hash alike.
 */
#include "sprites/TImageResourceSpriteIdentifier.h"

#include "sprites/SpriteIdentifierHash.h"

#include <QHash>

namespace zarno::sprites {

bool TImageResourceSpriteIdentifier::equals(const ISpriteIdentifier& Other) const
{
    // The cast is unchecked: Other must already be known to be of this class.
    const auto& That = static_cast<const TImageResourceSpriteIdentifier&>(Other);
    return m_ResourceName == That.m_ResourceName && m_Rect == That.m_Rect;
}

quint32 TImageResourceSpriteIdentifier::hash() const
{
    quint32 Seed = hashCombine(0, qHash(m_ResourceName));
    for (const int Value : {m_Rect.x(), m_Rect.y(), m_Rect.width(), m_Rect.height()}) {
        // A negative coordinate wraps to a large unsigned value, -1 to 4294967295, which is well
        // defined and still distinct.
        Seed = hashCombine(Seed, static_cast<quint32>(Value));
    }
    return Seed;
}

} // namespace zarno::sprites
