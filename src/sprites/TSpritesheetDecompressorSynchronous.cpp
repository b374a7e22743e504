/*
 * Decodes and emits within the same call, so directly connected listeners have run by the time
 * decompress returns.
 */
#include "sprites/TSpritesheetDecompressorSynchronous.h"

namespace zarno::sprites {

void TSpritesheetDecompressorSynchronous::decompress(
    const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pData)
{
    Q_EMIT decompressingSpritesheetFinished(
        SpritesheetID, std::make_shared<QImage>(decodeSpritesheet(pData, maximumImageSize())));
}

} // namespace zarno::sprites
