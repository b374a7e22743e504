/*
 * Supplies the marker for "no sheet": default metadata carrying a reserved id.
 */
#include "sprites/TSpritesheetMetadata.h"

namespace zarno::sprites {

const QString TSpritesheetMetadata::InvalidSpritesheetID = QStringLiteral("invalid_spritesheet_id");

TSpritesheetMetadata TSpritesheetMetadata::invalid()
{
    // Both ends of the range stay at the quint32 maximum, so contains matches no sprite id except
    // 4294967295.
    TSpritesheetMetadata Metadata;
    Metadata.spritesheetID = InvalidSpritesheetID;
    return Metadata;
}

} // namespace zarno::sprites
