#include "sprites/TSpritesheetDecompressorThreadpool.h"

namespace zarno::sprites {

TSpritesheetDecompressorThreadpool::TSpritesheetDecompressorThreadpool(QObject* pParent)
    : QObject(pParent)
{
}

TSpritesheetDecompressorThreadpool::~TSpritesheetDecompressorThreadpool() = default;

} // namespace zarno::sprites
