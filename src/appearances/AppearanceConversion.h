#pragma once

#include "appearances/TAppearanceType.h"

#include <memory>

namespace zarno::protobuf::appearances {
class Appearance;
}

namespace zarno::sprites {
class TSpritesheetsMetadataManager;
}

namespace zarno::appearances {

// One record of the appearances file as the client's type. Throws std::logic_error "unhandled enum value" for a
// market category or vocation of a type traded as itself that the client does not know.
TAppearanceType convertAppearance(EAppearanceKind Kind, const zarno::protobuf::appearances::Appearance& Appearance,
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata);

} // namespace zarno::appearances
