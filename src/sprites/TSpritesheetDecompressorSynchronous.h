#pragma once

#include "sprites/TSpritesheetDecompressor.h"

namespace zarno::sprites {

// Decompresses in the calling thread and delivers before decompress returns. Raises what reading raises.
class TSpritesheetDecompressorSynchronous : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompress(const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pData) override;
};

} // namespace zarno::sprites
