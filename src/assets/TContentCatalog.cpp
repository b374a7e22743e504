#include "assets/TContentCatalog.h"

#include "assets/AssetsLogging.h"
#include "shared/json/TJsonObjectValidator.h"
#include "shared/json/TJsonValueValidator.h"
#include "sprites/SpriteGeometry.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QJsonObject>

namespace zarno::assets {

TContentCatalog::TContentCatalog()
    : m_pSpritesheetsMetadataManager(std::make_shared<zarno::sprites::TSpritesheetsMetadataManager>())
{
}

TContentCatalog::~TContentCatalog() = default;

std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> TContentCatalog::spritesheetsMetadataManager() const
{
    return m_pSpritesheetsMetadataManager;
}

void TContentCatalog::handleEntry(const TAsset& Asset, const QJsonObject& Entry)
{
    if (Asset.type != SPRITESHEET) {
        return;
    }
    ::shared::TJsonObjectValidator Object(Entry);
    auto SpriteType = Object.value(QStringLiteral("spritetype"));
    auto FirstSpriteID = Object.value(QStringLiteral("firstspriteid"));
    auto LastSpriteID = Object.value(QStringLiteral("lastspriteid"));
    SpriteType.isInteger();
    FirstSpriteID.isInteger();
    LastSpriteID.isInteger();
    // Without usable ids the sheet still loads; no sprite id leads to it.
    if (!SpriteType.isValid() || !FirstSpriteID.isValid() || !LastSpriteID.isValid()) {
        return;
    }
    zarno::sprites::TSpritesheetMetadata Metadata;
    Metadata.spritesheetID = Asset.file;
    Metadata.firstSpriteID = static_cast<quint32>(FirstSpriteID.jsonValue().toInt());
    Metadata.lastSpriteID = static_cast<quint32>(LastSpriteID.jsonValue().toInt());
    Metadata.spriteType = SpriteType.jsonValue().toInt();
    // A sprite type without a sprite size would make every placement in the sheet divide by zero.
    if (zarno::sprites::spriteSizeForSpriteType(Metadata.spriteType).isEmpty()) {
        qCWarning(lcAssets) << "Sprite sheet" << Asset.file << "has the unknown sprite type" << Metadata.spriteType
                            << "and no sprite leads to it";
        return;
    }
    m_pSpritesheetsMetadataManager->storeSpritesheetMetadata(Metadata);
}

} // namespace zarno::assets
