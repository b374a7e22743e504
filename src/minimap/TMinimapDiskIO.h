#pragma once

#include "minimap/TMinimapTile.h"
#include "shared/geometry/TWorldMapCoordinate.h"

#include <QMutex>
#include <QObject>
#include <QString>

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
    // tile image.
    std::shared_ptr<TMinimapTile> loadTileNow(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate) const;
    void saveTileNow(const std::shared_ptr<TMinimapTile>& pTile) const;
    // An absent file reads as an empty content; empty only when the file could not be read.
    std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> loadMarkerFileContentNow() const;
    void saveMarkerFileContentNow(
        const std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>& pContent) const;
    // The error of a tile or marker write that failed and was not done again since, empty when every file holds
    // what was last handed over: what tells the player that the minimap was saved asks it first. A write that
    // failed earlier counts too, since its file on disk is still not what the player has.
    QString unmendedWriteError() const;

Q_SIGNALS:
    void loadingMinimapTileSucceeded(TMinimapTile MinimapTile);
    void loadingMinimapTileFailed(TMinimapTileID MinimapTileID);
    void loadingMinimapMarkersSucceeded(zarno::protobuf::minimap::MinimapMarkerFileContent MinimapMarkersFileContent);

private:
    // Raises std::runtime_error without one, which the file work logs like any other disk failure.
    const zarno::shared::TZarnoFileSystemHelper& fileSystemHelper() const;

    static QString tileWriteKey(const TMinimapTileID& Coordinate);
    // Without an error the write held, and an earlier failure of the same file is mended.
    void noteWriteResult(const QString& Written, const char* pError) const;

    std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> m_pFileSystemHelper;
    // Written on the disk thread, taken on the GUI thread.
    mutable QMutex m_WriteErrorMutex;
    mutable std::map<QString, QString> m_UnmendedWriteErrors;
};

} // namespace zarno::minimap
