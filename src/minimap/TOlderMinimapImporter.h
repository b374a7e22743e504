#pragma once

#include <QByteArray>
#include <QString>

#include <memory>

class QFileInfo;

namespace zarno::minimap {

class TMinimapDiskIO;
class TMinimapMarkerStorage;
class TMinimapTile;
class TMinimapTileStorage;

// Carries the explored map and the markers of two older clients over: the standalone client's automap folder (one
// binary file per area) and the text export of the client built on Flash (one JSON object per area and line).
// Every area becomes a tile written by the disk I/O and merged into a tile the storage holds at the time; every
// old marker is set on the marker storage. Lives for one import, on the GUI thread; a damaged file or line is
// logged and skipped, nothing is shown to the user.
class TOlderMinimapImporter
{
public:
    // The number of bytes of one layer of an area: one per field.
    static constexpr int LayerSize = 256 * 256;
    // Longer lines of a Flash client export are skipped.
    static constexpr qint64 MaximumFlashClientLineLength = 4 * 1024 * 1024;

    TOlderMinimapImporter(std::shared_ptr<TMinimapTileStorage> pTileStorage,
        std::shared_ptr<TMinimapMarkerStorage> pMarkerStorage, std::shared_ptr<TMinimapDiskIO> pDiskIO);

    void importStandaloneClientDirectory(const QString& Directory);
    void importStandaloneClientFile(const QFileInfo& File);
    void importFlashClientFile(const QString& Path);
    // The LayerSize bytes of a zlib stream, or an empty array when it inflates to any other size or not at all.
    static QByteArray inflateMinimapLayer(const QByteArray& Compressed);

private:
    // Writes the imported tile and lets a held tile take it where it knows nothing.
    void storeImportedTile(const std::shared_ptr<TMinimapTile>& pTile);
    void importFlashClientLine(const QByteArray& Line, int& TileCounter);

    std::shared_ptr<TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<TMinimapMarkerStorage> m_pMarkerStorage;
    std::shared_ptr<TMinimapDiskIO> m_pDiskIO;
};

} // namespace zarno::minimap
