/*
 * Gives the on-disk names one definition, so code that writes a file and code that reads it back
 * agree on the spelling. Being inline, each constant is one object shared by the whole program,
 * and QStringLiteral builds its text at compile time. Apart from the tutorial path, the values are
 * bare names without separators, to be joined to a directory. Changing one makes data stored under
 * the old name invisible to code using the constant.
 */
#pragma once

#include <QString>

// Names of the client's directories and well-known files, shared by every area that touches the disk.
namespace zarno::shared {

inline const QString ASSETS_DIRECTORY_NAME = QStringLiteral("assets");
inline const QString MINIMAP_DIRECTORY_NAME = QStringLiteral("minimap");
inline const QString TEMP_MINIMAP_DIRECTORY_NAME = QStringLiteral("tempminimap");
inline const QString CACHE_DIRECTORY_NAME = QStringLiteral("cache");
inline const QString CONF_DIRECTORY_NAME = QStringLiteral("conf");
inline const QString LOG_DIRECTORY_NAME = QStringLiteral("log");
inline const QString CRASH_DUMP_DIRECTORY_NAME = QStringLiteral("crashdump");
inline const QString STORE_IMAGES_DIRECTORY_NAME = QStringLiteral("storeimages");
inline const QString LICENCES_DIRECTORY_NAME = QStringLiteral("3rdpartylicences");
inline const QString ANGLE_V1_DIRECTORY_NAME = QStringLiteral("angle_v1");
inline const QString ANGLE_CURRENT_DIRECTORY_NAME = QStringLiteral("angle_current");
inline const QString CHARACTER_DATA_DIRECTORY_NAME = QStringLiteral("characterdata");
inline const QString SCREENSHOTS_DIRECTORY_NAME = QStringLiteral("screenshots");
// The leading ":/" selects Qt's read-only resource system, so this path is already complete and
// cannot be a target for writing.
inline const QString TUTORIAL_RESOURCE_PATH = QStringLiteral(":/tutorial");
inline const QString SOUNDS_DIRECTORY_NAME = QStringLiteral("sounds");

inline const QString CONFIG_INI_FILE_NAME = QStringLiteral("config.ini");
inline const QString LOG_FILE_NAME = QStringLiteral("client.log");
inline const QString FRAME_DURATIONS_FILE_NAME = QStringLiteral("framedurations.csv");
inline const QString CLIENT_OPTIONS_FILE_NAME = QStringLiteral("clientoptions.json");
inline const QString GPU_BLACKLIST_FILE_NAME = QStringLiteral("gpublacklist.json");
inline const QString MINIMAP_MARKERS_FILE_NAME = QStringLiteral("minimapmarkers.bin");
inline const QString COMPENDIUM_FILE_NAME = QStringLiteral("compendium.json");
inline const QString ONLINE_NUMBERS_FILE_NAME = QStringLiteral("onlinenumbers.json");
inline const QString BOOSTED_CREATURE_FILE_NAME = QStringLiteral("boostedcreature.json");
inline const QString SYSTEM_SURVEY_FILE_NAME = QStringLiteral("systemsurvey.txt");
inline const QString EVENT_SCHEDULE_FILE_NAME = QStringLiteral("eventschedule.json");
// Only the last suffix counts for a "*.json" filter, which therefore does not match this name.
inline const QString ASSETS_JSON_HASH_FILE_NAME = QStringLiteral("assets.json.sha256");
inline const QString LAUNCHER_EXECUTABLE_NAME = QStringLiteral("Zarno.exe");
inline const QString CLIENT_LAUNCHER_FILE_NAME = QStringLiteral("client_launcher.exe");
// Has no real file extension: QFileInfo::suffix() would return "en", the part after the dot.
inline const QString TRANSLATION_FILE_BASE_NAME = QStringLiteral("client.en");
inline const QString FORCE_PATCH_FILE_NAME = QStringLiteral("FORCE_PATCH");

} // namespace zarno::shared
