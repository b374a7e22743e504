#pragma once

namespace zarno::shared {

// The client's directories; TZarnoFileSystemHelper answers where each one lies.
enum class EDirectory {
    ASSETS,
    MINIMAP,
    TEMP_MINIMAP,
    CACHE,
    CONF,
    LOG,
    CRASH_DUMP,
    STORE_IMAGES,
    LICENCES,
    ANGLE_V1,
    ANGLE_CURRENT,
    CHARACTER_DATA,
    SCREENSHOTS,
    TUTORIAL,
    SOUNDS,
};

} // namespace zarno::shared
