/*
 * Turns a catalogue entry into an asset by checking its two strings and mapping the type name to
 * an enum value.
 */
#include "assets/TAsset.h"

#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"

#include <QJsonObject>

#include <array>
#include <utility>

namespace zarno::assets {

namespace {

// Compared exactly: "Sprite" is no sprite sheet. Note "sounds" (the metadata) beside "sound" (one file).
const std::array<std::pair<const char*, EAssetType>, 7> TypeNames { {
    { "sprite", SPRITESHEET },
    { "appearances", APPEARANCES },
    { "staticdata", STATIC_DATA },
    { "staticmapdata", STATIC_MAP_DATA },
    { "map", MAP },
    { "sounds", SOUND_METADATA },
    { "sound", SOUND_FILE },
} };

EAssetType typeFromName(const QString& Name)
{
    for (const auto& [Text, Type] : TypeNames) {
        if (Name == QLatin1String(Text)) {
            return Type;
        }
    }
    // NONE doubles as the failure answer, which fromJson turns into an invalid asset.
    return NONE;
}

} // namespace

bool TAsset::fromJson(const QJsonObject& Entry)
{
    ::shared::TJsonObjectValidator Object(Entry);
    auto File = Object.value(QStringLiteral("file"));
    auto Type = Object.value(QStringLiteral("type"));
    File.isType(QJsonValue::String);
    Type.isType(QJsonValue::String);
    // Returns before file and type are touched, so only valid tells the caller that nothing was
    // read.
    if (!File.isValid() || !Type.isValid()) {
        valid = false;
        return false;
    }
    file = File.jsonValue().toString();
    type = typeFromName(Type.jsonValue().toString());
    // "map" gives MAP and a valid asset; "Map" matches no row and gives NONE, with file already
    // set.
    valid = type != NONE;
    return valid;
}

} // namespace zarno::assets
