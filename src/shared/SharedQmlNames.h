#pragma once

#include <QString>

#include <map>
#include <utility>
#include <vector>

// Names through which areas meet in QML: root-context objects, image sources and shared images.
namespace zarno::shared {

// "image://<provider>/<image id>".
inline const QString IMAGE_PROVIDER_URL_PATTERN = QStringLiteral("image://%1/%2");

inline const QString MINIMAP_MANAGER_CONTEXT_NAME = QStringLiteral("MinimapManager");
inline const QString RESOURCE_SPRITES_MANAGER_CONTEXT_NAME = QStringLiteral("ResourceSpritesManager");
inline const QString APPEARANCE_INSTANCE_GENERIC_STORAGE_MANAGER_CONTEXT_NAME
    = QStringLiteral("AppearanceInstanceGenericStorageManager");

// Resource images registered as resource sprites, in registration order: (sprite identifier, path).
// The last path really has no "/" after the colon.
inline const std::vector<std::pair<int, QString>> RESOURCE_SPRITE_IMAGES = {
    { 2, QStringLiteral(":/images/minimap/markers.png") },
    { 3, QStringLiteral(":/images/icon-map-npc.png") },
    { 4, QStringLiteral(":/images/icon-map-passage-idle.png") },
    { 5, QStringLiteral(":/images/icon-map-passage-selected.png") },
    { 6, QStringLiteral(":/images/icon-map-pointofinterest.png") },
    { 7, QStringLiteral(":/images/icon-raid.png") },
    { 8, QStringLiteral(":/images/icon-map-player.png") },
    { 9, QStringLiteral(":images/icon-map-house-status.png") },
};

// Inventory slot number -> slot name.
inline const std::map<int, QString> INVENTORY_SLOT_NAMES = {
    { 1, QStringLiteral("head") },
    { 2, QStringLiteral("neck") },
    { 3, QStringLiteral("back") },
    { 4, QStringLiteral("torso") },
    { 5, QStringLiteral("right-hand") },
    { 6, QStringLiteral("left-hand") },
    { 7, QStringLiteral("legs") },
    { 8, QStringLiteral("feet") },
    { 9, QStringLiteral("finger") },
    { 10, QStringLiteral("hip") },
    { 11, QStringLiteral("store-inbox") },
};

// "image://<provider>/<image id>" filled in.
QString imageProviderUrl(const QString& ProviderId, const QString& ImageId);
// "/images/inventory-<name>.png", or empty for a slot without a name.
QString inventorySlotImagePath(int Slot);

} // namespace zarno::shared
