// Bytes as a store image download, a minimap tile file or a sprite sheet, read the way each use reads them.
// Nothing may crash, nothing larger than the use allows may come out, and (with the fuzzer's allocation limit)
// nothing may be allocated for the pixels a header announces before its size was checked.

#include "FuzzInput.h"
#include "shared/images/BoundedImageReading.h"
#include "shared/io/TReadOnlyMemoryBlob.h"
#include "sprites/SpriteGeometry.h"
#include "sprites/TSpritesheetDecompressor.h"

#include <QByteArray>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>

namespace {

void expectWithin(const QImage& Image, const QSize& MaximumSize)
{
    if (!Image.isNull() && (Image.width() > MaximumSize.width() || Image.height() > MaximumSize.height())) {
        std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    fuzz::setUpCoreApplicationOnce("images_fuzz", "*.warning=false");
    const QByteArray Bytes(reinterpret_cast<const char*>(pData), static_cast<int>(Size));
    // A minimap tile file: PNG only, one pixel per field of the tile.
    const QSize Tile(256, 256);
    expectWithin(shared::readImageWithinSize(Bytes, "PNG", Tile), Tile);

    // The store never decodes an empty download (a blob of no bytes stands for a file).
    if (Bytes.isEmpty()) {
        return 0;
    }
    const auto pBlob = std::make_shared<shared::TReadOnlyMemoryBlob>(Bytes);
    // The store's pictures: any format the content shows, at most 512 pixels a side.
    const QSize StoreImage(512, 512);
    expectWithin(zarno::sprites::TSpritesheetDecompressor::decodeSpritesheet(pBlob, StoreImage), StoreImage);
    // A sprite sheet.
    const QSize Sheet(zarno::sprites::SpritesheetSideLength, zarno::sprites::SpritesheetSideLength);
    expectWithin(zarno::sprites::TSpritesheetDecompressor::decodeSpritesheet(pBlob, Sheet), Sheet);
    return 0;
}
