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

} // namespace zarno::sprites
