#pragma once

#include "assets/TAssetCatalog.h"

#include <memory>

namespace zarno::sprites {
class TSpritesheetsMetadataManager;
}

namespace zarno::assets {

// "catalog-content.json" of the assets directory; also records where every sprite sheet's sprites lie.
class TContentCatalog : public TAssetCatalog
{
public:
    TContentCatalog();
    ~TContentCatalog() override;

    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> spritesheetsMetadataManager() const;

protected:
    // A sheet listed twice raises std::invalid_argument "Spritesheet already stored".
    void handleEntry(const TAsset& Asset, const QJsonObject& Entry) override;

private:
    std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> m_pSpritesheetsMetadataManager;
};

} // namespace zarno::assets
