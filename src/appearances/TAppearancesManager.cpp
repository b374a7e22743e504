#include "appearances/TAppearancesManager.h"

namespace zarno::appearances {

TAppearancesManager::TAppearancesManager() = default;

TAppearancesManager::~TAppearancesManager() = default;

void TAppearancesManager::loadAppearances(
    const QByteArray& Data, std::shared_ptr<zarno::sprites::TSpritesheetsMetadataManager> pSpritesheetsMetadata)
{
    Q_UNUSED(Data)
    Q_UNUSED(pSpritesheetsMetadata)
}

void TAppearancesManager::postprocessAppearances(
    const zarno::sprites::TSpritesheetsMetadataManager& SpritesheetsMetadata)
{
    Q_UNUSED(SpritesheetsMetadata)
}

std::vector<TAppearanceType> TAppearancesManager::npcTradeAppearanceTypes() const
{
    return {};
}

} // namespace zarno::appearances
