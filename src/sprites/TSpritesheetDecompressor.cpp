/*
 * Holds the size limit shared by the decompressors and the decoding step they call. Decoding is
 * static and takes the limit as an argument, so it can run on another thread without touching the
 * object.
 */
#include "sprites/TSpritesheetDecompressor.h"

#include "shared/images/BoundedImageReading.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "sprites/SpriteGeometry.h"

namespace zarno::sprites {

TSpritesheetDecompressor::TSpritesheetDecompressor(QObject* pParent)
    : QObject(pParent)
    , m_MaximumImageSize(SpritesheetSideLength, SpritesheetSideLength)
{
}

TSpritesheetDecompressor::~TSpritesheetDecompressor() = default;

void TSpritesheetDecompressor::setMaximumImageSize(const QSize& MaximumSize)
{
    m_MaximumImageSize = MaximumSize;
}

QSize TSpritesheetDecompressor::maximumImageSize() const
{
    return m_MaximumImageSize;
}

QImage TSpritesheetDecompressor::decodeSpritesheet(const TCompressedSpritesheetPointer& pData, const QSize& MaximumSize)
{
    // No data gives a null image rather than an exception, the same result as an image over the
    // limit.
    if (!pData) {
        return QImage();
    }
    // Converting a null image yields a null image again, so a refused image needs no check here.
    return ::shared::readImageWithinSize(pData->getData(), nullptr, MaximumSize)
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace zarno::sprites
