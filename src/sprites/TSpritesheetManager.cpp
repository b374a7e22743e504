#include "sprites/TSpritesheetManager.h"

#include "sprites/TSpritesheetCache.h"
#include "sprites/TSpritesheetDecompressorThreadpool.h"

namespace zarno::sprites {

TSpritesheetManager::TSpritesheetManager(std::shared_ptr<TSpritesheetDecompressorThreadpool> pDecompressorThreadpool,
    std::shared_ptr<TSpritesheetCache> pCache)
    : QObject(nullptr)
    , m_pDecompressorThreadpool(std::move(pDecompressorThreadpool))
    , m_pCache(std::move(pCache))
{
}

TSpritesheetManager::~TSpritesheetManager() = default;

void TSpritesheetManager::priorityLoadOfSpritesheet(zarno::sprites::TSpritesheetID SpritesheetID)
{
    // Sheets are decompressed once the asset pipeline feeds the manager; until then nothing is queued.
    Q_UNUSED(SpritesheetID)
}

} // namespace zarno::sprites
