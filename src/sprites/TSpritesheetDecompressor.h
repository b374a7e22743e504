#pragma once

#include "sprites/TSpritesheetPointer.h"

#include <QObject>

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

    // Reads (and unpacks) the data and decodes the image in whatever format its content shows, converted to
    // premultiplied ARGB. Raises what reading the data raises.
    static QImage decodeSpritesheet(const TCompressedSpritesheetPointer& pData);

Q_SIGNALS:
    void decompressingSpritesheetFinished(
        zarno::sprites::TSpritesheetID SpritesheetID, zarno::sprites::TSpritesheetPointer pDecompressedSpritesheet);
};

} // namespace zarno::sprites
