// A minimap file from disk: the first byte chooses what it is (remainder 0 by 4: a standalone automap file of area
// (32256, 31744, 7), 1: a Flash client export, both as a player may pick any file; 2: the client's own marker file,
// which may be damaged; 3: the colour file of one of the client's own tiles, which anyone may have replaced), the
// rest is the file. The import writes its tiles below a work folder that every run finds empty. Nothing may
// crash.

#include "minimap/MinimapMarkerFileConversion.h"
#include "minimap/TMinimapDiskIOAsync.h"
#include "minimap/TMinimapMarkerStorage.h"
#include "minimap/TMinimapTile.h"
#include "minimap/TMinimapTileStorage.h"
#include "minimap/TOlderMinimapImporter.h"
#include "protobuf/minimap.pb.h"
#include "shared/io/TFileSystemHelper.h"
#include "shared/io/TZarnoFileSystemHelper.h"
#include "shared/io/ZarnoResourceHelpers.h"

#include "FuzzInput.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

namespace {

// The work folder and the disk I/O that every run shares: a fresh temporary folder and a fresh thread for the tile
// saves cost a run more than the import itself, and the log lines of broken files buried the fuzzer's output.
struct TImportBase
{
    TImportBase()
    {
        QLoggingCategory::setFilterRules(QStringLiteral("zarno.minimap.info=false\nzarno.minimap.warning=false\n"
                                                        "zarno.shared.info=false\nzarno.shared.warning=false"));
        if (!Directory.isValid() || !QDir(Directory.path()).mkpath(QStringLiteral("bin"))) {
            std::fprintf(stderr, "cannot make the work folder below %s\n", qPrintable(Directory.path()));
            std::abort();
        }
        pFiles = std::make_shared<zarno::shared::TZarnoFileSystemHelper>(
            QDir(Directory.path()), std::make_shared<::shared::TFileSystemHelper>());
        pDiskIO = std::make_shared<zarno::minimap::TMinimapDiskIOAsync>(pFiles);
    }

    // All that a run wrote goes before the next one, so that no run finds the tiles or files of an earlier one.
    void clear() const
    {
        const QDir Folder(Directory.path());
        for (const QFileInfo& Entry :
            Folder.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
            if (Entry.fileName() == QLatin1String("bin")) {
                continue;
            }
            if (Entry.isDir() && !Entry.isSymLink()) {
                QDir(Entry.filePath()).removeRecursively();
            } else {
                QFile::remove(Entry.filePath());
            }
        }
    }

    QString filePath(const QString& Name) const { return Directory.filePath(Name); }

    QTemporaryDir Directory { fuzz::memoryBackedFolderTemplate("older_minimap_fuzz") };
    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFiles;
    std::shared_ptr<zarno::minimap::TMinimapDiskIOAsync> pDiskIO;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* pData, size_t Size)
{
    if (Size == 0) {
        return 0;
    }
    if (pData[0] % 4 == 2) {
        zarno::protobuf::minimap::MinimapMarkerFileContent Content;
        if (Content.ParseFromArray(pData + 1, static_cast<int>(Size - 1))) {
            zarno::minimap::TMinimapMarkerStorage Markers;
            Markers.setMarkersFromMinimapMarkerFile(Content);
            zarno::minimap::toMinimapMarkerFileContent(*zarno::minimap::fromMinimapMarkerFileContent(Content));
        }
        return 0;
    }
    static const TImportBase Base;
    Base.clear();
    const auto& pFiles = Base.pFiles;
    if (pData[0] % 4 == 3) {
        const zarno::worldmap::TWorldMapCoordinate Tile(32256, 31744, 7);
        QFile Colour(pFiles->getMinimapDirectory().filePath(zarno::shared::getMinimapColorImageFileName(Tile)));
        if (Colour.open(QIODevice::WriteOnly)) {
            Colour.write(reinterpret_cast<const char*>(pData + 1), static_cast<qint64>(Size - 1));
            Colour.close();
            try {
                if (const auto pImage = pFiles->readMinimapColorImage(Tile, false)) {
                    const zarno::minimap::TMinimapTile Loaded(Tile, *pImage, *pImage);
                    (void)Loaded.getColor(Tile);
                }
            } catch (const std::exception&) {
            }
        }
        return 0;
    }
    const bool Standalone = pData[0] % 4 == 0;
    const QString Path = Base.filePath(Standalone ? QStringLiteral("12612407.map") : QStringLiteral("export.txt"));
    QFile File(Path);
    if (!File.open(QIODevice::WriteOnly)) {
        return 0;
    }
    File.write(reinterpret_cast<const char*>(pData + 1), static_cast<qint64>(Size - 1));
    File.close();

    const auto& pDiskIO = Base.pDiskIO;
    zarno::minimap::TOlderMinimapImporter Importer(std::make_shared<zarno::minimap::TMinimapTileStorage>(),
        std::make_shared<zarno::minimap::TMinimapMarkerStorage>(), pDiskIO);
    if (Standalone) {
        Importer.importStandaloneClientFile(QFileInfo(Path));
    } else {
        Importer.importFlashClientFile(Path);
    }
    pDiskIO->waitForAllDiskOperations();
    return 0;
}
