#pragma once

#include "minimap/TMinimapTile.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QMutex>
#include <QObject>
#include <QString>
#include <QStringList>

#include <map>
#include <memory>

namespace zarno::protobuf::minimap {
class MinimapMarkerFileContent;
}

namespace zarno::shared {
class TZarnoFileSystemHelper;
}

namespace zarno::minimap {

// Reading and writing the minimap's files: the requests, their results as signals, and the synchronous file work
// that an implementation runs away from the GUI thread. Failures end in log lines, never in exceptions.
class TMinimapDiskIO : public QObject
{
    Q_OBJECT

public:
    explicit TMinimapDiskIO(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper);
    ~TMinimapDiskIO() override;

    virtual void loadTileFromFileSystemIfItExists(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate) = 0;
    // A tile that was never changed is not written.
    virtual void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pTile) = 0;
    virtual void loadMinimapMarkerFileContentFromDiskIfPossible() = 0;
    virtual void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> pContent)
        = 0;
    // Returns once every request made so far has been carried out.
    virtual bool waitForAllDiskOperations() = 0;

    // Both images of the tile, loaded and not changed; empty when either file is absent, unreadable or not a
    // tile image. A tile whose write failed is read from memory instead: its files hold less than it does.
    std::shared_ptr<TMinimapTile> loadTileNow(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate) const;
    // A tile whose write fails is kept in memory until a later write of that tile holds.
    void saveTileNow(const std::shared_ptr<TMinimapTile>& pTile) const;
    // An absent file reads as an empty content; empty only when the file could not be read.
    std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> loadMarkerFileContentNow() const;
    void saveMarkerFileContentNow(
        const std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>& pContent) const;

    // Hands every tile kept after a failed write to saving again. Asked before the tiles held elsewhere are handed
    // over, so that a newer state of the same tile is written after it.
    void saveAgainTheTilesNotWritten();
    // The names of the minimap files whose last write failed and was not done again since, in name order: their
    // files on disk are not what the player has. Empty when every write held.
    QStringList filesNotWritten() const;
    // The files of these names were replaced by others (an import): their failed writes no longer stand, and a
    // tile kept for them is dropped, so that it is not written over what replaced it.
    void forgetWritesReplacedBy(const QStringList& FileNames);

Q_SIGNALS:
    void loadingMinimapTileSucceeded(TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(zarno::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);

private:
    // Raises std::runtime_error without one, which the file work logs like any other disk failure.
    const zarno::shared::TZarnoFileSystemHelper& fileSystemHelper() const;

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    // Written on the disk thread, read and changed on the GUI thread.
    mutable QMutex m_UnwrittenMutex;
    mutable std::map<TMinimapTileID, std::shared_ptr<TMinimapTile>> m_TilesNotWritten;
    mutable bool m_MarkersNotWritten = false;
};

} // namespace zarno::minimap
