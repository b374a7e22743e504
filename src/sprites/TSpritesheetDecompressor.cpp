#include "sprites/TSpritesheetDecompressor.h"

#include "shared/io/TReadOnlyMemoryBlob.h"

namespace zarno::sprites {

TSpritesheetDecompressor::TSpritesheetDecompressor(QObject* pParent)
    : QObject(pParent)
{
}

TSpritesheetDecompressor::~TSpritesheetDecompressor() = default;

QImage TSpritesheetDecompressor::decodeSpritesheet(const TCompressedSpritesheetPointer& pData)
{
    if (!pData) {
        return QImage();
    }
    return QImage::fromData(pData->getData()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace zarno::sprites
