#pragma once

#include "sprites/TSpritesheetDecompressor.h"

namespace zarno::sprites {

// Decompresses on Qt's global thread pool, one task per sheet, and delivers on this object's thread.
class TSpritesheetDecompressorThreadpool : public TSpritesheetDecompressor
{
    Q_OBJECT

public:
    using TSpritesheetDecompressor::TSpritesheetDecompressor;

    void decompress(const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pData) override;
};

} // namespace zarno::sprites
