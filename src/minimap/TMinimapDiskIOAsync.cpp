/*
 * Queues the minimap's tile and marker file work on its own pool and turns finished loads into
 * signals. A load pairs a future watcher with a task that calls the inherited blocking function;
 * the watcher's finished signal arrives through the owner's event loop, where the result is
 * emitted. Saves are queued without a watcher, so nothing reports their outcome here.
 */
#include "minimap/TMinimapDiskIOAsync.h"

#include "protobuf/minimap.pb.h"

#include <QFutureWatcher>
#include <QThreadPool>
#include <QtConcurrent/QtConcurrentRun>

namespace zarno::minimap {

TMinimapDiskIOAsync::TMinimapDiskIOAsync(std::shared_ptr<zarno::shared::TZarnoFileSystemHelper> pFileSystemHelper)
    : TMinimapDiskIO(std::move(pFileSystemHelper))
    , m_pThreadPool(std::make_shared<QThreadPool>())
{
    // A larger count would let a load overtake an earlier save of the same file.
    m_pThreadPool->setMaxThreadCount(1);
}

TMinimapDiskIOAsync::~TMinimapDiskIOAsync()
{
    // The tasks use this object's file work: they end before it goes.
    m_pThreadPool->waitForDone();
}

void TMinimapDiskIOAsync::loadTileFromFileSystemIfItExists(const zarno::worldmap::TWorldMapCoordinate& TileCoordinate)
{
    // Parented to this object, so that a watcher whose result never arrives goes with it.
    auto* pWatcher = new QFutureWatcher<std::shared_ptr<TMinimapTile>>(this);
    // Connected before setFuture, so that a task finishing at once cannot slip past the handler.
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher, TileCoordinate]() {
        const std::shared_ptr<TMinimapTile> pTile = pWatcher->result();
        // Deferred, because the watcher is still emitting the signal that runs this code.
        pWatcher->deleteLater();
        if (pTile)
            Q_EMIT loadingMinimapTileSucceeded(*pTile);
        else
            Q_EMIT loadingMinimapTileFailed(TileCoordinate);
    });
    pWatcher->setFuture(
        QtConcurrent::run(m_pThreadPool.get(), [this, TileCoordinate]() { return loadTileNow(TileCoordinate); }));
}

void TMinimapDiskIOAsync::saveTileToFileSystemIfPossible(std::shared_ptr<TMinimapTile> pTile)
{
    // Tested on the calling thread, so an unchanged tile never takes a place in the queue.
    if (!pTile || !pTile->isChanged())
        return;
    QtConcurrent::run(m_pThreadPool.get(), [this, pTile]() { saveTileNow(pTile); });
}

void TMinimapDiskIOAsync::loadMinimapMarkerFileContentFromDiskIfPossible()
{
    using TContentPointer = std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent>;
    auto* pWatcher = new QFutureWatcher<TContentPointer>(this);
    connect(pWatcher, &QFutureWatcherBase::finished, this, [this, pWatcher]() {
        const TContentPointer pContent = pWatcher->result();
        pWatcher->deleteLater();
        // An empty result ends here without a signal, whereas a tile load reports its failure.
        if (pContent)
            Q_EMIT loadingMinimapMarkersSucceeded(*pContent);
    });
    pWatcher->setFuture(QtConcurrent::run(m_pThreadPool.get(), [this]() { return loadMarkerFileContentNow(); }));
}

void TMinimapDiskIOAsync::saveMinimapMarkerFileContentToDiskIfPossible(
    std::shared_ptr<zarno::protobuf::minimap::MinimapMarkerFileContent> pContent)
{
    if (!pContent)
        return;
    QtConcurrent::run(m_pThreadPool.get(), [this, pContent]() { saveMarkerFileContentNow(pContent); });
}

bool TMinimapDiskIOAsync::waitForAllDiskOperations()
{
    // No time limit. Load results may still be waiting for the event loop when this returns, as
    // the watchers deliver them there.
    return m_pThreadPool->waitForDone(-1);
}

} // namespace zarno::minimap
