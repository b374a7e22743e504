#pragma once

namespace zarno::assets {

// What an asset file holds; the catalogues name all but CONTENT_CATALOG, SOUND_CATALOG and MAP_RESOURCE.
enum EAssetType {
    NONE = 0,
    SPRITESHEET = 1,
    APPEARANCES = 2,
    CONTENT_CATALOG = 3,
    SOUND_CATALOG = 4,
    STATIC_DATA = 5,
    STATIC_MAP_DATA = 6,
    MAP = 7,
    MAP_RESOURCE = 8,
    SOUND_METADATA = 9,
    SOUND_FILE = 10,
};

} // namespace zarno::assets
