// Asset files as a fuzzer picks them. Byte 0 chooses the kind, the rest is the file:
//   0: a content catalogue: JSON, then the catalogue, then sheet lookups and sprite placements;
//   1: a sprite-sheet file: unpacked as a packed file, then decoded as an image.
// Nothing may crash, hang or grow without bound.

#include "assets/TContentCatalog.h"
#include "shared/TLZMACompressedReadOnlyMemoryBlob.h"
#include "sprites/SpriteGeometry.h"
#include "sprites/TSpritesheetDecompressor.h"
#include "sprites/TSpritesheetsMetadataManager.h"

#include <QFile>
#include <QJsonDocument>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <stdexcept>

namespace {

void fuzzCatalog(const QByteArray& Text)
{
    const QJsonDocument Document = QJsonDocument::fromJson(Text);
    zarno::assets::TContentCatalog Catalog;
    try {
        Catalog.loadFromJson(Document);
    } catch (const std::invalid_argument&) {
        // A sheet listed twice; the manager reports the catalogue as invalid.
    }
    const auto pMetadata = Catalog.spritesheetsMetadataManager();
    const quint32 Probes[] = { 0, 1, 150, 65535, std::numeric_limits<quint32>::max() };
    for (const quint32 SpriteID : Probes) {
        const auto Metadata = pMetadata->spritesheetMetadataForSpriteID(SpriteID);
        const QRect Rect = zarno::sprites::spriteRectInSpritesheet(Metadata, SpriteID);
        if (Rect.width() < 0 || Rect.height() < 0) {
            std::abort();
        }
    }
    if (pMetadata->spritesheetIDs().size() > Catalog.entries.size()) {
        std::abort();
    }
}

void fuzzSpritesheet(const QByteArray& File)
{
    static QTemporaryDir Directory;
    const QString Path = Directory.filePath(QStringLiteral("sheet.lzma"));
    QFile Output(Path);
    if (!Output.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        std::abort();
    }
    Output.write(File);
    Output.close();
    const auto pBlob = std::make_shared<shared::TLZMACompressedReadOnlyMemoryBlob>(Path);
    if (static_cast<quint64>(pBlob->getData().size()) > std::max<quint64>(
            static_cast<quint64>(File.size()), shared::TLZMACompressedReadOnlyMemoryBlob::MaximumUnpackedSize)) {
        std::abort();
    }
    zarno::sprites::TSpritesheetDecompressor::decodeSpritesheet(pBlob);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    if (Size < 1) {
        return 0;
    }
    static const bool Quiet = [] {
        QLoggingCategory::setFilterRules(QStringLiteral("shared.warning=false\nassets.warning=false"));
        return true;
    }();
    Q_UNUSED(Quiet)
    const QByteArray Rest(reinterpret_cast<const char*>(pData + 1), static_cast<int>(Size - 1));
    if (pData[0] % 2 == 0) {
        fuzzCatalog(Rest);
    } else {
        fuzzSpritesheet(Rest);
    }
    return 0;
}
