#pragma once

#include "sprites/TSpritesheetPointer.h"

#include <QObject>
#include <QSize>

namespace zarno::sprites {

// Turns a sheet file into its image. The result always arrives through decompressingSpritesheetFinished;
// an empty or null image stands for a sheet that could not be read.
class TSpritesheetDecompressor : public QObject
{
    Q_OBJECT

public:
    explicit TSpritesheetDecompressor(QObject* pParent = nullptr);
    ~TSpritesheetDecompressor() override;

    virtual void decompress(const TSpritesheetID& SpritesheetID, const TCompressedSpritesheetPointer& pData) = 0;

    // The largest image this decompressor decodes; larger ones come out as null images. A sprite sheet by
    // default; the store's images set their own.
    void setMaximumImageSize(const QSize& MaximumSize);
    QSize maximumImageSize() const;

    // Reads (and unpacks) the data and decodes the image in whatever format its content shows, converted to
    // premultiplied ARGB; an image whose header announces more than MaximumSize is not decoded (null image).
    // Raises what reading the data raises.
    static QImage decodeSpritesheet(const TCompressedSpritesheetPointer& pData, const QSize& MaximumSize);

Q_SIGNALS:
    void decompressingSpritesheetFinished(
        zarno::sprites::TSpritesheetID SpritesheetID, zarno::sprites::TSpritesheetPointer pDecompressedSpritesheet);

private:
    QSize m_MaximumImageSize;
};

} // namespace zarno::sprites
