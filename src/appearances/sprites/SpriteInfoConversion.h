#pragma once

#include "appearances/sprites/TAppearanceTypeSpritesInfo.h"

#include <memory>
#include <vector>

namespace zarno::protobuf::appearances {
class SpriteInfo;
}

namespace zarno::sprites {
class TSpritesheetsMetadataManager;
}

namespace zarno::appearances {

// A frame group of the appearances file as the client keeps it. A pattern that cannot hold the sprites (size 0,
// more positions than sprites, or sprites that do not fill whole phases) gives invalidSpriteInfo().
TAppearanceTypeSpritesInfo convertSpriteInfo(const zarno::protobuf::appearances::SpriteInfo& SpriteInfo,
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata);

std::vector<TAppearanceTypeSpritesInfo::TSpritePointer> createSpritesFromSpritesheets(
    const zarno::protobuf::appearances::SpriteInfo& SpriteInfo,
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata);

// Whether the sprites fill whole phases of the pattern.
bool isUsableSpriteInfo(const TAppearanceTypeSpritesInfo& SpritesInfo);

// The placeholder frame group: a 1 x 1 x 1 x 1 pattern with one empty sprite.
const TAppearanceTypeSpritesInfo& invalidSpriteInfo();

} // namespace zarno::appearances
