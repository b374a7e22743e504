#pragma once

#include "minimap/TMinimapDiskIO.h"

#include <memory>

class QThreadPool;

namespace zarno::minimap {

// Runs the minimap's file work on a pool of exactly one thread, so that the requests of one instance are carried
// out strictly in the order they were made (a tile saved and soon loaded again is read after its save). Results
// come back on the thread that owns the instance.
class TMinimapDiskIOAsync : public TMinimapDiskIO
{
    Q_OBJECT

public:
    explicit TMinimapDiskIOAsync(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper);
    // Waits for the running task, as the pool does.
    ~TMinimapDiskIOAsync() override;

    void loadTileFromFileSystemIfItExists(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate) override;
    void saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pTile) override;
    void loadMinimapMarkerFileContentFromDiskIfPossible() override;
    void saveMinimapMarkerFileContentToDiskIfPossible(
        std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> pContent) override;
    bool waitForAllDiskOperations() override;

private:
    std::shared_ptr<QThreadPool> m_pThreadPool;
};

} // namespace zarno::minimap
