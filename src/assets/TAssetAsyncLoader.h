#pragma once

#include "assets/TAsset.h"
#include "shared/TQtConnectionManager.h"
#include "sprites/TSpritesheetID.h"

#include <QObject>

#include <atomic>
#include <memory>
#include <string>
#include <vector>

class QThread;

namespace shared {
class TReadOnlyMemoryBlob;
}

namespace zarno::assets {

class TAssetAsyncLoaderWorkQueue;
class TAssetFileSystemHelper;

// Turns asset requests into blobs on one to four worker threads and delivers every result on the thread
// that made the loader (the GUI thread), in batches.
class TAssetAsyncLoader : public QObject
{
    Q_OBJECT

public:
    explicit TAssetAsyncLoader(std::shared_ptr<TAssetFileSystemHelper> pFileSystemHelper);
    ~TAssetAsyncLoader() override;

    // Any thread. A normal request for a file still pending replaces it; prioritized ones always queue.
    virtual void addAssetToQueue(TAsset Asset, bool Prioritized);
    // Workers stop after their current task; normal requests not yet started are dropped. Irreversible.
    virtual void terminate();

    // QThread::idealThreadCount() mapped to 1 to 4 workers: 0 gives 1, above 4 or negative gives 4.
    static int workerThreadCountFor(int IdealThreadCount);
    // Taken once per process, on the first loader made.
    static int numberOfWorkerThreads();

Q_SIGNALS:
    void assetLoaded(zarno::assets::TAsset Asset, std::shared_ptr<::shared::TReadOnlyMemoryBlob> MemoryBlob);
    void assetLoadError(zarno::assets::TAsset Asset, std::string ErrorText);
    // A failed load of an asset whose errors are not reported, so that its requester can stop waiting.
    void assetLoadFailedSilently(zarno::assets::TAsset Asset);

public Q_SLOTS:
    // Moves a pending normal request for the sheet ahead of the other normal requests.
    void priorityLoadOfSpritesheet(zarno::sprites::TSpritesheetID SpritesheetID);

private Q_SLOTS:
    void onWorkerThreadAssetLoaded();

private:
    std::shared_ptr<TAssetFileSystemHelper> m_pFileSystemHelper;
    std::vector<QThread*> m_Threads;
    std::shared_ptr<TAssetAsyncLoaderWorkQueue> m_pQueue;
    std::shared_ptr<std::atomic_bool> m_pTerminated;
    ::shared::TQtConnectionManager m_WorkerConnections;
};

} // namespace zarno::assets
